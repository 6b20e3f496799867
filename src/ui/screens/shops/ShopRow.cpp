/*
 * Drives what the shop rows have in common: the buy button and its hold, the upgrade timer, the
 * two ways to skip it, and redrawing on game events. A row shows either a buy frame or a timer
 * frame, and SetFrame picks one by comparing the saved deadline with the clock, where
 * DateTime::Min means no timer. Derived rows supply levels, offers and the deadline. Timers end
 * through FinishTimer, through a ticket, or in SetFrame when the deadline has already passed.
 */
#include "ui/screens/shops/ShopRow.h"

#include "data/save/StaticVariables.h"
#include "engine/text/Text.h"
#include "engine/time/WallClock.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/localization/GameLocalization.h"
#include "foundation/localization/LocalizationKeys.h"
#include "foundation/tools/Helpers.h"
#include "foundation/tools/NumberShortFormatter.h"
#include "services/ads/RewardedAdPlacements.h"
#include "ui/kit/DeliberatePress.h"
#include "ui/screens/shops/HoldToBuy.h"
#include "ui/screens/shops/TicketRewardUtility.h"

using engine::BigInteger;
using engine::DateTime;
using engine::WallClock;
namespace Keys = LocalizationKeys;

namespace {

constexpr std::array RowEvents{EventName::OnChangeCoin, EventName::OnMaxUpgrade,
                               EventName::OnGiftEffectChanged, EventName::OnChangeTicket,
                               EventName::OnRemoveAds};

// Keeps the countdown's length, and so the divisor in DrawCountdown, above zero.
constexpr float ShortestCountdownSeconds = 0.01f;
constexpr float BounceScale = 1.25f;
constexpr float BounceSeconds = 0.3f;

std::string AsPercent(int basisPoints) {
    return NumberShortFormatter::Format(basisPoints / 100, 1);
}

} // namespace

void ShopRow::_OnButtonSkip() {
    if (_skipRequest.IsPending()) {
        return;
    }
    // An ad is requested only while there is time left to skip. If the timer has just run out, the
    // press finishes it directly.
    if (IsTimerRunning()) {
        _skipRequest.Start(RewardedAdPlacements::SkipUpgradeTimeItem,
                           {this, &ShopRow::FinishTimer});
    } else {
        FinishTimer();
    }
}

void ShopRow::_OnButtonSkipTicket() {
    if (_skipRequest.IsPending()) {
        return;
    }
    // The timer is tested before TrySkipForTicket, so a press that comes after the end spends no
    // ticket.
    const bool hasSkipped = IsTimerRunning() && TrySkipForTicket();
    // Runs whether or not the skip worked, so the row also catches up if its timer had ended by
    // itself.
    UpdateInfo();
    if (hasSkipped) {
        EventDispatcher::Instance().Dispatch(EventName::OnChangeView);
    }
}

void ShopRow::OnCreated() {
    // The buy method is virtual, so the derived row's version is the one that runs.
    holdToBuy->buy = {this, &ShopRow::_OnButtonBuyInternal};
    holdToBuy->canHold = {this, &ShopRow::CanHoldBuy};
    holdToBuy->canContinue = {this, &ShopRow::CanContinueHolding};
    // The skips come up where the Buy was, under a finger that may still be buying.
    auto& skipPress = Owner().Add<kit::DeliberatePress>();
    skipPress.Watch(*btnBuy);
    skipPress.Guard(*btnSkipUpgrade, {this, &ShopRow::_OnButtonSkip});
    skipPress.Guard(*btnSkipUpgradeTicket, {this, &ShopRow::_OnButtonSkipTicket});
}

void ShopRow::OnEnabled() {
    SetListening(true);
    RefreshTicketButton();
}

void ShopRow::OnDisabled() {
    SetListening(false);
}

// Adds or removes the same pairs of name and handler, so OwnEvents has to return the same list
// both times; otherwise a listener would be left behind.
void ShopRow::SetListening(bool isListening) {
    EventDispatcher& bus = EventDispatcher::Instance();
    for (const auto events : {std::span<const EventName>(RowEvents), OwnEvents()}) {
        for (const EventName name : events) {
            if (isListening) {
                bus.AddListener(name, {this, &ShopRow::OnGameEvent});
            } else {
                bus.RemoveListener(name, {this, &ShopRow::OnGameEvent});
            }
        }
    }
}

