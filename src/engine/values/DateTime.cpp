#include "engine/values/DateTime.h"

#include "engine/values/FormatError.h"
#include "engine/values/NumberText.h"
#include "engine/values/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>

namespace engine {

namespace {

constexpr std::uint64_t LocalBit = 1ULL << 63;
constexpr std::uint64_t UtcBit = 1ULL << 62;
constexpr std::uint64_t TicksMask = UtcBit - 1;
constexpr std::int64_t UnixEpochDay = DateTime::UnixEpochTicks / TimeSpan::TicksPerDay;
constexpr std::size_t FractionDigits = 7;
constexpr int LastYear = 9999;

// A date and time as a calendar and a clock show them.
struct Reading {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int ticks = 0;

    // The part that a letter of a pattern stands for, if any.
    int* Part(char letter) {
        constexpr std::string_view Letters = "yMdHmsf";
        const std::array parts{&year, &month, &day, &hour, &minute, &second, &ticks};
        const std::size_t index = Letters.find(letter);
        return index == std::string_view::npos ? nullptr : parts[index];
    }
};

Reading ReadingOf(DateTime instant) {
    const std::chrono::days sinceEpoch(instant.Ticks() / TimeSpan::TicksPerDay - UnixEpochDay);
    const std::chrono::year_month_day date{std::chrono::sys_days(sinceEpoch)};
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            instant.Hour(),
            instant.Minute(),
            instant.Second(),
            static_cast<int>(instant.Ticks() % TimeSpan::TicksPerSecond)};
}

bool IsWithin(int value, int lowest, int highest) {
    return value >= lowest && value <= highest;
}

std::optional<DateTime> InstantOf(const Reading& reading) {
    const std::chrono::year_month_day date =
        std::chrono::year(reading.year) / reading.month / reading.day;
    if (!IsWithin(reading.year, 1, LastYear) || !IsWithin(reading.month, 1, 12) ||
        !IsWithin(reading.day, 1, 31) || !date.ok() || !IsWithin(reading.hour, 0, 23) ||
        !IsWithin(reading.minute, 0, 59) || !IsWithin(reading.second, 0, 59)) {
        return std::nullopt;
    }
    const std::int64_t day = std::chrono::sys_days(date).time_since_epoch().count() + UnixEpochDay;
    return DateTime(day * TimeSpan::TicksPerDay + reading.hour * TimeSpan::TicksPerHour +
                    reading.minute * TimeSpan::TicksPerMinute +
                    reading.second * TimeSpan::TicksPerSecond + reading.ticks);
}

TimeSpan OffsetAtUtc(std::int64_t utcTicks) {
    const std::time_t seconds = (utcTicks - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    return TimeSpan(local.tm_gmtoff * TimeSpan::TicksPerSecond);
}

// In the hour that a change of the clocks skips, the offset before the change holds; in the hour
// that it repeats, the one of the showing asked for.
TimeSpan OffsetAtLocal(std::int64_t localTicks, bool isSecondShowing = false) {
    const TimeSpan before = OffsetAtUtc(localTicks - TimeSpan::TicksPerDay);
    const TimeSpan after = OffsetAtUtc(localTicks + TimeSpan::TicksPerDay);
    const auto holds = [&](TimeSpan offset) {
        return OffsetAtUtc(localTicks - offset.Ticks()) == offset;
    };
    return before != after && holds(after) && (isSecondShowing || !holds(before)) ? after : before;
}

// Takes the first run of one letter off a pattern.
std::string_view TakeRun(std::string_view& pattern) {
    const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
    pattern.remove_prefix(run.size());
    return run;
}

bool IsAllDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

int FractionTicks(std::string_view digits) {
    std::string padded(digits);
    padded.resize(FractionDigits, '0');
    return TryParseInt(padded).value_or(0);
}

// "Z", "+07:00", "-0330" or "+07".
std::optional<TimeSpan> ParseZone(std::string_view text) {
    if (text == "Z") {
        return TimeSpan::Zero();
    }
    for (const std::string_view pattern : {"HH:mm", "HHmm", "HH"}) {
        if (const auto clock = DateTime::TryParseExact(text.substr(1), pattern)) {
            return text.front() == '-' ? -clock->TimeOfDay() : clock->TimeOfDay();
        }
    }
    return std::nullopt;
}

// "10:30", "10:30:15" or "10:30:15.25".
std::optional<TimeSpan> ParseTimeOfDay(std::string_view text) {
    TimeSpan fraction;
    if (const std::size_t point = text.find('.'); point != std::string_view::npos) {
        if (!IsAllDigits(text.substr(point + 1))) {
            return std::nullopt;
        }
        fraction = TimeSpan(FractionTicks(text.substr(point + 1)));
        text = text.substr(0, point);
    }
    for (const std::string_view pattern : {"HH:mm:ss", "HH:mm"}) {
        if (const auto clock = DateTime::TryParseExact(text, pattern)) {
            return clock->TimeOfDay() + fraction;
        }
    }
    return std::nullopt;
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   DateTimeKind kind) {
    const std::optional<DateTime> instant = InstantOf({year, month, day, hour, minute, second});
    if (!instant) {
        throw std::out_of_range(fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02} does not exist.",
                                            year, month, day, hour, minute, second));
    }
    *this = instant->WithKind(kind);
}

std::int64_t DateTime::ToBinary() const {
    if (_kind == DateTimeKind::Local) {
        const auto utcTicks = static_cast<std::uint64_t>(_ticks - LocalOffset().Ticks());
        return static_cast<std::int64_t>((utcTicks & TicksMask) | LocalBit);
    }
    return _kind == DateTimeKind::Utc ? _ticks | static_cast<std::int64_t>(UtcBit) : _ticks;
}

