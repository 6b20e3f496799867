/*
 * Reads numbers from text and writes them by a format, the same in every language. Formatting
 * works on decimal text, not on the number: each type is first turned into plain digits with an
 * optional sign and point, and one shared routine rounds, pads and groups those. Floating values
 * are cut to the digits their type can hold before that step, while big integers and decimals go
 * straight in. The format is read afresh on each call, first as a letter with a count and then as
 * a picture.
 */
#include "engine/values/NumberText.h"

#include "engine/values/FormatError.h"
#include "engine/values/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

namespace {

// Significant digits kept before a format is applied. More would show binary noise: 0.1f widened
// to double is about 0.10000000149.
constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;
constexpr std::size_t GroupSize = 3;
constexpr int MaxPrecision = 99;

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // `from_chars` refuses a leading plus, so it is taken off here. In "+-5" it stays, which makes
    // the parse fail instead of giving -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Stopping short of the end means something follows the number, so "12x" is none rather than
    // 12.
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

// What a format asks for.
struct Picture {
    // The least number of whole digits. A longer number is never cut to it.
    std::size_t wholeDigits = 1;
    std::size_t leastPlaces = 0;
    std::size_t mostPlaces = 0;
    bool isGrouped = false;
    std::string_view prefix;
    std::string_view suffix;
};

// None means that the text is no letter format and should be read as a picture. The format must
// not be empty, as its first character is read.
std::optional<Picture> ReadLetterFormat(std::string_view format) {
    // A lone letter gives -1, which stands for "no count": "D" then pads to one digit, and "N" and
    // "F" show two places.
    const std::optional<int> given = format.size() == 1 ? -1 : TryParseInt(format.substr(1));
    if (!IsLetter(static_cast<unsigned char>(format.front())) || !given || *given > MaxPrecision) {
        return std::nullopt;
    }
    const std::string letter = ToUpper(format.substr(0, 1));
    Picture picture;
    if (letter == "D") {
        picture.wholeDigits = static_cast<std::size_t>(std::max(*given, 1));
    } else if (letter == "N" || letter == "F") {
        picture.leastPlaces = static_cast<std::size_t>(*given < 0 ? 2 : *given);
        picture.mostPlaces = picture.leastPlaces;
        picture.isGrouped = letter == "N";
    } else {
        throw FormatError(fmt::format("'{}' is not a number format.", format));
    }
    return picture;
}

// "#,##0.0#" gives at least one whole digit, grouping, and one to two places. What stands before
// and after the picture is kept as literal text.
Picture ReadPicture(std::string_view format) {
    if (const std::optional<Picture> picture = ReadLetterFormat(format)) {
        return *picture;
    }
    const std::size_t first = format.find_first_of("0#.");
    if (first == std::string_view::npos) {
        throw FormatError(fmt::format("'{}' is not a number format.", format));
    }
    const std::size_t end = std::min(format.find_first_not_of("0#.,", first), format.size());
    const std::string_view body = format.substr(first, end - first);
    const std::string_view whole = body.substr(0, body.find('.'));
    // Without a point `whole` is all of the body, and the limit keeps the start within it, so that
    // the fraction is empty instead of `substr` throwing.
    const std::string_view fraction = body.substr(std::min(whole.size() + 1, body.size()));
    return {.wholeDigits = static_cast<std::size_t>(std::ranges::count(whole, '0')),
            .leastPlaces = static_cast<std::size_t>(std::ranges::count(fraction, '0')),
            .mostPlaces = fraction.size(),
            .isGrouped = whole.find(',') != std::string_view::npos,
            .prefix = format.substr(0, first),
            .suffix = format.substr(end)};
}

// Adds one to a row of digits, which grows by a digit when all are nines: "999" becomes "1000".
void Increment(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(0, 1, '1');
}

std::string Grouped(std::string whole) {
    // Goes from right to left, so that a comma put in does not shift the places still to come:
    // "1234567", "1234,567", "1,234,567".
    for (std::size_t end = whole.size(); end > GroupSize; end -= GroupSize) {
        whole.insert(end - GroupSize, 1, ',');
    }
    return whole;
}

// Lays out a number that is given as plain digits, with a sign and a point or without.
std::string LayOut(std::string_view plain, std::string_view format) {
    if (format.empty()) {
        return std::string(plain);
    }
    const Picture picture = ReadPicture(format);
    const bool isNegative = plain.starts_with('-');
    plain.remove_prefix(isNegative ? 1 : 0);

    std::string digits = Replace(plain, ".", "");
    // Counts the digits up to the last place that may show. "12.345" under "0.00" keeps 4 of
    // "12345"; the next digit is 5, so "1234" goes up to "1235" and the result is "12.35".
    const std::size_t kept = std::min(plain.find('.'), plain.size()) + picture.mostPlaces;
    const bool roundsUp = digits.size() > kept && digits[kept] >= '5';
    digits.resize(kept, '0');
    if (roundsUp) {
        Increment(digits);
    }
    // Taken after rounding, so that -0.4 under "0" gives "0" and not "-0".
    const bool isZero = digits.find_first_not_of('0') == std::string::npos;

    // Measured from the end, because rounding may have added a digit in front: 9.96 under "0.0"
    // becomes "100", which splits into "10" and "0".
    std::string whole = digits.substr(0, digits.size() - picture.mostPlaces);
    std::string fraction = digits.substr(whole.size());
    // Leading zeros go first and only the required ones come back, so 0.5 under "#.0" gives ".5".
    whole.erase(0, whole.find_first_not_of('0'));
    whole.insert(0, picture.wholeDigits - std::min(whole.size(), picture.wholeDigits), '0');
    while (fraction.size() > picture.leastPlaces && fraction.back() == '0') {
        fraction.pop_back();
    }
    return fmt::format("{}{}{}{}{}{}", isNegative && !isZero ? "-" : "", picture.prefix,
                       picture.isGrouped ? Grouped(whole) : whole, fraction.empty() ? "" : ".",
                       fraction, picture.suffix);
}

// The value at that many significant digits, without an exponent.
std::string PlainDigits(double value, int significantDigits) {
    // Scientific form does the rounding and gives the place of the point. With seven digits,
    // 1234.5 is "1.234500e+03": four whole digits, so "1234.500".
    const std::string scientific = fmt::format("{:.{}e}", std::abs(value), significantDigits - 1);
    const std::size_t exponentAt = scientific.find('e');
    const int wholeDigits = TryParseInt(scientific.substr(exponentAt + 1)).value_or(0) + 1;
    std::string digits = Replace(scientific.substr(0, exponentAt), ".", "");
    if (wholeDigits <= 0) {
        // 0.05 has the exponent -2, so `wholeDigits` is -1 and one zero goes between the point and
        // the digits.
        digits.insert(0, "0." + std::string(static_cast<std::size_t>(-wholeDigits), '0'));
    } else if (wholeDigits < significantDigits) {
        digits.insert(static_cast<std::size_t>(wholeDigits), 1, '.');
    } else {
        digits.resize(static_cast<std::size_t>(wholeDigits), '0');
    }
    return value < 0 ? "-" + digits : digits;
}

std::string FormatFloating(std::floating_point auto value, int digits, std::string_view format) {
    // NaN and the infinities have no digits to lay out, so they are answered before the format is
    // looked at.
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    return format.empty() ? fmt::format("{}", value) : LayOut(PlainDigits(value, digits), format);
}

} // namespace

std::optional<int> TryParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> TryParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<float> TryParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> TryParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::optional<bool> TryParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

std::string FormatNumber(float value, std::string_view format) {
    return FormatFloating(value, FloatDigits, format);
}

std::string FormatNumber(double value, std::string_view format) {
    return FormatFloating(value, DoubleDigits, format);
}

std::string FormatNumber(Decimal value, std::string_view format) {
    // No limit on significant digits is applied here, unlike for the floating types.
    return LayOut(value.ToString(), format);
}

std::string FormatNumber(const BigInteger& value, std::string_view format) {
    return LayOut(value.ToString(), format);
}

} // namespace engine
