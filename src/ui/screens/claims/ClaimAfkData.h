#pragma once

#include "engine/values/BigInteger.h"
#include "engine/values/TimeSpan.h"

// The away income, as the main screen hands it to its popup.
struct ClaimAfkData {
    engine::BigInteger Coin;
    engine::TimeSpan Duration;
};
