#pragma once

#include "engine/values/BigInteger.h"
#include "engine/values/DateTime.h"
#include "engine/values/Decimal.h"

struct TuningValues;

// What the stream has earned while the player was away.
struct AwayIncome {
    engine::BigInteger coins;
    // The part of the absence that is paid for.
    engine::TimeSpan duration;

    // The time that has really passed, whatever daylight saving has done to the clock. It is
    // negative for a stamp in the future, which a cleared one is.
    static engine::TimeSpan TimeSince(engine::DateTime stamp);

    // Nothing for an absence that is too short or earns less than a coin.
    static AwayIncome For(engine::TimeSpan absence, engine::Decimal incomePerSecond,
                          const TuningValues& tuning);
};