void ShopRow::OnGameEvent(EventName name, const EventData& payload) {
    // A row can be enabled, and so be listening, before it has been given a record to draw.
    if (!HasRecord()) {
        return;
    }
    switch (name) {
    case EventName::OnChangeCoin:
    case EventName::OnMaxUpgrade:
    case EventName::OnGiftEffectChanged:
        OnActiveButtonBuy();
        break;
    case EventName::OnChangeTicket:
    case EventName::OnRemoveAds:
        RefreshTicketButton();
        break;
    default:
        OnOwnEvent(name, payload);
    }
}

// Turning max upgrade on ends a running hold, since holds buy one level at a time. The frame is
// redrawn too, because the offer depends on the coins.
void ShopRow::OnActiveButtonBuy() {
    if (IsMaxUpgradeOn()) {
        holdToBuy->Cancel();
    }
    SetFrame();
    RefreshBuyInteractable();
}

void ShopRow::Redraw() {
    lockItem->Owner().SetActive(LevelsOwned() == 0);
    const bool isForSale = IsForSale();
    textPriceBuy->Owner().SetActive(isForSale);
    textDependency->Owner().SetActive(!isForSale);
    // Tested before the lock reason, which reads the next level's record; a maxed row has none.
    if (IsMaxed()) {
        GameLocalization::SetText(textDependency, Keys::Common::StateLevelMaxed);
    } else if (!isForSale) {
        DrawLockReason();
    }
    // Comes after the price label is switched on or off, because DrawBuyFrame reads that state to
    // decide on the sale tag.
    SetFrame();
    RefreshBuyInteractable();
}

// A run that covers nothing gives way to the next level, so that there is a price to show.
ShopOffer ShopRow::CurrentOffer() const {
    // With nothing left to buy, the last owned level supplies the rates to show.
    if (IsMaxed()) {
        return OwnedLevelOffer();
    }
    const ShopOffer run = IsMaxUpgradeOn() ? GetDataMaxUpgrade() : ShopOffer();
    return run.levelCount > 0 ? run : NextLevelOffer();
}

bool ShopRow::IsTimerRunning() const {
    return Deadline() > WallClock::Now();
}

void ShopRow::StartTimer(float seconds) {
    SetDeadline(WallClock::Now().AddSeconds(seconds));
}

void ShopRow::Pay(const BigInteger& price) {
    // A free purchase leaves the balance alone, so the event is sent from here to make listeners
    // refresh anyway.
    if (price.IsZero()) {
        EventDispatcher::Instance().Dispatch(EventName::OnChangeCoin, StaticVariables::Coin());
    } else {
        StaticVariables::AddCoin(-price);
    }
    engine::Object& icon = iconItem->Owner();
    // Quick purchases in a row each restart the bounce from 1.25, with no older tween pulling on
    // the scale.
    engine::KillTweens(icon);
    icon.GetTransform().SetScale(BounceScale);
    engine::TweenScale(icon, 1.0f, BounceSeconds).Eased(engine::Ease::OutBack).InRealTime();
}

void ShopRow::ShowSprite(engine::Image& image, const engine::Sprite& sprite) {
    if (sprite) {
        image.SetSprite(sprite);
    }
}

void ShopRow::SetFrame() {
    // A deadline that passed while no countdown was there to end it is cleared here. It is reset
    // before the hook runs, so a redraw set off by the hook finds no stale deadline and does not
    // come back to this branch.
    if (Deadline() != DateTime::Min() && !IsTimerRunning()) {
        SetDeadline(DateTime::Min());
        OnStaleDeadlineCleared();
    }
    // The old countdown has to go before DrawTimerFrame starts another, or both would write to the
    // same label.
    StopCountdown();
    const bool isTimed = IsTimerRunning();
    frameNormal->SetActive(!isTimed);
    frameUpgrade->SetActive(isTimed);
    if (isTimed) {
        DrawTimerFrame();
    } else {
        DrawBuyFrame();
    }
    RefreshTicketButton();
}

void ShopRow::DrawLevel(int levelsOwned) {
    GameLocalization::SetText(textLevel, Keys::Common::FormatLevel, levelsOwned);
    DrawIcons(levelsOwned);
}

