#pragma once

#include "engine/values/EnumNames.h"

// The kinds of gift offer. Saves store the number, and text keys the name.
ENGINE_ENUM(GiftType, NoAds, SmallMoneyPack, BigMoneyPack, ReducePrice, X4TapIncome,
            X4PassiveIncome, X10Income);
