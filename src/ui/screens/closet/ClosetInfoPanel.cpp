/*
 * Keeps the closet panel's level, income, price and skip controls in step with ClosetService.
 * Events and presses lead to the Refresh methods, which read the current state anew.
 * RefreshUpgradeButton chooses between a running timer with its skips, an offer with a price, and
 * a text that says why nothing can be bought. A countdown task updates the timer and refreshes the
 * whole panel when the upgrade is over.
 */
#include "ui/screens/closet/ClosetInfoPanel.h"

#include "core/gifts/GiftManager.h"
#include "data/DataManager.h"
#include "data/save/StaticVariables.h"
#include "engine/text/Text.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/values/Format.h"
#include "foundation/events/Listening.h"
#include "foundation/localization/GameLocalization.h"
#include "foundation/localization/LocalizationKeys.h"
#include "foundation/tools/Helpers.h"
#include "foundation/tools/NumberShortFormatter.h"
#include "services/tracking/TrackingManager.h"
#include "story/tutorial/TutorialPopup.h"
#include "ui/kit/DeliberatePress.h"
#include "ui/screens/closet/ClosetPopup.h"
#include "ui/screens/closet/ClosetUiUtility.h"
#include "ui/screens/shops/TicketRewardUtility.h"

#include <algorithm>
#include <utility>

using namespace engine;
namespace keys = LocalizationKeys;

namespace {

// Keeps the total in CountDown above zero, as it is divided by.
constexpr float MinTimerSeconds = 0.01f;

// Turns negative once the finish time has passed.
float SecondsLeft() {
    const TimeSpan left = StaticVariables::ClosetUpgradeTime() - WallClock::Now();
    return static_cast<float>(left.TotalSeconds());
}

// The first purchase counts as a sale whatever the prices are. Otherwise a price of 80 against an
// original 100 does so only while the price gift is running.
bool IsDiscounted(const ClosetService::UpgradeQuote& quote) {
    return quote.IsFirstPurchase ||
           (quote.OriginalPrice > quote.Price && GiftManager::IsRunning(GiftType::ReducePrice));
}

} // namespace

void ClosetInfoPanel::Activate() {
    // Has to come first, because RefreshAll does nothing while the panel is not listening.
    AddListeners();
    RefreshAll();
}

void ClosetInfoPanel::Deactivate() {
    RemoveListeners();
    StopTimer();
}

// If the first-buy step is already showing, only its hole is moved to this panel's button.
// Otherwise the step starts, and is logged, only for a first purchase that can be made now.
void ClosetInfoPanel::TryShowFirstBuyTutorial() {
    if (!upgradeButton || !ClosetUiUtility::IsClosetTutorialCurrent()) {
        return;
    }
    TutorialPopup* overlay = TutorialPopup::FindOrCreate();
    if (!overlay) {
        return;
    }
    if (TutorialPopup::CurrentTypeUpgradeTutorial == TypeUpgradeTutorial::FirstBuyCloset) {
        overlay->RebindSoftClosetHole(UpgradeButtonTransform());
    } else if (ClosetService::IsFirstPurchase() && ClosetService::CanUpgrade()) {
        TrackingManager::LogTutorialFunnel(FunnelStep::OutfitHandBuy);
        overlay->ShowUpgradeTutorial(TypeUpgradeTutorial::FirstBuyCloset, UpgradeButtonTransform(),
                                     /*isSoft=*/true);
    }
}

Object* ClosetInfoPanel::UpgradeButtonTransform() const {
    return upgradeButton ? &upgradeButton->Owner() : nullptr;
}

void ClosetInfoPanel::OnCreated() {
    // The skips come up where the upgrade button was, under a finger that may still be buying.
    auto& skipPress = Owner().Add<kit::DeliberatePress>();
    if (upgradeButton) {
        upgradeButton->onClick.Add({this, &ClosetInfoPanel::OnUpgradeClicked});
        skipPress.Watch(*upgradeButton);
    }
    if (skipAdButton) {
        skipPress.Guard(*skipAdButton, {this, &ClosetInfoPanel::OnSkipAdClicked});
    }
    if (skipTicketButton) {
        skipPress.Guard(*skipTicketButton, {this, &ClosetInfoPanel::OnSkipTicketClicked});
    }
}

