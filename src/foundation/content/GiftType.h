#pragma once

#include "engine/values/EnumNames.h"

// The kinds of gift offer. Saves store the number, and text keys the name.
enum class GiftType {
    NoAds,
    SmallMoneyPack,
    BigMoneyPack,
    ReducePrice,
    X4TapIncome,
    X4PassiveIncome,
    X10Income,
};
ENGINE_ENUM_NAMES(GiftType, NoAds, SmallMoneyPack, BigMoneyPack, ReducePrice, X4TapIncome,
                  X4PassiveIncome, X10Income);
