/*
 * Reads and writes the player's progress in the one save document, where big numbers, decimals and
 * dates are kept as text and parsed again on each read. Setters bring a value into range, compare
 * it with the stored one, write it and then tell listeners through the event dispatcher. Most only
 * mark the document changed; the few that must not be lost pass true to SaveData.
 */
#include "data/save/StaticVariables.h"

#include "engine/time/WallClock.h"
#include "engine/values/Text.h"
#include "foundation/events/EventDispatcher.h"

#include <climits>

using engine::BigInteger;
using engine::DateTime;
using engine::Decimal;

namespace ZORTool {

BigInteger StaticVariables::Coin() {
    return ReadInteger(UserData().coin);
}

void StaticVariables::SetCoin(const BigInteger& value) {
    const BigInteger before = Coin();
    // Compared as numbers, not as text. Unreadable text counts as 0, so setting 0 over it stores
    // nothing and raises no event.
    if (value != before) {
        Store(UserData().coin, value.ToString());
        EventDispatcher::Instance().Dispatch(EventName::OnChangeCoin, before);
    }
}

BigInteger StaticVariables::Follower() {
    return ReadInteger(UserData().follower);
}

void StaticVariables::SetFollower(const BigInteger& value) {
    const BigInteger before = Follower();
    if (value != before) {
        Store(UserData().follower, value.ToString());
        EventDispatcher::Instance().Dispatch(EventName::OnAddFollower, before);
    }
}

Decimal StaticVariables::CoinDonate() {
    return ReadAmount(UserData().coinDonate);
}

void StaticVariables::SetCoinDonate(Decimal value) {
    // Clamped before the comparison, so setting -5 when 0 is stored changes nothing.
    value = std::max(value, Decimal());
    if (value != CoinDonate()) {
        UserData().coinDonate = SerializeDecimal(value);
        EventDispatcher::Instance().Dispatch(EventName::OnChangeCoinDonate, value);
        SaveData();
    }
}

void StaticVariables::SetTicket(int value) {
    if (Change(UserData().ticket, std::max(value, 0))) {
        EventDispatcher::Instance().Dispatch(EventName::OnChangeTicket, Ticket());
    }
}

void StaticVariables::SetPkTicket(int value) {
    // Change compares with the raw field, while PkTicket clamps what it reads. If -2 is stored,
    // setting 0 still saves and raises the event.
    if (Change(UserData().pkTicket, std::max(value, 0))) {
        EventDispatcher::Instance().Dispatch(EventName::OnChangePkTicket, PkTicket());
    }
}

DateTime StaticVariables::TimeAfk() {
    // Falls back to the maximum date, unlike ReadInstant, so a missing start does not look like a
    // very long absence.
    return DateTime::TryParseBinaryText(UserData().timeAfk).value_or(DateTime::Max());
}

void StaticVariables::SetTimeAfk(DateTime value) {
    Store(UserData().timeAfk, value.ToBinaryText());
}

std::string StaticVariables::IdolName() {
    const std::string& name = UserData().idolName;
    return engine::IsBlank(name) ? std::string(DefaultIdolName) : name;
}

void StaticVariables::SetIdolName(std::string_view value) {
    Change(UserData().idolName, std::string(engine::IsBlank(value) ? DefaultIdolName : value));
}

void StaticVariables::SetIndexCurrentRankFollower(int value) {
    if (Change(UserData().indexCurrentRankFollower, value)) {
        EventDispatcher::Instance().Dispatch(EventName::OnChangeRankFollower, value);
    }
}

bool StaticVariables::RegisterAppLaunch() {
    // The exchange marks the process as counted whatever follows, so later calls only read. The
    // first launch goes from 0 to 1 and answers false, the next from 1 to 2 and answers true. The
    // INT_MAX test keeps the addition from overflowing.
    if (!std::exchange(_appLaunchRegisteredThisSession, true) && AppLaunchCount() < INT_MAX) {
        UserData().appLaunchCount = AppLaunchCount() + 1;
        SaveData(true);
    }
    return AppLaunchCount() > 1;
}

void StaticVariables::SetIsRemoveAds(bool value) {
    if (value == IsRemoveAds()) {
        // Setting true again still rewrites the mirror, which may be missing while the document
        // has the purchase. Setting false again leaves the mirror alone.
        if (value) {
            PersistRemoveAdsOwnedBackup(true);
        }
        return;
    }
    UserData().isRemoveAds = value;
    if (value) {
        UserData().hasShownRemoveAdsPopup = false;
    }
    PersistRemoveAdsOwnedBackup(value);
    SaveData(true);
    EventDispatcher::Instance().Dispatch(EventName::OnRemoveAds, value);
}

void StaticVariables::SetIsUpgradeTutorial1(bool value) {
    // Raises the event only on the step from false to true; going back to false is saved silently.
    if (Change(UserData().isUpgradeTutorial1, value) && value) {
        EventDispatcher::Instance().Dispatch(EventName::OnBuyItemTutorialCompleted);
    }
}

void StaticVariables::SetIsUpgradeTutorial2(bool value) {
    if (value == IsUpgradeTutorial2()) {
        return;
    }
    std::string& completedTime = UserData().upgradeTutorial2CompletedTime;
    if (!value) {
        // A completion time that is already there is kept. It is filled in before Store, so the
        // time and the flag go into the same save and listeners find both.
        completedTime.clear();
    } else if (completedTime.empty()) {
        completedTime = engine::WallClock::Now().ToBinaryText();
    }
    Store(UserData().isUpgradeTutorial2, value);
    if (value) {
        EventDispatcher::Instance().Dispatch(EventName::OnUpgradeTutorial2Completed);
    }
}

DateTime StaticVariables::GetUpgradeTutorial2CompletedTime() {
    return ReadInstant(UserData().upgradeTutorial2CompletedTime);
}

void StaticVariables::SetIsQuestClaimTutPending(bool value) {
    // The exchange writes the new value and hands back the old one, so an unchanged value costs no
    // flush.
    if (std::exchange(UserData().isQuestClaimTutPending, value) != value) {
        SaveData(true);
    }
}

void StaticVariables::SetFirstOnboardingTutShown(bool value) {
    UserData().firstOnboardingTutShown = value;
}

void StaticVariables::SetAdsBoostRemainingSeconds(float value) {
    // With 0.0f as the first argument, std::max also turns NaN into 0, because the comparison with
    // it is false. Swapping the arguments would let NaN through.
    ChangeApprox(UserData().adsBoostRemainingSeconds, std::max(0.0f, value));
}

void StaticVariables::SetAutoClickRemainingSeconds(float value) {
    ChangeApprox(UserData().autoClickRemainingSeconds, std::max(0.0f, value));
}

void StaticVariables::SetBoosterRemainingSeconds(float adsBoostRemaining, float autoClickRemaining,
                                                 bool saveImmediately) {
    // Both fields are written before the one save, so a stored document never pairs a new time
    // with an old one.
    UserData().adsBoostRemainingSeconds = std::max(0.0f, adsBoostRemaining);
    UserData().autoClickRemainingSeconds = std::max(0.0f, autoClickRemaining);
    SaveData(saveImmediately);
}

void StaticVariables::SetRatePlaySecondsTowardShow(float value) {
    UserData().ratePlaySecondsTowardShow = std::max(0.0f, value);
}

void StaticVariables::SetRateShowCountOnTutDay(int value) {
    // The value is compared before it is clamped: with 0 stored, setting -1 stores 0 again and
    // saves.
    if (value != RateShowCountOnTutDay()) {
        Store(UserData().rateShowCountOnTutDay, std::max(value, 0));
    }
}

} // namespace ZORTool
