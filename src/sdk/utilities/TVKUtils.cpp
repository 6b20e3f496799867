#include "sdk/utilities/TVKUtils.h"

#include "engine/system/Crypto.h"
#include "engine/values/Format.h"

#include <cmath>
#include <stdexcept>

namespace tvk {
namespace {

constexpr int SecondsPerMinute = 60;
constexpr int MinutesPerHour = 60;
constexpr int SecondsPerHour = 3600;

constexpr std::string_view NonceCharacters =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
constexpr std::size_t RandomBytesPerDraw = 16;

engine::DateTime Epoch() {
    return {2000, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc};
}

std::string ClockText(int hours, int minutes, int seconds) {
    return hours == 0 ? engine::Format("{0:00}:{1:00}", minutes, seconds)
                      : engine::Format("{0:0}:{1:00}:{2:00}", hours, minutes, seconds);
}

} // namespace

double Utils::ConvertToUnixTime(engine::DateTime time) {
    return (time - Epoch()).TotalSeconds();
}

engine::DateTime Utils::ConvertFromUnixTime(double timeStamp) {
    return Epoch().AddSeconds(timeStamp);
}

int Utils::GetHours(float totalSeconds) {
    return static_cast<int>(totalSeconds / SecondsPerHour);
}

int Utils::GetMinutes(float totalSeconds) {
    return static_cast<int>(std::fmod(totalSeconds / SecondsPerMinute, MinutesPerHour));
}

int Utils::GetSeconds(float totalSeconds) {
    return static_cast<int>(std::fmod(totalSeconds, SecondsPerMinute));
}

std::string Utils::FormatTime(int timeMinute) {
    return ClockText(timeMinute / MinutesPerHour, timeMinute % MinutesPerHour, 0);
}

std::string Utils::FormatTimeSecond(int timeSecond) {
    return ClockText(timeSecond / SecondsPerHour, timeSecond / SecondsPerMinute % MinutesPerHour,
                     timeSecond % SecondsPerMinute);
}

std::u16string Utils::XOROperator(std::u16string_view input, std::u16string_view key) {
    if (key.empty()) {
        throw std::invalid_argument("The XOR key is empty");
    }
    std::u16string output(input);
    for (std::size_t index = 0; index < output.size(); ++index) {
        output[index] ^= key[index % key.size()];
    }
    return output;
}

std::string Utils::GenerateSHA256NonceFromRawNonce(std::string_view rawNonce) {
    return engine::Sha256Hex(rawNonce);
}

std::string Utils::GenerateRandomString(int length) {
    if (length <= 0) {
        throw std::invalid_argument("Expected nonce to have positive length");
    }
    std::string text;
    while (std::ssize(text) < length) {
        for (const unsigned char byte : engine::SecureRandomBytes(RandomBytesPerDraw)) {
            if (byte < NonceCharacters.size() && std::ssize(text) < length) {
                text += NonceCharacters[byte];
            }
        }
    }
    return text;
}

} // namespace tvk
