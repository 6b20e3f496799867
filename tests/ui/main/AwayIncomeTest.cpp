/*
 * Checks how much an absence pays and how its length is measured, with the tuning and the clock
 * set by the test, so that each result can be worked out by hand.
 */
#include "ui/main/AwayIncome.h"

#include "data/remote/TuningValues.h"
#include "engine/time/WallClock.h"
#include "support/GameTest.h"

#include <cstdlib>
#include <ctime>

namespace {

using engine::DateTime;
using engine::TimeSpan;
using AwayIncomeTest = GamePartTest;

// The figures fit an income of 1.234 taken up to 1.24 and a rate kept to two places: 3600 × 0.05 ×
// 1.24 = 223.2 pays 223, and 0.125 counts as 0.12, so 10000 seconds pay 1488. An absence below the
// minimum, or a rate that comes to nothing, pays for no time at all. Where the maximum of 60 lies
// below the minimum of 900, the minimum is the cap.
TEST_F(AwayIncomeTest, PaysAShareOfTheIncomeForTheCappedAbsence) {
    const struct {
        double away;
        float rate;
        int minSeconds;
        int maxSeconds;
        int coins;
        double paidFor;
    } cases[] = {
        {3600, 0.05f, 900, 21600, 223, 3600},    {899.9, 0.05f, 900, 21600, 0, 0},
        {30000, 0.05f, 900, 21600, 1339, 21600}, {3600, 0.05f, 900, 60, 55, 900},
        {100, 0.05f, -5, 21600, 6, 100},         {3600, 0.005f, 900, 21600, 0, 0},
        {3600, -1.0f, 900, 21600, 0, 0},         {10000, 0.125f, 900, 21600, 1488, 10000},
    };
    for (const auto& [away, rate, minSeconds, maxSeconds, coins, paidFor] : cases) {
        SCOPED_TRACE(fmt::format("{} s at {}", away, rate));
        TuningValues tuning;
        tuning.AFKRate = rate;
        tuning.AFKTimeMin = minSeconds;
        tuning.AFKTimeMax = maxSeconds;
        const AwayIncome income =
            AwayIncome::For(TimeSpan::FromSeconds(away), engine::Decimal::Scaled(1234, 3), tuning);
        EXPECT_EQ(income.coins.ToInt64(), coins);
        EXPECT_EQ(income.duration.TotalSeconds(), paidFor);
    }
}

TEST_F(AwayIncomeTest, DaylightSavingNeitherAddsNorTakesAnHour) {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    // The last two leave in the hour that the clocks show twice, once in each showing.
    for (const char* leaving : {"2026-03-28T23:00:00Z", "2026-10-24T23:00:00Z",
                                "2026-10-25T00:25:00Z", "2026-10-25T01:25:00Z"}) {
        const DateTime start = *DateTime::TryParseIso(leaving);
        // Goes through local time and its binary form, which must keep apart 00:25Z and 01:25Z in
        // October, both 02:25 on the clock. Subtracting clock readings would give 5 hours in March
        // and 3 for the first October case.
        const DateTime stamp = DateTime::FromBinary(start.ToLocal().ToBinary());
        engine::WallClock::Set(start.AddHours(4));
        EXPECT_EQ(AwayIncome::TimeSince(stamp).TotalHours(), 4.0) << leaving;
    }
    // A stamp in the future gives a negative span; it is not raised to zero.
    EXPECT_LT(AwayIncome::TimeSince(DateTime::Max()), TimeSpan::Zero());
}

} // namespace
