/*
 * Builds the ad break popup: a backdrop and a sliding box with a card that holds the ribbon, the
 * countdown stage and the reward. It also hands AdBreakPopup the slide animation and the two texts
 * that it drives.
 */
#include "foundation/localization/LocalizationKeys.h"
#include "services/ads/AdBreakPopup.h"
#include "ui/kit/Kit.h"

void BuildAdBreakPopup(engine::Object& root) {
    using namespace kit;
    auto& popup = root.Add<AdBreakPopup>();
    kit::GuardArrival(popup);
    FullScreen(popup);
    Backdrop(root);

    // The slide's own box reaches over the ribbon, so that all of it starts off the screen.
    auto& slide = Box(root, "Slide", Centre(0, 20).Size(820, 880));
    // PlaceSlideBelowScreen works out hidePos afresh at each show, from the real sizes.
    popup._slideAnimation = SlidesIn(slide, {0, -1800});
    popup._slideAnimation->TimeShow = 0.4f;
    // The 58 matches the ribbon's offset on the next line, so the two must change together.
    auto& card = Panel(slide, "Card", Fill(0, 0, 0, 58));
    Ribbon(card, "Title", LocalizationKeys::UI::AdBreakTitle, Tone::Ad, Top(-58).Size(640, 144));

    auto& stage = Box(card, "Stage", Top(110).Size(700, 400));
    Shine(stage, "Shine", Size(520), color::Sky);
    // Later circles cover earlier ones, leaving a rim of (316 - 300) / 2 = 8 and a ring of (300 -
    // 260) / 2 = 20.
    Shape(stage, "Rim", "kit/circle", color::Ink, Size(316));
    Shape(stage, "Disc", "kit/circle", color::Blue, Size(300));
    Shape(stage, "Face", "kit/circle", color::Sky, Size(260));
    popup._textCountDown = Text(stage, "Count", "", style::Outlined.Sized(190), Size(260));
    Bob(Picture(stage, "Television", "ui/play_ad", Left(20, -70).Size(150)));
    Bob(Picture(stage, "Coins", "ui/coin_pile", Right(0, -70).Size(190)), {0, -12});

    Label(card, "Message", "UI.AdBreak.Reward", style::Body, Top(520).Size(700, 70));
    auto& well = Well(card, "Reward", Bottom(76).Size(640, 140));
    popup._rewardText = Amount(well, "Amount", "ui/coin").text;
}
