#include "engine/values/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

using namespace engine;

namespace {

void MoveToZone(const char* rule) {
    setenv("TZ", rule, 1);
    tzset();
}

} // namespace

TEST(DateTime, ALocalInstantSurvivesAChangeOfZoneToTheTick) {
    MoveToZone("ICT-7");
    const DateTime noon = DateTime(2026, 7, 1, 12, 0, 0, DateTimeKind::Local) + TimeSpan(1);
    const std::string stored = noon.ToBinaryText();
    EXPECT_EQ(stored, "-8584187248854775807");
    EXPECT_EQ(DateTime::FromBinary(DateTime(0, DateTimeKind::Local).ToBinary()), DateTime::Min());

    MoveToZone("CET-1CEST,M3.5.0,M10.5.0/3");
    const DateTime read = DateTime::TryParseBinaryText(stored).value();
    EXPECT_EQ(read.ToIso(), "2026-07-01T07:00:00.0000001+02:00");
    EXPECT_EQ(read.ToUtc().ToIso(), "2026-07-01T05:00:00.0000001Z");
    // The hours on either side of the spring change.
    EXPECT_EQ(DateTime(2026, 3, 29, 3, 30).ToUtc() - DateTime(2026, 3, 29, 1, 30).ToUtc(),
              TimeSpan::FromHours(1));
}

TEST(DateTime, TheBinaryFormKeepsTheKindAndRefusesNonsense) {
    EXPECT_EQ(DateTime::Min().ToBinaryText(), "0");
    EXPECT_EQ(DateTime::Max().ToBinaryText(), "3155378975999999999");
    EXPECT_EQ(DateTime::FromBinary(DateTime::UnixEpoch().ToBinary()).Kind(), DateTimeKind::Utc);
    for (const char* text : {"", "soon", "3155378976000000000", "99999999999999999999"}) {
        EXPECT_FALSE(DateTime::TryParseBinaryText(text)) << text;
    }
    EXPECT_EQ(DateTime::Max().AddDays(1e30), DateTime::Max());
    EXPECT_EQ(DateTime::Min().AddSeconds(-1), DateTime::Min());
}

TEST(DateTime, ReadsCalendarTexts) {
    EXPECT_EQ(DateTime::TryParseExact("2024-02-29", "yyyy-MM-dd"), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime::TryParseIso("1970-01-02T03:30:00.5+03:30")->ToUnixMilliseconds(),
              86'400'500);
    for (const char* text :
         {"2025-02-29", "2025-2-1", "2025-01-01T24:00", "2025-01-01T", "2025-01-01T10:00+x"}) {
        EXPECT_FALSE(DateTime::TryParseIso(text)) << text;
    }
}
