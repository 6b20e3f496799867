/*
 * Builds the main screen's two booster buttons and the popups that offer the boosters, out of kit
 * parts. BuildBoosters makes one box per booster; DressButton fills it and hands back its
 * countdown, which is stored on the screen. Both popups go through DressPopup, and a button and
 * its popup are given the same icon and tone.
 */
#include "ui/main/boosters/BoostersLayout.h"

#include "ui/kit/Kit.h"
#include "ui/main/GamePlayUI.h"
#include "ui/main/boosters/BoosterButtons.h"
#include "ui/main/boosters/BoosterPopups.h"
#include "ui/main/boosters/FrameCountDownTime.h"
#include "ui/rewards/OfferLayout.h"

using namespace kit;

namespace {

constexpr const char* DoubleCoinsIcon = "ui/booster_double_coin";
constexpr const char* AutoClickIcon = "ui/booster_auto_click";

FrameCountDownTime& DressButton(BoosterButton& booster, const char* name, const char* icon,
                                Tone tone) {
    const auto button = Button(booster, name, {.tone = tone}, Top().Size(140, 150));
    Picture(button.content, "Icon", icon, Size(116));
    booster.button = button;
    booster.iconAds = AdMarker(button);

    // Hidden until there is time to show: FrameCountDownTime switches the image's owner on above
    // zero and off at zero.
    const Plate time = Hidden(TimePlate(booster, Bottom()));
    // The countdown sits on the booster's own object and not on the plate, so that hiding the
    // plate does not switch off the component that has to show it again.
    auto& countdown = booster.Owner().Add<FrameCountDownTime>();
    countdown.frameTime = time.image;
    countdown.textTime = time.text;
    return countdown;
}

void DressPopup(BoosterPopup& popup, const char* title, const char* icon, Tone tone) {
    const auto card = Dialog(popup, {.title = title, .tone = tone});
    Showpiece(card, icon, 300);
    popup.textInfoBooster = Label(card, "Description", "");

    const auto offer = AdOrTicketButtons(card, popup, "Common.Action.Claim");
    const auto free = Button(offer.root, "Free", "Common.Action.Free", Tone::Buy, Fill());
    Hand(free, "Hand", Right(90, -20));
    popup.btnFree = free;

    // These lines must stay after AdOrTicketButtons, which is given the popup: the watch and
    // ticket buttons are not set in this function, only the free one is.
    popup.btnWatchAd->onClick.Add({&popup, &BoosterPopup::OnButtonWatchAds});
    popup.btnUseTicket->onClick.Add({&popup, &BoosterPopup::OnButtonUseTicket});
    popup.btnFree->onClick.Add({&popup, &BoosterPopup::OnButtonFree});
}

} // namespace

void BuildBoosters(engine::Object& box, GamePlayUI& screen) {
    auto& coins = Box(box, "DoubleCoinsBooster", Top().Wide(184)).Add<ButtonBoosterHeart>();
    screen.countDownX2Heart = DressButton(coins, "DoubleCoins", DoubleCoinsIcon, Tone::Skill);

    auto& taps = Box(box, "AutoClickBooster", Bottom().Wide(184)).Add<ButtonBoosterAutoClick>();
    screen.countDownAutoClick = DressButton(taps, "AutoClick", AutoClickIcon, Tone::Ad);
    taps.hand = Hidden(Hand(taps, "Hand", Centre(13, 22)));
    // The button turns its hand further; after that it comes from the left, and stays on screen.
    taps.hand->GetTransform().SetRotation(170);
}

void BuildDoubleCoinsPopup(engine::Object& root) {
    DressPopup(root.Add<Boosterx2HeartPopup>(), "Gameplay.Booster.DoubleCoin.Title",
               DoubleCoinsIcon, Tone::Skill);
}

void BuildAutoClickPopup(engine::Object& root) {
    DressPopup(root.Add<BoosterAutoClickPopup>(), "Gameplay.Booster.AutoClick.Title", AutoClickIcon,
               Tone::Ad);
}
