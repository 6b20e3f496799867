#pragma once

#include "engine/values/Json.h"
#include "engine/values/Rect.h"
#include "engine/values/Vec2.h"
#include "foundation/ui/PopupId.h"

#include <optional>

namespace engine {
class Graphic;
}

// What a player sees of the running game, and what the game has kept and reported.
namespace playtest {

struct ButtonOnScreen {
    // As short as it can be while FindButton gives this very button.
    std::string name;
    engine::Vec2 point;
};

std::vector<ButtonOnScreen> Buttons();

// For messages: the names of all of them in one line.
std::string ButtonNames();

// The first thing of that name that can be pressed now. "Shop/Buy" is a "Buy" anywhere below a
// "Shop", and "Buy#2" the second "Buy".
std::optional<engine::Vec2> FindButton(std::string_view name);

// The fingertip of a pointing hand that is over something of that name, named as for FindButton.
// Where a press would reach no interface, a hand is over "Stream".
std::optional<engine::Vec2> FindHand(std::string_view name);

// The fingertip of a hand that is over anything that can be pressed now.
std::optional<engine::Vec2> FindPointedButton();

// For messages: what each hand is over.
std::string HandTargets();

// What the screen and the masks leave of its rectangle; nothing when it cannot be seen.
std::optional<engine::Rect> VisibleBounds(const engine::Graphic& graphic);

// Without their markup.
std::vector<std::string> VisibleTexts();

bool HasPopupFinishedShowing(ZORTool::UI::PopupId id);
std::vector<std::string> ShowingPopups();

// Null for a key that is not set.
engine::Json PrefValue(std::string_view key);

// A field of the stored save document, such as "coin" or "questStates.0.id"; null when absent.
engine::Json SavedValue(std::string_view path);

engine::Json Dump();

// Scripts give points as fractions of the window, from its top left.
engine::Vec2 PointAtFraction(engine::Vec2 fraction);

} // namespace playtest
