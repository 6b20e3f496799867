/*
 * Builds the frames that popups stand in and the animations they come and go with. Dialog and
 * Sheet both start from FullScreen, put a panel on its root and a body in the panel, and leave the
 * ribbon and close button to AddHeader. PopsIn and SlidesIn take the object's present scale or
 * position as the shown one, so they must run after it has been placed. A hem is added to a
 * finished sheet, whose SheetAboveBanner then fits it to the banner.
 */
#include "ui/kit/Popups.h"

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/ui/animation/MenuAnimationControl.h"
#include "ui/kit/Buttons.h"
#include "ui/kit/Containers.h"
#include "ui/kit/Panels.h"
#include "ui/kit/SheetAboveBanner.h"

namespace kit {
namespace {

using namespace ZORTool::UIAnimation;

constexpr float ShowSeconds = 0.26f;
constexpr float HideSeconds = 0.16f;
constexpr float FadeInSeconds = 0.14f;
constexpr float HiddenScale = 0.7f;

constexpr float DialogMargin = 60.0f;
// The card's lip adds to the bottom, and the ribbon hangs into the top.
constexpr engine::Margins DialogMargins{DialogMargin, 76.0f, DialogMargin, 72.0f};
// The ribbon reaches 144 - 58 = 86 into the card, so this leaves 26 between it and the body.
constexpr float DialogTopUnderRibbon = 112.0f;
constexpr float RibbonOverhang = 58.0f;
constexpr float RibbonHeight = 144.0f;
// What a ribbon leaves free on either side, for the close button.
constexpr float RibbonMargin = 92.0f;

constexpr float SheetMargin = 36.0f;
constexpr float SheetRibbonWidth = 640.0f;
constexpr float SheetTopUnderRibbon = 96.0f;
// Enough to take what sticks out above a sheet off the screen too.
constexpr float SheetHeadroom = 400.0f;

// A template because the two option structs share these field names but no base. Both parts float,
// as a dialog's card may be a column that would otherwise line them up with the body.
template <class Options>
void AddHeader(PopupParts& parts, BasePopup& popup, const Options& options, float ribbonWidth,
               const Place& closePlace) {
    if (options.title) {
        const Place place = Top(-RibbonOverhang).Size(ribbonWidth, RibbonHeight).Floating();
        parts.title = &Ribbon(parts.panel, "Title", *options.title, options.tone, place).text;
    }
    if (options.hasClose) {
        parts.close = &CloseButton(parts.panel, "Close", closePlace.Floating()).button;
        popup.closeButton = parts.close;
    }
}

// The delay holds back only the show; the time to hide is the same for all that is added here.
template <class Item>
Item& AddTimed(Parent object, float delay) {
    auto& item = object->Add<Item>();
    item.DelayShow = delay;
    item.TimeShow = ShowSeconds;
    item.TimeHide = HideSeconds;
    return item;
}

} // namespace

PopupParts Dialog(BasePopup& popup, const DialogOptions& options) {
    engine::Object& root = FullScreen(popup);
    engine::Image& backdrop = Backdrop(root);
    engine::Object& card =
        Panel(root, "Card", Centre().Size(options.width, options.height)).Owner();
    PopsIn(card);

    engine::Margins margins = DialogMargins;
    if (options.title) {
        margins.top = DialogTopUnderRibbon;
    }
    const bool fitsContent = options.height == 0.0f;
    if (fitsContent) {
        // Comes before the body is added, since a place looks for its parent's layout group at the
        // moment it is applied.
        ArrangeInColumn(card, {.padding = margins});
    }
    const Place inside = Fill(margins.left, margins.bottom, margins.right, margins.top);
    engine::Object& body =
        fitsContent ? Column(card, "Body", {.gap = options.gap}) : Box(card, "Body", inside);

    PopupParts parts{.panel = card, .body = body, .backdrop = &backdrop};
    // Negative insets put the button 22 past the right edge and 30 above the top. At the default
    // width of 900 the ribbon gets 716.
    AddHeader(parts, popup, options, options.width - 2.0f * RibbonMargin, TopRight(-22, -30));
    return parts;
}

PopupParts Sheet(BasePopup& popup, const SheetOptions& options) {
    engine::Object& root = FullScreen(popup);
    engine::Image* backdrop = options.dims ? &Backdrop(root) : nullptr;
    auto& sheet =
        Shape(root, "Sheet", "kit/sheet", color::White, Bottom().Wide(options.height, -4));
    // A shape lets pointers through unless told otherwise, and a press on the sheet would reach
    // what lies behind it.
    sheet.SetHitTarget(true);
    // SlidesIn has to record the placed position first: SheetAboveBanner moves the pivot to the
    // top and shifts both recorded positions to match. At a height of 1000 the slide starts 1400
    // lower.
    sheet.Owner().Add<SheetAboveBanner>(options.height, options.bannerRoom,
                                        SlidesIn(sheet, {0.0f, -options.height - SheetHeadroom}));

    const float top = options.title ? SheetTopUnderRibbon : SheetMargin;
    PopupParts parts{.panel = sheet.Owner(),
                     .body = Box(sheet, "Body", Fill(SheetMargin, 0, SheetMargin, top)),
                     .backdrop = backdrop};
    AddHeader(parts, popup, options, SheetRibbonWidth, TopRight(28, -44));
    return parts;
}

// Pass the panel of PopupParts: the struct itself converts to its body, which has no
// SheetAboveBanner, and the hem would not follow the banner. Five hearts of 64, four sparkles of
// 48 and eight gaps of 56 take 960.
void Hem(Parent sheet) {
    constexpr int Ornaments = 9;
    auto& hem = Row(sheet, "Hem", {.gap = 56}, Bottom(48).Wide(88));
    hem.SetAsFirstSibling();
    if (auto* aboveBanner = sheet->Get<SheetAboveBanner>()) {
        aboveBanner->hem = hem;
    }
    for (int index = 0; index < Ornaments; ++index) {
        const bool isHeart = index % 2 == 0;
        Picture(hem, "Ornament", isHeart ? "fx/heart" : "fx/sparkle", Size(isHeart ? 64 : 48))
            .SetColor((isHeart ? color::Rose : color::Lavender).WithAlpha(0.6f));
    }
}

engine::Object& FullScreen(BasePopup& popup) {
    engine::Object& root = popup.Owner();
    root.GetTransform().Stretch();
    root.Add<MenuAnimationControl>();
    // Shorter than the other shows, so that a card or sheet can be seen while it is still moving.
    FadesIn(root).TimeShow = FadeInSeconds;
    return root;
}

MenuItemGroupFade& FadesIn(Parent object, float delay) {
    auto& fade = AddTimed<MenuItemGroupFade>(object, delay);
    fade.easeShow = engine::Ease::OutQuad;
    fade.easeHide = engine::Ease::InQuad;
    return fade;
}

// An object at scale 1 starts from 0.7, or from 0 if it has a delay.
MenuItemScale& PopsIn(Parent object, float delay) {
    auto& pop = AddTimed<MenuItemScale>(object, delay);
    pop.showScale = object->GetTransform().Scale();
    // What waits its turn must be out of sight until then.
    pop.hideScale = pop.showScale * (delay > 0.0f ? 0.0f : HiddenScale);
    pop.easeShow = engine::Curve::From(engine::Ease::OutBack);
    pop.easeHide = engine::Curve::From(engine::Ease::InQuad);
    return pop;
}

MenuItemMove& SlidesIn(Parent object, engine::Vec2 fromOffset, float delay) {
    auto& slide = AddTimed<MenuItemMove>(object, delay);
    slide.showPos = object->GetTransform().Position();
    slide.hidePos = slide.showPos + fromOffset;
    slide.easeShow = engine::Ease::OutCubic;
    slide.easeHide = engine::Ease::InCubic;
    return slide;
}

} // namespace kit