void ShopRow::DrawBuyFrame() {
    DrawLevel(LevelsOwned());
    // DrawLevel is still called for an item that is not owned, because it draws the icons; only
    // its text is replaced.
    if (LevelsOwned() == 0) {
        GameLocalization::SetText(textLevel, Keys::Common::StateNotOwned);
    }
    const ShopOffer offer = CurrentOffer();
    GameLocalization::SetText(textTapRate, Keys::Common::FormatClickIncome,
                              AsPercent(offer.tapRate));
    GameLocalization::SetText(textPassRate, Keys::Common::FormatPassiveIncome,
                              AsPercent(offer.passRate));
    GameLocalization::SetText(textUpgradeLevel, Keys::Common::FormatLevelIncreaseShort,
                              offer.levelCount);
    // The level count appears only for a max upgrade that can be paid for, and not for the single
    // level shown in its place when coins are short.
    textUpgradeLevel->Owner().SetActive(IsMaxUpgradeOn() && IsForSale() &&
                                        offer.IsCoveredBy(StaticVariables::Coin()));

    const bool isOnSale =
        textPriceBuy->Owner().IsActiveSelf() && offer.price && *offer.price < offer.listPrice;
    // An offer without a price gets a dash, and isOnSale is then false too.
    textPriceBuy->SetText(offer.price ? NumberShortFormatter::Format(*offer.price, 1) : "—");
    textPriceSaleOff->SetText(NumberShortFormatter::Format(offer.listPrice, 1));
    textPriceSaleOff->Owner().SetActive(isOnSale);
    tagSaleOff->SetActive(isOnSale);
}

void ShopRow::DrawTimerFrame() {
    // The level is counted as owned from the moment its timer starts. With 4 owned, the frame
    // shows 3 on one side and 4 on the other.
    DrawLevel(std::max(LevelsOwned() - 1, 0));
    GameLocalization::SetText(textLevelUpgrade, Keys::Common::FormatLevel, LevelsOwned());

    const auto secondsLeft = static_cast<float>((Deadline() - WallClock::Now()).TotalSeconds());
    const float remaining = std::max(secondsLeft, ShortestCountdownSeconds);
    // The total is never less than what remains, so the fill can't go below 0. With 45 of 60
    // seconds left it starts at 1 - 45 / 60 = 0.25.
    const float total = std::max(remaining, OwnedLevelOffer().upgradeTime);
    DrawCountdown(remaining, total);
    // The value falls from remaining to 0 over as many seconds, so it is itself the time left.
    // Real time keeps it in step with the wall clock.
    upgradeTween = engine::TweenValue(*this, remaining, 0.0f, remaining,
                                      [this, total](float left) { DrawCountdown(left, total); })
                       .Eased(engine::Ease::Linear)
                       .InRealTime()
                       .Then({this, &ShopRow::OnCountdownEnded});
}

void ShopRow::DrawCountdown(float remaining, float total) {
    textTimeUpgrade->SetText(Helpers::FormatCountdown(remaining));
    fillProgessUpgrade->SetFillAmount(1.0f - remaining / total);
}

void ShopRow::RefreshBuyInteractable() {
    btnBuy->SetInteractable(IsForSale() && !IsTimerRunning() &&
                            CurrentOffer().IsCoveredBy(StaticVariables::Coin()));
}

void ShopRow::RefreshTicketButton() {
    // HasRecord comes first, since OnEnabled can call this before there is a record to read a
    // deadline from.
    const bool isOnOffer = HasRecord() && IsTimerRunning() && TicketRewardUtility::CanUseTicket();
    TicketRewardUtility::ShowTicketOverAd(btnSkipUpgradeTicket, btnSkipUpgrade, isOnOffer);
}

// Holding is for single levels only; with max upgrade on, one press already buys the whole run.
bool ShopRow::CanHoldBuy() const {
    return HasRecord() && !IsMaxUpgradeOn() && btnBuy->IsInteractable() && !IsTimerRunning();
}

// A hold goes by the list price, even while a gift makes the button cheaper.
bool ShopRow::CanContinueHolding() const {
    return CanHoldBuy() && IsForSale() && NextLevelOffer().listPrice <= StaticVariables::Coin();
}

// By now another row may have skipped the timer that this one counted down, and started a new one.
void ShopRow::OnCountdownEnded() {
    // The saved deadline decides, not the tween. If it lies ahead again, redrawing starts a fresh
    // countdown for it.
    if (IsTimerRunning()) {
        UpdateInfo();
    } else {
        FinishTimer();
    }
}

void ShopRow::FinishTimer() {
    // Cleared before UpdateInfo, so that SetFrame does not take it for a stale deadline and run
    // the hook as well, which could announce the same change twice.
    SetDeadline(DateTime::Min());
    UpdateInfo();
    EventDispatcher::Instance().Dispatch(EventName::OnChangeView);
}
