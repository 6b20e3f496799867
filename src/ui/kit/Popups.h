#pragma once

#include "foundation/ui/BasePopup.h"
#include "foundation/ui/animation/MenuItemGroupFade.h"
#include "foundation/ui/animation/MenuItemMove.h"
#include "foundation/ui/animation/MenuItemScale.h"
#include "ui/kit/Place.h"
#include "ui/kit/Theme.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

// The frames of popups. Each gives the popup its show and hide animation, with the element on the
// root that switches it off at the end, and sets its close button if it has one.
namespace kit {

// As a parent it stands for the body.
struct PopupParts {
    // The card or the sheet, for what sits on its edge.
    engine::Object& panel;
    engine::Object& body;
    // Null when there is none.
    engine::Text* title = nullptr;
    engine::Button* close = nullptr;
    engine::Image* backdrop = nullptr;

    operator Parent() const { return body; }
};

struct DialogOptions {
    // A key. "" gives a ribbon whose text code writes, and leaving it out gives no ribbon.
    std::optional<std::string> title{};
    float width = 900.0f;
    // At 0 the body is a column and the card as tall as that needs. Otherwise the body is an empty
    // rectangle inside the card's margins.
    float height = 0.0f;
    Tone tone = Tone::Primary;
    bool hasClose = true;
    float gap = 32.0f;
};

// A card that pops up in the middle of a dimmed screen.
PopupParts Dialog(BasePopup& popup, const DialogOptions& options);

struct SheetOptions {
    // As for a dialog.
    std::optional<std::string> title{};
    float height = 1000.0f;
    Tone tone = Tone::Primary;
    bool hasClose = true;
    bool dims = false;
    // What the sheet leaves below its content for the ad banner while ads show; its hem fills what
    // the banner leaves of that room.
    float bannerRoom = 0.0f;
};

// A panel that slides up from the bottom and leaves the room above it in sight. Its body is an
// empty rectangle below the title; its panel carries the MenuItemMove.
PopupParts Sheet(BasePopup& popup, const SheetOptions& options);

// A border of hearts and stars at the foot of a sheet's panel, for the banner's room while that is
// empty. A list or the banner covers it otherwise.
void Hem(Parent sheet);

// No frame: the root covers the screen and fades in and out. Returns the root.
engine::Object& FullScreen(BasePopup& popup);

// Let an object of a framed popup come and go with it. The place it has now is its shown one.
ZORTool::UIAnimation::MenuItemGroupFade& FadesIn(Parent object, float delay = 0.0f);
ZORTool::UIAnimation::MenuItemScale& PopsIn(Parent object, float delay = 0.0f);
ZORTool::UIAnimation::MenuItemMove& SlidesIn(Parent object, engine::Vec2 fromOffset,
                                             float delay = 0.0f);

} // namespace kit
