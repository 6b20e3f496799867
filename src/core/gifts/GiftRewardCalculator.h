#pragma once

#include "engine/values/BigInteger.h"
#include "foundation/content/GiftType.h"

// What the money packs pay.
class GiftRewardCalculator {
public:
    // So many seconds and taps of the income without boosters and gifts; at least one coin.
    static engine::BigInteger GetMoneyPackReward(GiftType type);
};
