/*
 * Turns the text of a cell into a number, or into none when it can't be read. Each parser first
 * strips spaces and underscores through NormalizeNumber, then decides for itself what points and
 * commas mean. Whole numbers lean towards grouping, so "1,200" is 1200 to TryParseLong, while the
 * fractional parsers take the last mark as the decimal one and read 1.2.
 */
#include "data/sheets/DataBuildUtility.h"

#include "engine/values/NumberText.h"
#include "engine/values/Regex.h"

#include <cmath>
#include <utility>

using engine::BigInteger;
using engine::Decimal;
using engine::Replace;

namespace {

constexpr int BasisPointsPerPercent = 100;

std::string WithoutMarks(std::string_view number) {
    return Replace(Replace(number, ".", ""), ",", "");
}

// The two ways to read a number that has points and commas.
std::string WithPointAsMark(std::string_view number) {
    return Replace(number, ",", "");
}

std::string WithCommaAsMark(std::string_view number) {
    return Replace(Replace(number, ".", ""), ",", ".");
}

bool IsLastMarkAComma(std::string_view number) {
    const std::size_t last = number.find_last_of(".,");
    return last != std::string_view::npos && number[last] == ',';
}

// Whichever of point and comma comes last is the decimal mark.
std::string ToPlainFraction(std::string_view cell) {
    const std::string number = DataBuildUtility::NormalizeNumber(cell);
    return IsLastMarkAComma(number) ? WithCommaAsMark(number) : WithPointAsMark(number);
}

// None for a number with a fraction, and for a whole one beyond 64 bits.
std::optional<std::int64_t> TryParseWhole(std::string_view number) {
    const std::optional<Decimal> value = Decimal::TryParse(number);
    return value && *value == value->Truncate() ? value->ToBigInteger().TryToInt64() : std::nullopt;
}

// Such as "12.0", "1.5e3" or "1.200,00".
std::optional<std::int64_t> TryParseWholeDecimal(std::string_view number) {
    // With the point as the mark, "1.000,00" would lose its comma and pass as the whole number 1.
    // A comma after a point rules that reading out, and the comma reading gives 1000.
    const bool hasCommaAfterPoint = number.find(',', number.find('.')) != std::string_view::npos;
    const auto whole = hasCommaAfterPoint ? std::nullopt : TryParseWhole(WithPointAsMark(number));
    return !whole && IsLastMarkAComma(number) ? TryParseWhole(WithCommaAsMark(number)) : whole;
}

std::optional<int> ToInt(std::optional<std::int64_t> value) {
    return value && std::in_range<int>(*value) ? std::optional(static_cast<int>(*value))
                                               : std::nullopt;
}

} // namespace

std::string DataBuildUtility::NormalizeNumber(std::string_view text) {
    return Replace(Replace(Replace(engine::Trim(text), " ", ""), "\u00A0", ""), "_", "");
}

std::optional<std::int64_t> DataBuildUtility::TryParseLong(std::string_view cell) {
    static const engine::Regex Grouped("^[+-]?[0-9]{1,3}([.,][0-9]{3})+$");
    const std::string number = NormalizeNumber(cell);
    if (const auto plain = engine::TryParseInt64(number)) {
        return plain;
    }
    // Three digits after each mark mean grouping. Without this test "12.000" would be read as a
    // decimal, found whole, and give 12 instead of 12000.
    const auto whole = Grouped.IsMatch(number) ? std::nullopt : TryParseWholeDecimal(number);
    return whole ? whole : engine::TryParseInt64(WithoutMarks(number));
}

std::optional<int> DataBuildUtility::TryParseInt(std::string_view cell) {
    return ToInt(TryParseLong(cell));
}

std::optional<Decimal> DataBuildUtility::TryParseDecimal(std::string_view cell) {
    return Decimal::TryParse(ToPlainFraction(cell));
}

std::optional<float> DataBuildUtility::TryParseFloat(std::string_view cell) {
    const std::optional<float> value = engine::TryParseFloat(ToPlainFraction(cell));
    // An infinity or a NaN counts as unreadable, so callers can compare the result freely.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<int> DataBuildUtility::TryParsePercentage(std::string_view cell) {
    std::string number = NormalizeNumber(cell);
    const bool isPercent = number.ends_with('%');
    if (isPercent) {
        number.pop_back();
    }
    const std::optional<Decimal> value = TryParseDecimal(number);
    if (!value || *value < 0) {
        return std::nullopt;
    }
    // Rounding comes after scaling: "0.125%" is 12.5 points and becomes 13. A product too large
    // for Decimal saturates instead of overflowing, and ToInt then turns it down.
    const Decimal points =
        Decimal::SaturatingMultiply(*value, isPercent ? BasisPointsPerPercent : BasisPoints);
    return ToInt(points.Round(0, engine::Midpoint::AwayFromZero).ToBigInteger().TryToInt64());
}

std::optional<std::string> DataBuildUtility::TryNormalizeBigIntegerString(std::string_view cell) {
    const std::string digits = WithoutMarks(NormalizeNumber(cell));
    const std::optional<BigInteger> value = BigInteger::TryParse(digits);
    // Printing the parsed value gives one spelling for each number, so "007" becomes "7".
    return value && !digits.starts_with('-') ? std::optional(value->ToString()) : std::nullopt;
}
