#include "data/economy/IncomeQueries.h"

#include "core/closet/ClosetService.h"
#include "core/game/GameController.h"
#include "core/gifts/GiftManager.h"
#include "data/remote/RemoteConfig.h"
#include "data/save/StaticVariables.h"
#include "data/tables/GameTables.h"
#include "engine/time/WallClock.h"

#include <array>
#include <bit>
#include <numeric>

// The half of IncomeQueries that asks the running game.

using engine::DateTime;
using engine::Decimal;
using engine::WallClock;

namespace {

// What the houses, skills, closet and rank come to: the part of every income that takes long to
// work out, and that changes only with the save, the tables, the tuning or the end of an upgrade.
// The boosters, gifts and tap multiplier are read afresh for each income.
struct IncomeBasis {
    Decimal productIncome;
    float passRate = 0;
    float tapRate = 0;
    int closetStatRate = 0;
    // The closet's rate as a share, which every income multiplies by.
    Decimal closetShare;
    // None while the rank table lacks the player's rank, as looking it up then warns each time.
    std::optional<int> rankBoostRate;
};

struct BasisInputs {
    std::uint64_t saveRevision = 0;
    std::uint64_t tablesRevision = 0;
    const RemoteConfig* tuning = nullptr;
    // An item's income curve, by the bits of BaseIncome, GrowthIncome and KeyLevelMulti.
    std::array<std::uint32_t, 3> curve{};

    bool operator==(const BasisInputs&) const = default;
};

BasisInputs CurrentInputs() {
    BasisInputs inputs{.saveRevision = StaticVariables::EconomyRevision(),
                       .tablesRevision = GameTables::Revision(),
                       .tuning = RemoteConfig::Instance()};
    if (inputs.tuning) {
        inputs.curve = {std::bit_cast<std::uint32_t>(inputs.tuning->BaseIncome),
                        std::bit_cast<std::uint32_t>(inputs.tuning->GrowthIncome),
                        std::bit_cast<std::uint32_t>(inputs.tuning->KeyLevelMulti)};
    }
    return inputs;
}

std::optional<int> FindRankBoostRate() {
    const int index = StaticVariables::IndexCurrentRankFollower();
    const RankFollowerItemData* rank =
        GameTables::IsRankFollowerDataReady() ? GameTables::TryGetRankFollowerData(index) : nullptr;
    return rank ? std::optional(rank->RankBoostRate) : std::nullopt;
}

// Kept until its inputs change, or the clock reaches the first upgrade that was running when it
// was worked out. A clock that goes back also starts it afresh, as an upgrade may run again.
class BasisCache {
public:
    const IncomeBasis& Get() {
        const DateTime now = WallClock::Now();
        if (!_basis || now < _workedOutAt || now >= _expiry || CurrentInputs() != _inputs) {
            WorkOut(now);
        }
        return *_basis;
    }

private:
    void WorkOut(DateTime now) {
        _expiry = EarliestUpgradeEnd(now);
        _basis = IncomeBasis{
            .productIncome = IncomeQueries::GetTotalProductIncome(),
            .passRate = IncomeQueries::TotalPassRate(),
            .tapRate = IncomeQueries::TotalTapRate(),
            .closetStatRate = IncomeQueries::GetClosetStatRate(ClosetService::GetEffectiveLevel()),
            .rankBoostRate = FindRankBoostRate(),
        };
        _basis->closetShare = Decimal(_basis->closetStatRate) / BasisPoints;
        // Taken after the work, which may give the skills their records, and so move the save.
        _inputs = CurrentInputs();
        _workedOutAt = WallClock::Now();
    }

    static DateTime EarliestUpgradeEnd(DateTime now) {
        DateTime earliest = IncomeQueries::EarliestUpgradeEndAfter(now).value_or(DateTime::Max());
        if (const DateTime closet = StaticVariables::ClosetUpgradeTime(); closet > now) {
            earliest = std::min(earliest, closet);
        }
        return earliest;
    }

