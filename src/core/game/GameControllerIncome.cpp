/*
 * Pays the passive coin income, books tap donations and holds the ads and auto multipliers. The
 * income is an endless task that adds the current rate once per interval, carries the fraction of
 * a coin over to the next round and credits the whole coins. Donations go straight into the saved
 * total and tell the caller how many whole coins that total has crossed. A multiplier dispatches
 * OnChangeView when its value really changes, and the auto one falls back to its default through a
 * timer.
 */
#include "core/game/GameController.h"

#include "core/game/InputHandler.h"
#include "core/visuals/IdolController.h"
#include "data/DataManager.h"
#include "data/remote/RemoteConfig.h"
#include "data/save/StaticVariables.h"
#include "engine/log/Log.h"

using engine::BigInteger;
using engine::Decimal;
using engine::Task;

namespace {

// Game time.
constexpr float IdleIncomeInterval = 1.0f;

// An amount of 0.101 makes 10.1 cents, which go up to 11 and come back as 0.11.
Decimal RoundUpToCent(Decimal amount) {
    constexpr Decimal CentsPerCoin = 100;
    const Decimal cents = Decimal::SaturatingMultiply(amount, CentsPerCoin);
    // An amount that is too large to count in cents has no room for smaller fractions either.
    return cents == Decimal::Max() ? amount : cents.Ceiling() / CentsPerCoin;
}

} // namespace

void GameController::InitializeIdleIncome() {
    StopIdleIncome();
    _idleIncomeTask = StartTask(EarnIdleIncome());

    if (IdolController) {
        const engine::Callback<IdolState> listener{this, &GameController::OnIdolStateChanged};
        // The listener is taken off before it is added, so a repeated initialization does not
        // leave it registered twice.
        IdolController->StateChanged.Remove(listener);
        IdolController->StateChanged.Add(listener);
        // The event tells of later changes only, so the state the idol is already in is passed on
        // by hand.
        OnIdolStateChanged(IdolController->CurrentState());
    }
}

void GameController::StopIdleIncome() {
    _idleIncomeTask.Stop();
    ResetIdleIncomeProgress();
}

Task GameController::EarnIdleIncome() {
    while (true) {
        co_await engine::Seconds(IdleIncomeInterval);
        const Decimal earned =
            Decimal::SaturatingAdd(_idleIncomeRemainder, DataManager::GetPassGps());
        const Decimal wholeCoins = earned.Truncate();
        // A remainder of 0.4 and a rate of 2.7 make 3.1: 3 coins are paid and 0.1 waits for the
        // next round. It is stored before the payout, so a failing listener cannot disturb it.
        _idleIncomeRemainder = earned - wholeCoins;
        if (wholeCoins > 0) {
            // A listener that fails must not end the income for the rest of the run.
            engine::Guarded(typeid(*this),
                            [&] { StaticVariables::AddCoin(wholeCoins.ToBigInteger()); });
        }
    }
}

// With 1.95 saved, a tap of 0.101 is booked as 0.11. The total becomes 2.06, and the floor going
// from 1 to 2 reports one crossed coin.
GameController::TapDonation GameController::AddCoinDonateFromTap(Decimal coinAmount) {
    if (coinAmount <= 0) {
        return {};
    }
    const Decimal rounded = RoundUpToCent(coinAmount);
    const Decimal before = StaticVariables::CoinDonate();
    const Decimal after = Decimal::SaturatingAdd(before, rounded);
    StaticVariables::SetCoinDonate(after);

    // Both are whole and within range, so their difference is exact.
    const Decimal crossed = after.Floor() - before.Floor();
    return {rounded, std::max(crossed, Decimal()).ToBigInteger()};
}

int GameController::GetMaxTap() const {
    return InputHandler ? ::InputHandler::MaxTapCoinCount() : 0;
}

void GameController::SetAutoHypeActive(bool isActive) {
    // The old timer has to go first, or it would end a newly started multiplier too early.
    _autoHypeTask.Stop();
    if (!isActive) {
        SetAutoMultiplier(AutoMultiplierDefault);
        return;
    }
    SetAutoMultiplier(std::max(RemoteConfig::Values().HypeMulti, 0.0f));
    _autoHypeTask = StartTask(ExpireAutoHype());
}

Task GameController::ExpireAutoHype() {
    co_await engine::Seconds(_autoHypeTime);
    SetAutoMultiplier(AutoMultiplierDefault);
}

void GameController::SetAdsMultiplier(float value) {
    if (std::exchange(_adsMultiplier, value) != value) {
        EventDispatcher::Instance().Dispatch(EventName::OnChangeView);
    }
}

void GameController::SetAutoMultiplier(float value) {
    if (std::exchange(_autoMultiplier, value) != value) {
        EventDispatcher::Instance().Dispatch(EventName::OnChangeView);
    }
}