void ClosetInfoPanel::SetListening(bool listens) {
    // Exchange returns the former state, so a repeated call neither subscribes twice nor
    // unsubscribes twice.
    if (std::exchange(isListening, listens) == listens) {
        return;
    }
    using enum EventName;
    ListenTo(listens, {OnChangeCoin}, {this, &ClosetInfoPanel::OnCoinChanged});
    ListenTo(listens, {OnMaxUpgrade, OnGiftEffectChanged, OnChangeRankFollower},
             {this, &ClosetInfoPanel::OnUpgradeStateChanged});
    ListenTo(listens, {OnClosetLevelChanged}, {this, &ClosetInfoPanel::OnLevelChanged});
    ListenTo(listens, {OnChangeCloset}, {this, &ClosetInfoPanel::OnEquippedChanged});
    ListenTo(listens, {OnChangeTicket, OnRemoveAds}, {this, &ClosetInfoPanel::OnTicketChanged});
}

void ClosetInfoPanel::OnCoinChanged(EventName, const EventData&) {
    RefreshUpgradeButton();
    // New coins may have made the first upgrade possible while the tutorial was still pointing at
    // the closet, so it can move on to buying.
    if (TutorialPopup::CurrentTypeUpgradeTutorial == TypeUpgradeTutorial::FirstClickCloset) {
        TryShowFirstBuyTutorial();
    }
}

void ClosetInfoPanel::OnUpgradeStateChanged(EventName, const EventData&) {
    RefreshUpgradeButton();
    RefreshStats();
}

void ClosetInfoPanel::RefreshAll() {
    // The callback of a skip ad can arrive after the panel has been deactivated; there is nothing
    // to redraw then.
    if (!isListening) {
        return;
    }
    // An elapsed upgrade is settled before anything is read, so that the level, the income and the
    // button below agree.
    ClosetService::CompleteTimerIfElapsed();
    RefreshOutfit();
    RefreshLevelAndProgress();
    RefreshStats();
    RefreshUpgradeButton();
}

void ClosetInfoPanel::RefreshOutfit() {
    ClosetUiUtility::SetOutfitName(outfitNameText, StaticVariables::TypeClosetCurrent());
}

void ClosetInfoPanel::RefreshLevelAndProgress() {
    GameLocalization::SetText(levelText, keys::Common::FormatLevel, ClosetService::Level());
}

void ClosetInfoPanel::RefreshStats() {
    // The income follows the effective level, while the level text shows Level(). The rate is in
    // basis points: one and a half times BasisPoints prints as 1.5, with two decimals at most.
    const Decimal rate = DataManager::GetClosetStatRate(ClosetService::GetEffectiveLevel());
    GameLocalization::SetText(passIncomeText, keys::Common::FormatIncomeMultiplier,
                              Format("{0:0.##}", rate / BasisPoints));
}

// Shows a reason in place of the price and blocks the button. It uses upgradeButton unchecked, so
// callers have to test it first, as RefreshUpgradeButton does.
void ClosetInfoPanel::ShowDependency(std::string_view key, const auto&... arguments) {
    ClosetUiUtility::SetActive(priceGroup, false);
    ClosetUiUtility::SetActive(saleTag, false);
    ClosetUiUtility::SetActive(levelsGainedText, false);
    ClosetUiUtility::SetActive(dependencyText, true);
    GameLocalization::SetText(dependencyText, key, arguments...);
    upgradeButton->SetInteractable(false);
}

void ClosetInfoPanel::RefreshUpgradeButton() {
    if (!upgradeButton) {
        return;
    }
    const bool isUpgrading = ClosetService::IsUpgrading();
    // The button and the timer group are never shown together.
    ClosetUiUtility::SetActive(upgradeButton, !isUpgrading);
    ClosetUiUtility::SetActive(timerGroup, isUpgrading);
    if (isUpgrading) {
        RefreshSkipButtons();
        // Leaves a running countdown alone, so frequent refreshes during an upgrade do not restart
        // it.
        StartTimer();
        return;
    }
    StopTimer();

    // At the last level there is neither a rank to wait for nor a valid quote.
    if (const std::optional<int> requiredRank = ClosetService::IsRankLocked()) {
        ShowDependency(keys::Gameplay::ClosetDependencyUnlockRank, *requiredRank);
    } else if (const auto quote = ClosetService::GetUpgradeQuote(); quote.IsValid) {
        ShowOffer(quote);
    } else {
        ShowDependency(keys::Common::StateLevelMaxed);
    }
}

