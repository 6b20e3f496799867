#pragma once

#include "engine/values/DateTime.h"

#include <string>

namespace tvk {

// Time, formatting and nonce helpers that the SDK offers to apps.
class Utils final {
public:
    // Seconds since the start of the year 2000 (not 1970), UTC.
    static double ConvertToUnixTime(engine::DateTime time);
    static engine::DateTime ConvertFromUnixTime(double timeStamp);

    // The parts of a duration as a clock would show them.
    static int GetHours(float totalSeconds);
    static int GetMinutes(float totalSeconds);
    static int GetSeconds(float totalSeconds);
    // "05:00", or "1:15:00" from an hour on.
    static std::string FormatTime(int timeMinute);
    static std::string FormatTimeSecond(int timeSecond);

    // Works on UTF-16 units, any of which may come out. An empty key throws std::invalid_argument.
    static std::u16string XOROperator(std::u16string_view input, std::u16string_view key);
    static std::string GenerateSHA256NonceFromRawNonce(std::string_view rawNonce);
    // A length below 1 throws std::invalid_argument.
    static std::string GenerateRandomString(int length);
};

} // namespace tvk
