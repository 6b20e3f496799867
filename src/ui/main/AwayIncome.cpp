/*
 * Works out the coins for an absence: the time is checked against a minimum and cut to a maximum,
 * then multiplied by income and rate in whole numbers.
 */
#include "ui/main/AwayIncome.h"

#include "data/remote/TuningValues.h"
#include "engine/time/WallClock.h"
#include "engine/values/Math.h"
#include "foundation/tools/ZORDebug.h"

using engine::BigInteger;
using engine::Decimal;
using engine::TimeSpan;

TimeSpan AwayIncome::TimeSince(engine::DateTime stamp) {
    return engine::WallClock::UtcNow() - stamp.ToUtc();
}

AwayIncome AwayIncome::For(TimeSpan absence, Decimal incomePerSecond, const TuningValues& tuning) {
    const int minSeconds = std::max(tuning.AFKTimeMin, 0);
    // A maximum below the minimum is raised to it, so the paid time is not cut below the minimum.
    const int maxSeconds = std::max(tuning.AFKTimeMax, minSeconds);
    if (absence.TotalSeconds() < minSeconds) {
        return {};
    }
    const TimeSpan duration = std::min(absence, TimeSpan::FromSeconds(maxSeconds));

    // Rounded up, so an income of 0.001 still counts as one cent.
    const BigInteger incomeCents =
        Decimal::SaturatingMultiply(incomePerSecond, 100).Ceiling().ToBigInteger();
    const float rate = std::max(tuning.AFKRate, 0.0f);
    const int ratePercent = engine::RoundToInt(rate * 100.0f);
    // At 0.5 coins a second and a rate of 0.5, 3600 seconds give 3600 * 50 * 50 / 100 / 100 = 900.
    const BigInteger coins =
        BigInteger::FromDouble(duration.TotalSeconds()) * incomeCents * ratePercent / 100 / 100;
    ZORDebug::LogFormat("coinAfk {0} _ timeAfk {1} seconds _ GetPassGPS {2} _ AFKRate {3} _ {4}",
                        coins, duration.TotalSeconds(), incomeCents, ratePercent, rate);
    return coins > 0 ? AwayIncome{coins, duration} : AwayIncome{};
}
