/*
 * Works out passive and tap income from the product income, a rate and a chain of boosts. IncomeAt
 * multiplies them and applies the lower limit, and the public queries differ in the factors they
 * pass. Products saturate, so a huge income stays at the top of Decimal's range and does not
 * overflow. The closet counts with its effective level, so a level still on its timer does not pay
 * yet.
 */
#include "data/economy/IncomeQueries.h"

#include "core/closet/ClosetService.h"
#include "core/game/GameController.h"
#include "core/gifts/GiftManager.h"
#include "data/remote/RemoteConfig.h"
#include "data/tables/GameTables.h"

#include <numeric>

// The half of IncomeQueries that asks the running game.

using engine::Decimal;

namespace {

Decimal ProductOf(std::initializer_list<Decimal> factors) {
    return std::accumulate(factors.begin(), factors.end(), Decimal(1), Decimal::SaturatingMultiply);
}

// The product income times a rate multiplier and then each further factor.
Decimal IncomeAt(float rate, std::initializer_list<Decimal> factors) {
    const Decimal base =
        ProductOf({IncomeQueries::GetTotalProductIncome(), Decimal::SaturatingFrom(rate)});
    const Decimal income =
        std::accumulate(factors.begin(), factors.end(), base, Decimal::SaturatingMultiply);
    // The limit comes last, so even a factor of 0 gives MinGPS.
    return std::max(income, IncomeQueries::MinGPS);
}

int CurrentClosetStatRate() {
    return IncomeQueries::GetClosetStatRate(ClosetService::GetEffectiveLevel());
}

// Swaps the closet's share in a finished figure. An income of 300 at rate 12000 becomes 300 *
// 15000 / 12000 = 375 at rate 15000.
Decimal AtClosetLevel(Decimal income, int closetLevel) {
    const int current = CurrentClosetStatRate();
    const int target = IncomeQueries::GetClosetStatRate(closetLevel);
    // Equal rates return early, so the figure is not changed by rounding or by the limit of the
    // range.
    if (current == target) {
        return income;
    }
    const Decimal scaled = Decimal::SaturatingMultiply(income, target);
    // Near the top of the range only dividing first keeps the figure right.
    return scaled < Decimal::Max() ? scaled / current : ProductOf({income / current, target});
}

} // namespace

Decimal IncomeQueries::GetPassGps() {
    return IncomeAt(TotalPassRate(), {GetGlobalIncomeBoost(true), GetGiftPassiveMultiplier()});
}

Decimal IncomeQueries::GetTapGps() {
    const float tapMultiplier = RemoteConfig::Values().TapMultiplier;
    return IncomeAt(TotalTapRate(), {Decimal::SaturatingFrom(tapMultiplier),
                                     GetGlobalIncomeBoost(true), GetGiftTapMultiplier()});
}

// Leaves out the ad, auto and gift multipliers, but keeps the rank and closet boosts.
Decimal IncomeQueries::GetPassGPSClean() {
    return IncomeAt(TotalPassRate(), {GetGlobalIncomeBoost(false)});
}

Decimal IncomeQueries::GetSubStoryPassiveGps() {
    return GetPassGPSClean();
}

Decimal IncomeQueries::GetTapGPSClean() {
    return IncomeAt(TotalTapRate(), {GetGlobalIncomeBoost(false)});
}

Decimal IncomeQueries::GetPassGpsAtClosetLevel(int closetLevel) {
    return AtClosetLevel(GetPassGps(), closetLevel);
}

Decimal IncomeQueries::GetTapGpsAtClosetLevel(int closetLevel) {
    return AtClosetLevel(GetTapGps(), closetLevel);
}

Decimal IncomeQueries::GetGlobalIncomeBoost(bool includeTemporaryMultipliers) {
    // Stays 1 when temporary boosts are not wanted or no game is running, so the lasting boosts
    // still count.
    Decimal boosters = 1;
    if (includeTemporaryMultipliers && GameController::Exists()) {
        const GameController& game = *GameController::Instance();
        boosters = ProductOf({Decimal::SaturatingFrom(game.AdsMultiplier()),
                              Decimal::SaturatingFrom(game.AutoMultiplier())});
    }
    // The rate is in basis points, so 12500 means 1.25. Converting to Decimal before dividing
    // keeps the fraction.
    const Decimal closet = Decimal(CurrentClosetStatRate()) / BasisPoints;
    return ProductOf({boosters, GameTables::GetRankFollowerData().RankBoostRate, closet});
}

// Without a gift manager the factor is 1, which leaves the income as it is.
Decimal IncomeQueries::GetGiftPassiveMultiplier() {
    return GiftManager::Exists() ? GiftManager::Instance()->GetPassiveIncomeMultiplier() : 1;
}

Decimal IncomeQueries::GetGiftTapMultiplier() {
    return GiftManager::Exists() ? GiftManager::Instance()->GetTapIncomeMultiplier() : 1;
}