    std::optional<IncomeBasis> _basis;
    BasisInputs _inputs;
    DateTime _workedOutAt;
    DateTime _expiry;
};

const IncomeBasis& Basis() {
    static BasisCache cache;
    return cache.Get();
}

Decimal ProductOf(std::initializer_list<Decimal> factors) {
    return std::accumulate(factors.begin(), factors.end(), Decimal(1), Decimal::SaturatingMultiply);
}

// The product income times a rate multiplier and then each further factor.
Decimal IncomeAt(const IncomeBasis& basis, float rate, std::initializer_list<Decimal> factors) {
    const Decimal base = ProductOf({basis.productIncome, Decimal::SaturatingFrom(rate)});
    const Decimal income =
        std::accumulate(factors.begin(), factors.end(), base, Decimal::SaturatingMultiply);
    return std::max(income, IncomeQueries::MinGPS);
}

int RankBoostRate(const IncomeBasis& basis) {
    const std::optional<int> rate = basis.rankBoostRate;
    return rate ? *rate : GameTables::GetRankFollowerData().RankBoostRate;
}

Decimal GlobalBoost(const IncomeBasis& basis, bool includeTemporaryMultipliers) {
    Decimal boosters = 1;
    if (includeTemporaryMultipliers && GameController::Exists()) {
        const GameController& game = *GameController::Instance();
        boosters = ProductOf({Decimal::SaturatingFrom(game.AdsMultiplier()),
                              Decimal::SaturatingFrom(game.AutoMultiplier())});
    }
    return ProductOf({boosters, RankBoostRate(basis), basis.closetShare});
}

Decimal AtClosetLevel(Decimal income, int closetLevel) {
    const int current = Basis().closetStatRate;
    const int target = IncomeQueries::GetClosetStatRate(closetLevel);
    if (current == target) {
        return income;
    }
    const Decimal scaled = Decimal::SaturatingMultiply(income, target);
    // Near the top of the range only dividing first keeps the figure right.
    return scaled < Decimal::Max() ? scaled / current : ProductOf({income / current, target});
}

} // namespace

// Each income reads its basis once: every reading asks the clock.
Decimal IncomeQueries::GetPassGps() {
    const IncomeBasis& basis = Basis();
    return IncomeAt(basis, basis.passRate, {GlobalBoost(basis, true), GetGiftPassiveMultiplier()});
}

Decimal IncomeQueries::GetTapGps() {
    const float tapMultiplier = RemoteConfig::Values().TapMultiplier;
    const IncomeBasis& basis = Basis();
    return IncomeAt(
        basis, basis.tapRate,
        {Decimal::SaturatingFrom(tapMultiplier), GlobalBoost(basis, true), GetGiftTapMultiplier()});
}

Decimal IncomeQueries::GetPassGPSClean() {
    const IncomeBasis& basis = Basis();
    return IncomeAt(basis, basis.passRate, {GlobalBoost(basis, false)});
}

Decimal IncomeQueries::GetSubStoryPassiveGps() {
    return GetPassGPSClean();
}

Decimal IncomeQueries::GetTapGPSClean() {
    const IncomeBasis& basis = Basis();
    return IncomeAt(basis, basis.tapRate, {GlobalBoost(basis, false)});
}

Decimal IncomeQueries::GetPassGpsAtClosetLevel(int closetLevel) {
    return AtClosetLevel(GetPassGps(), closetLevel);
}

Decimal IncomeQueries::GetTapGpsAtClosetLevel(int closetLevel) {
    return AtClosetLevel(GetTapGps(), closetLevel);
}

Decimal IncomeQueries::GetGlobalIncomeBoost(bool includeTemporaryMultipliers) {
    return GlobalBoost(Basis(), includeTemporaryMultipliers);
}

Decimal IncomeQueries::GetGiftPassiveMultiplier() {
    return GiftManager::Exists() ? GiftManager::Instance()->GetPassiveIncomeMultiplier() : 1;
}

Decimal IncomeQueries::GetGiftTapMultiplier() {
    return GiftManager::Exists() ? GiftManager::Instance()->GetTapIncomeMultiplier() : 1;
}
