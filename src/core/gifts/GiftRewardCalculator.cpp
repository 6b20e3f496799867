/*
 * Adds passive income times a number of seconds to tap income times a number of taps, saturating
 * instead of overflowing.
 */
#include "core/gifts/GiftRewardCalculator.h"

#include "core/gifts/GiftDataSO.h"
#include "data/DataManager.h"

using namespace engine;

BigInteger GiftRewardCalculator::GetMoneyPackReward(GiftType type) {
    const bool isBig = type == GiftType::BigMoneyPack;
    const Decimal seconds = isBig ? GiftDataSO::BigMoneyPackPassiveMultiplier()
                                  : GiftDataSO::SmallMoneyPackPassiveMultiplier();
    const Decimal taps =
        isBig ? GiftDataSO::BigMoneyPackTapMultiplier() : GiftDataSO::SmallMoneyPackTapMultiplier();
    const Decimal coins =
        Decimal::SaturatingAdd(Decimal::SaturatingMultiply(DataManager::GetPassGPSClean(), seconds),
                               Decimal::SaturatingMultiply(DataManager::GetTapGPSClean(), taps));
    // Halves round away from zero, so 12.5 pays 13, while 0.2 rounds to 0 and is raised to 1.
    return std::max(coins.Round(0, Midpoint::AwayFromZero).ToBigInteger(), BigInteger(1));
}
