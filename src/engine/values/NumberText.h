#pragma once

#include "engine/values/Decimal.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers to and from text, the same in every language: a point for the decimal mark.
namespace engine {

// Surrounding blanks and a sign are allowed, group separators are not. A value that does not fit
// is none. The floating forms take an exponent, "NaN" and "Infinity".
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseInt64(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
// "true" or "false" in any case.
std::optional<bool> TryParseBool(std::string_view text);

// `format` is a picture such as "00", "0.##" or "#,##0.0", or one of "N2" (grouped), "F2" (fixed)
// and "D3" (padded); halves round away from zero. With no format, the shortest text that reads
// back as the same value. Throws FormatError for any other letter.
std::string FormatNumber(float value, std::string_view format = {});
std::string FormatNumber(double value, std::string_view format = {});
std::string FormatNumber(Decimal value, std::string_view format = {});
std::string FormatNumber(const BigInteger& value, std::string_view format = {});
std::string FormatNumber(std::integral auto value, std::string_view format = {}) {
    return FormatNumber(BigInteger(value), format);
}

} // namespace engine
