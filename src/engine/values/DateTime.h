#pragma once

#include "engine/values/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DateTimeKind { Unspecified, Utc, Local };

// A reading of a calendar and clock: ticks since 0001-01-01 00:00, and the zone that they are in.
// Comparing and subtracting look at the ticks only. The present time comes from WallClock.
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    // The default is Min.
    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : _ticks(ticks), _kind(kind) {}
    // Throws std::out_of_range for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime Min() { return {}; }
    static constexpr DateTime Max() { return DateTime(MaxTicks); }
    static constexpr DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }

    // The stored form: the kind in the top two bits. A local time is kept as its UTC moment, so it
    // still means that moment in another zone. FromBinary throws FormatError outside the calendar.
    std::int64_t ToBinary() const;
    static DateTime FromBinary(std::int64_t binary);
    // The same form as decimal text.
    std::string ToBinaryText() const { return std::to_string(ToBinary()); }
    static std::optional<DateTime> TryParseBinaryText(std::string_view text);

    // A pattern of yyyy, yy, MM, dd, HH, mm, ss and f to fffffff; all else stands for itself.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view pattern);
    // ISO 8601. A text with "Z" or an offset reads as Utc, any other as Unspecified.
    std::string ToIso() const;
    static std::optional<DateTime> TryParseIso(std::string_view text);

    // An Unspecified value is taken to be in the other zone. A local reading of an hour that the
    // clocks show twice keeps which showing it is.
    DateTime ToLocal() const;
    DateTime ToUtc() const;
    constexpr DateTime WithKind(DateTimeKind kind) const { return DateTime(_ticks, kind); }
    // How far the local zone is ahead of UTC at this moment.
    TimeSpan LocalOffset() const;

    std::int64_t ToUnixMilliseconds() const;

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }
    constexpr DateTime Date() const { return DateTime(_ticks - TimeOfDay().Ticks(), _kind); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }
    int Year() const;
    int Day() const;
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }

    // Results stop at Min and Max. A local reading stays in the same showing of a repeated hour.
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }

    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    constexpr std::weak_ordering operator<=>(const DateTime& other) const {
        return _ticks <=> other._ticks;
    }

private:
    // The local reading of a moment that is so far ahead of UTC.
    static DateTime LocalReading(std::int64_t localTicks, TimeSpan offset);

    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
    // A local reading in the hour that the clocks go back through: its second showing, on the
    // offset after the change. A reading without it is taken to be in the first.
    bool _isSecondShowing = false;
};

} // namespace engine