DateTime DateTime::FromBinary(std::int64_t binary) {
    const auto bits = static_cast<std::uint64_t>(binary);
    const bool isLocal = (bits & LocalBit) != 0;
    auto ticks = static_cast<std::int64_t>(bits & TicksMask);
    TimeSpan offset;
    if (isLocal) {
        // The first local hours of the calendar may lie before its start in UTC, and wrap around.
        if (ticks > static_cast<std::int64_t>(UtcBit) - TimeSpan::TicksPerDay) {
            ticks -= static_cast<std::int64_t>(UtcBit);
        }
        offset = OffsetAtUtc(ticks);
        ticks = std::max<std::int64_t>(0, ticks + offset.Ticks());
    }
    if (ticks > MaxTicks) {
        throw FormatError(fmt::format("{} is not the binary form of an instant.", binary));
    }
    if (isLocal) {
        return LocalReading(ticks, offset);
    }
    return DateTime(ticks, (bits & UtcBit) != 0 ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

std::optional<DateTime> DateTime::TryParseBinaryText(std::string_view text) {
    const std::optional<std::int64_t> binary = TryParseInt64(text);
    try {
        return binary ? std::optional(FromBinary(*binary)) : std::nullopt;
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

std::string DateTime::ToString(std::string_view pattern) const {
    Reading reading = ReadingOf(*this);
    std::string text;
    while (!pattern.empty()) {
        const std::string_view run = TakeRun(pattern);
        const int* part = reading.Part(run.front());
        if (part == nullptr) {
            text += run;
        } else if (run.front() == 'f') {
            text += fmt::format("{:0{}}", *part, FractionDigits).substr(0, run.size());
        } else {
            text += fmt::format("{:0{}}", run == "yy" ? *part % 100 : *part, run.size());
        }
    }
    return text;
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view pattern) {
    if (text.size() != pattern.size()) {
        return std::nullopt;
    }
    Reading reading;
    while (!pattern.empty()) {
        const std::string_view run = TakeRun(pattern);
        const std::string_view field = text.substr(0, run.size());
        text.remove_prefix(run.size());
        int* part = reading.Part(run.front());
        if (part == nullptr ? field != run : !IsAllDigits(field)) {
            return std::nullopt;
        }
        if (run.front() == 'f') {
            *part = FractionTicks(field);
        } else if (part != nullptr) {
            *part = TryParseInt(field).value_or(-1) + (run == "yy" ? 2000 : 0);
        }
    }
    return InstantOf(reading);
}

std::string DateTime::ToIso() const {
    std::string text = ToString("yyyy-MM-ddTHH:mm:ss.fffffff");
    if (_kind == DateTimeKind::Utc) {
        text += 'Z';
    } else if (_kind == DateTimeKind::Local) {
        const TimeSpan offset = LocalOffset();
        text += fmt::format("{}{:02}:{:02}", offset < TimeSpan::Zero() ? '-' : '+',
                            std::abs(offset.Hours()), std::abs(offset.Minutes()));
    }
    return text;
}

std::optional<DateTime> DateTime::TryParseIso(std::string_view text) {
    constexpr std::string_view DatePattern = "yyyy-MM-dd";
    text = Trim(text);
    const std::optional<DateTime> date =
        TryParseExact(text.substr(0, DatePattern.size()), DatePattern);
    if (!date || text.size() == DatePattern.size()) {
        return date;
    }
    const char separator = text[DatePattern.size()];
    text.remove_prefix(DatePattern.size() + 1);
    const std::size_t zoneAt = text.find_first_of("Z+-");
    const std::optional<TimeSpan> time = ParseTimeOfDay(text.substr(0, zoneAt));
    if (!time || (separator != 'T' && separator != ' ')) {
        return std::nullopt;
    }
    if (zoneAt == std::string_view::npos) {
        return *date + *time;
    }
    const std::optional<TimeSpan> zone = ParseZone(text.substr(zoneAt));
    if (!zone) {
        return std::nullopt;
    }
    return (*date + *time - *zone).WithKind(DateTimeKind::Utc);
}

TimeSpan DateTime::LocalOffset() const {
    return _kind == DateTimeKind::Utc ? OffsetAtUtc(_ticks)
                                      : OffsetAtLocal(_ticks, _isSecondShowing);
}

DateTime DateTime::LocalReading(std::int64_t localTicks, TimeSpan offset) {
    DateTime reading(localTicks, DateTimeKind::Local);
    reading._isSecondShowing = OffsetAtLocal(localTicks) != offset;
    return reading;
}

DateTime DateTime::ToLocal() const {
    if (_kind == DateTimeKind::Local) {
        return *this;
    }
    const TimeSpan offset = OffsetAtUtc(_ticks);
    return LocalReading((*this + offset).Ticks(), offset);
}

DateTime DateTime::ToUtc() const {
    if (_kind == DateTimeKind::Utc) {
        return *this;
    }
    return (*this - LocalOffset()).WithKind(DateTimeKind::Utc);
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    return (ToUtc() - UnixEpoch()).Ticks() / TimeSpan::TicksPerMillisecond;
}

int DateTime::Year() const {
    return ReadingOf(*this).year;
}

int DateTime::Day() const {
    return ReadingOf(*this).day;
}

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime sum(_ticks + std::clamp(span.Ticks(), -_ticks, MaxTicks - _ticks), _kind);
    sum._isSecondShowing = _isSecondShowing;
    return sum;
}

} // namespace engine