// Shows the price even when it is too high, and only disables the button: with 50 coins and a
// price of 80, the player still sees 80.
void ClosetInfoPanel::ShowOffer(const ClosetService::UpgradeQuote& quote) {
    ClosetUiUtility::SetActive(dependencyText, false);
    ClosetUiUtility::SetActive(priceGroup, true);
    ClosetUiUtility::SetRawText(priceText, NumberShortFormatter::Format(quote.Price, 1));

    const bool isDiscounted = IsDiscounted(quote);
    ClosetUiUtility::SetActive(saleTag, isDiscounted);
    ClosetUiUtility::SetActive(salePriceText, isDiscounted);
    if (isDiscounted) {
        ClosetUiUtility::SetRawText(salePriceText,
                                    NumberShortFormatter::Format(quote.OriginalPrice, 1));
    }

    const bool isAffordable = StaticVariables::Coin() >= quote.Price;
    // The number of levels appears only in the max-upgrade mode and only if the purchase can be
    // paid for.
    const bool showsLevels = isAffordable && StaticVariables::IsClosetMaxUpgrade();
    ClosetUiUtility::SetActive(levelsGainedText, showsLevels);
    if (showsLevels) {
        GameLocalization::SetText(levelsGainedText, keys::Common::FormatLevelIncreaseShort,
                                  quote.LevelsGained);
    }
    upgradeButton->SetInteractable(isAffordable);
}

void ClosetInfoPanel::RefreshSkipButtons() {
    // The ticket takes the ad's place only if one can be used and an upgrade is still running.
    TicketRewardUtility::ShowTicketOverAd(skipTicketButton, skipAdButton,
                                          TicketRewardUtility::CanUseTicket() &&
                                              ClosetService::IsUpgrading());
}

void ClosetInfoPanel::OnUpgradeClicked() {
    // A refusal means that the button was out of date, so it is redrawn and the tutorial stays as
    // it is.
    if (!ClosetService::TryUpgrade()) {
        RefreshUpgradeButton();
        return;
    }
    ClosetUiUtility::DismissClosetTutorial();
    RefreshAll();
    // The equip tutorial belongs to the popup around this panel and is skipped if there is none.
    // It comes after the buying tutorial is dismissed.
    if (auto* closet = Owner().GetInParents<ClosetPopup>()) {
        closet->TryStartFirstEquipTutorial();
    }
}

void ClosetInfoPanel::OnSkipAdClicked() {
    // RefreshAll is handed over as the callback, so the panel is redrawn when the service reports
    // back and not at the press.
    ClosetService::TrySkipTimerWithAd({this, &ClosetInfoPanel::RefreshAll});
}

void ClosetInfoPanel::OnSkipTicketClicked() {
    if (ClosetService::TrySkipTimerWithTicket()) {
        RefreshAll();
    }
}

void ClosetInfoPanel::StartTimer() {
    // Allows one countdown at a time, and none while the panel is not live.
    if (!countdown.IsRunning() && IsLive()) {
        countdown = StartTask(CountDown());
    }
}

Task ClosetInfoPanel::CountDown() {
    // Several levels bought at once take longer than the last of them.
    const ClothesLevelData* level = DataManager::GetClosetLevelData(ClosetService::Level());
    // Fixed at the start, so the bar fills evenly. With a level time of 60 and 45 seconds left,
    // the total is 60 and the bar starts a quarter full; with 150 left after buying several
    // levels, the total is 150 and it starts empty.
    const float total =
        std::max({level ? level->UpgradeTime : 0.0f, SecondsLeft(), MinTimerSeconds});
    // Asks the service after each tick, so an upgrade ended early by a skip also ends the loop.
    while (ClosetService::IsUpgrading()) {
        const float left = SecondsLeft();
        ClosetUiUtility::SetRawText(timerText, Helpers::FormatCountdown(left));
        if (timerFill) {
            timerFill->SetFillAmount(1.0f - left / total);
        }
        co_await RealSeconds(TimerTickSeconds);
    }
    // Brings the offer or the dependency text back in place of the timer.
    RefreshAll();
}
