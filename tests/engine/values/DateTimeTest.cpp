/*
 * Checks that moments keep their meaning when they are stored as a 64-bit number or as text and
 * read back, in zones with and without changes of the clocks. The zone is state of the whole
 * process and stays as the last call left it, so the tests that need a certain zone set it
 * themselves before they make a local time. The remaining tests cover the ends of the range and
 * the calendar texts that are read or refused.
 */
#include "engine/values/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

using namespace engine;

namespace {

void MoveToZone(const char* rule) {
    setenv("TZ", rule, 1);
    // The C library takes up the changed variable here; without this call, local conversions could
    // go on using the former zone.
    tzset();
}

} // namespace

TEST(DateTime, ALocalInstantSurvivesAChangeOfZoneToTheTick) {
    // In these rules the sign counts westwards, so -7 means seven hours ahead of UTC.
    MoveToZone("ICT-7");
    // The one tick added, 100 nanoseconds, would get lost if a step on the way went through
    // seconds or a double.
    const DateTime noon = DateTime(2026, 7, 1, 12, 0, 0, DateTimeKind::Local) + TimeSpan(1);
    const std::string stored = noon.ToBinaryText();
    // The number is negative because its top bit marks a local time. The bits below hold the UTC
    // ticks, here those of 05:00 and one more, hence the 1 in 639184788000000001, which is this
    // number plus 2 to the power of 63.
    EXPECT_EQ(stored, "-8584187248854775807");
    // Seven hours ahead of UTC, local tick 0 lies before the first UTC tick, and the round trip
    // has to end at the minimum instead of wrapping.
    EXPECT_EQ(DateTime::FromBinary(DateTime(0, DateTimeKind::Local).ToBinary()), DateTime::Min());

    // Summer time runs from the last Sunday of March to the last Sunday of October. The stored
    // 05:00 UTC therefore reads as 07:00 here, though it was written as 12:00.
    MoveToZone("CET-1CEST,M3.5.0,M10.5.0/3");
    const DateTime read = DateTime::TryParseBinaryText(stored).value();
    EXPECT_EQ(read.ToIso(), "2026-07-01T07:00:00.0000001+02:00");
    EXPECT_EQ(read.ToUtc().ToIso(), "2026-07-01T05:00:00.0000001Z");
    // The hours on either side of the spring change.
    EXPECT_EQ(DateTime(2026, 3, 29, 3, 30).ToUtc() - DateTime(2026, 3, 29, 1, 30).ToUtc(),
              TimeSpan::FromHours(1));
}

// Around each change of the clocks, a moment read on the local clock is stored as that moment in
// UTC and reads back as it, also in the hour that the clocks go back and show twice.
TEST(DateTime, ALocalReadingIsStoredAsItsMomentAcrossEachChangeOfTheClocks) {
    // In Berlin, 00:25 and 01:25 UTC on the October day both read 02:25, and only the offset tells
    // them apart. A local value must therefore remember which showing of the hour it belongs to.
    const struct {
        const char* zone;
        const char* utc;
        const char* local;
    } cases[] = {
        {"Europe/Berlin", "2023-03-26T00:59:59", "2023-03-26T01:59:59.0000000+01:00"},
        {"Europe/Berlin", "2023-03-26T01:00:00", "2023-03-26T03:00:00.0000000+02:00"},
        {"Europe/Berlin", "2023-10-29T00:00:00", "2023-10-29T02:00:00.0000000+02:00"},
        {"Europe/Berlin", "2023-10-29T00:25:00", "2023-10-29T02:25:00.0000000+02:00"},
        {"Europe/Berlin", "2023-10-29T01:00:00", "2023-10-29T02:00:00.0000000+01:00"},
        {"Europe/Berlin", "2023-10-29T01:25:00", "2023-10-29T02:25:00.0000000+01:00"},
        {"Europe/Berlin", "2023-10-29T01:59:59", "2023-10-29T02:59:59.0000000+01:00"},
        {"Europe/Berlin", "2023-10-29T02:00:00", "2023-10-29T03:00:00.0000000+01:00"},
        {"America/New_York", "2023-03-12T06:59:59", "2023-03-12T01:59:59.0000000-05:00"},
        {"America/New_York", "2023-03-12T07:00:00", "2023-03-12T03:00:00.0000000-04:00"},
        {"America/New_York", "2023-11-05T05:25:00", "2023-11-05T01:25:00.0000000-04:00"},
        {"America/New_York", "2023-11-05T06:25:00", "2023-11-05T01:25:00.0000000-05:00"},
        {"America/New_York", "2023-11-05T07:00:00", "2023-11-05T02:00:00.0000000-05:00"},
    };
    for (const auto& [zone, utcText, localText] : cases) {
        MoveToZone(zone);
        const DateTime utc = DateTime::TryParseIso(std::string(utcText) + "Z").value();
        const DateTime local = utc.ToLocal();
        EXPECT_EQ(local.ToIso(), localText) << zone << ' ' << utcText;
        EXPECT_EQ(local.ToUtc().ToIso(), utc.ToIso()) << zone << ' ' << utcText;
        const std::int64_t stored = local.ToBinary();
        // The mask drops the two top bits, which carry the kind, and leaves the ticks in UTC.
        EXPECT_EQ(stored & ((1LL << 62) - 1), utc.Ticks()) << zone << ' ' << utcText;
        const DateTime read = DateTime::FromBinary(stored);
        EXPECT_EQ(read.ToIso(), localText) << zone << ' ' << utcText;
        // Storing the value again gives the same number only if reading has restored which showing
        // of the hour it was.
        EXPECT_EQ(read.ToBinary(), stored) << zone << ' ' << utcText;
        // Ten minutes on in the second showing of the hour are still in it.
        EXPECT_EQ((read + TimeSpan::FromSeconds(600)).ToUtc().ToIso(),
                  (utc + TimeSpan::FromSeconds(600)).ToIso())
            << zone << ' ' << utcText;
    }
}

TEST(DateTime, TheBinaryFormKeepsTheKindAndRefusesNonsense) {
    EXPECT_EQ(DateTime::Min().ToBinaryText(), "0");
    EXPECT_EQ(DateTime::Max().ToBinaryText(), "3155378975999999999");
    EXPECT_EQ(DateTime::FromBinary(DateTime::UnixEpoch().ToBinary()).Kind(), DateTimeKind::Utc);
    // The third text is one tick past the maximum, and the fourth does not fit into 64 bits at
    // all.
    for (const char* text : {"", "soon", "3155378976000000000", "99999999999999999999"}) {
        EXPECT_FALSE(DateTime::TryParseBinaryText(text)) << text;
    }
    // Arithmetic stops at the ends of the range, where parsing refuses.
    EXPECT_EQ(DateTime::Max().AddDays(1e30), DateTime::Max());
    EXPECT_EQ(DateTime::Min().AddSeconds(-1), DateTime::Min());
}

TEST(DateTime, ReadsCalendarTexts) {
    EXPECT_EQ(DateTime::TryParseExact("2024-02-29", "yyyy-MM-dd"), DateTime(2024, 2, 29));
    // 03:30 at an offset of +03:30 is midnight UTC, so one day and half a second have passed since
    // the epoch.
    EXPECT_EQ(DateTime::TryParseIso("1970-01-02T03:30:00.5+03:30")->ToUnixMilliseconds(),
              86'400'500);
    for (const char* text :
         {"2025-02-29", "2025-2-1", "2025-01-01T24:00", "2025-01-01T", "2025-01-01T10:00+x"}) {
        EXPECT_FALSE(DateTime::TryParseIso(text)) << text;
    }
}
