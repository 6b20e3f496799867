/*
 * Builds the objects of StoryPopup in code, fills in its fields and connects its two buttons. The
 * heights of the portraits and the bubbles are derived from that of the tray, so a change to the
 * tray moves them along.
 */
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/localization/LocalizationKeys.h"
#include "story/scheduler/ItemMessage.h"
#include "story/scheduler/StoryLayouts.h"
#include "story/scheduler/StoryPopup.h"
#include "ui/kit/Kit.h"

namespace {

using namespace kit;

constexpr float TrayHeight = 380.0f;
// 380 - 70 = 310, so the portraits begin 70 below the upper edge of the tray.
constexpr float PortraitBottom = TrayHeight - 70.0f;
constexpr float DialogPortraitSpread = 220.0f;
// 310 + 880 = 1190, which is 20 more than the portraits' height of 860 from the same base.
constexpr float BubbleBottom = PortraitBottom + 880.0f;
constexpr float BubbleShift = 60.0f;

// `side` is -1 on the left and 1 on the right.
ItemMessage& AddBubble(Parent root, std::string name, float side) {
    auto& bubble =
        Bubble(root, std::move(name),
               Bottom(BubbleBottom, side * BubbleShift).Size(880, 200).Pivot(0.5f, 0.0f));
    // Counted from the middle of the bubble, so that the tail points at the portrait. On the left
    // the bubble is at -60 and the tail at -160 from there, which makes -220, the portrait's own
    // position.
    bubble.Owner().Find("Tail")->GetTransform().SetX(side * (DialogPortraitSpread - BubbleShift));
    Text(bubble, "Text", "", style::Body.Sized(46).Left(), Size(780, 0))
        .SetKind(engine::TextKind::Basic);
    auto& message = bubble.Owner().Add<ItemMessage>();
    message.sizeFitter = {50.0f, 50.0f};
    return message;
}

} // namespace

void BuildStoryPopup(engine::Object& root) {
    // The popup uses its fields unchecked once it is shown, so each one except nextButtonText has
    // to be filled in below.
    auto& popup = root.Add<StoryPopup>();
    kit::GuardArrival(popup);
    FullScreen(popup);
    Backdrop(root, "Dim");
    // Large enough to cover the tallest screen in the picture's own proportions.
    popup.backgroundImage = Picture(root, "Place", "", Size(1418, 2520));

    popup.leftPortrait = Picture(root, "LeftPortrait", "",
                                 Bottom(PortraitBottom, -DialogPortraitSpread).Size(640, 860));
    popup.rightPortrait = Picture(root, "RightPortrait", "",
                                  Bottom(PortraitBottom, DialogPortraitSpread).Size(640, 860));
    popup.message_1 = AddBubble(root, "LeftBubble", -1.0f);
    popup.message_2 = AddBubble(root, "RightBubble", 1.0f);

    auto& tray = Shape(root, "Tray", "kit/sheet", color::White, Bottom().Wide(TrayHeight, -4));
    popup.buttonBack = IconButton(tray, "Back", "kit/back", Tone::Skill, TopLeft(60, 60).Size(140));
    popup.buttonNext = Button(tray, "Next", LocalizationKeys::Common::ActionNext, Tone::Primary,
                              TopRight(60, 60).Size(420, 140));
    popup.buttonBack->onClick.Add({&popup, &StoryPopup::_OnButtonBack});
    popup.buttonNext->onClick.Add({&popup, &StoryPopup::_OnButtonNext});
}
