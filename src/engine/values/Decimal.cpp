/*
 * Does base-ten arithmetic by widening each Decimal to a WideDecimal, whose 384-bit magnitude
 * holds the exact result, and rounding at the end. Sums, products, quotients and parsed texts all
 * go to Fit, which drops decimal places until 96 bits hold the mantissa and gives nothing when the
 * whole part is too large. The plain operators turn that nothing into an exception through
 * OrThrow, and the saturating forms turn it into a limit through OrLimit. Floating-point and
 * BigInteger values come in as decimal text through TryParse, so they meet the same limits.
 */
#include "engine/values/Decimal.h"

#include "engine/values/FormatError.h"
#include "engine/values/NumberText.h"
#include "engine/values/Text.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <fmt/format.h>

#include <array>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// Room for a mantissa times 10^57, the most that a quotient needs.
constexpr unsigned WideBits = 384;
using Wide = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<
    WideBits, WideBits, boost::multiprecision::unsigned_magnitude, boost::multiprecision::unchecked,
    void>>;

constexpr unsigned MantissaBits = 96;
constexpr int MaxPowerOfTen = 100;
constexpr int DigitsOfFloat = 7;
constexpr int DigitsOfDouble = 15;
// Digits of a text beyond these can only decide a tie.
constexpr int MaxParsedDigits = 40;

// The table is built on the first call. An exponent outside 0 to 100 makes `at` throw, and a
// negative one does so because the cast makes it huge.
const Wide& PowerOfTen(int exponent) {
    static const auto Powers = [] {
        std::array<Wide, MaxPowerOfTen + 1> powers{1};
        for (std::size_t index = 1; index < powers.size(); ++index) {
            powers[index] = powers[index - 1] * 10;
        }
        return powers;
    }();
    return Powers.at(static_cast<std::size_t>(exponent));
}

// Divides by 10^count and rounds on the remainder. Dropping one digit of 25 leaves quotient 2 and
// an exact tie: ToEven keeps 2, AwayFromZero gives 3. For 35 both give 4.
Wide DropDigits(const Wide& magnitude, int count, Midpoint midpoint) {
    if (count == 0) {
        return magnitude;
    }
    // Magnitudes here stay below 10^87, so dropping more than 100 digits leaves far less than a
    // half.
    if (count > MaxPowerOfTen) {
        return 0;
    }
    Wide quotient;
    Wide remainder;
    divide_qr(magnitude, PowerOfTen(count), quotient, remainder);
    const int side = Wide(remainder * 2).compare(PowerOfTen(count));
    const bool tieGoesUp = midpoint == Midpoint::AwayFromZero || bit_test(quotient, 0);
    return side > 0 || (side == 0 && tieGoesUp) ? Wide(quotient + 1) : quotient;
}

int BitLength(const Wide& magnitude) {
    return magnitude.is_zero() ? 0 : static_cast<int>(msb(magnitude)) + 1;
}

} // namespace

// An exact intermediate result, before it is rounded to fit a Decimal.
struct WideDecimal {
    Wide magnitude;
    int scale = 0;
    bool negative = false;

    static WideDecimal Of(Decimal value) {
        return {Wide(value._high) << 64 | value._low, value._scale, value._negative};
    }

    // `larger` must not be below `scale`, or PowerOfTen throws.
    Wide AtScale(int larger) const { return magnitude * PowerOfTen(larger - scale); }

    // Each step is tried once, and together they reach 31 places, enough for a scale of up to 28.
    // Five zeros go as 4 and then 1. A zero magnitude goes straight down to leastScale.
    void DropTrailingZeros(int leastScale) {
        for (const int step : {16, 8, 4, 2, 1}) {
            if (scale - step >= leastScale && magnitude % PowerOfTen(step) == 0) {
                magnitude /= PowerOfTen(step);
                scale -= step;
            }
        }
    }

    // None when even the whole part is too large.
    std::optional<Decimal> Fit() const {
        // A low estimate of the digits to drop: 3/10 is just under the log10(2) digits that a bit
        // is worth, so the loop starts at or below the right count and never loses a place
        // needlessly.
        const int surplusBits = BitLength(magnitude) - static_cast<int>(MantissaBits) - 1;
        const int surplusDigits = surplusBits * 3 / 10;
        // Only decimal places may go, so a count past `scale` means overflow. A negative scale
        // never enters the loop; callers bring it to 0 first.
        for (int dropped = std::max({0, scale - Decimal::MaxScale, surplusDigits});
             dropped <= scale; ++dropped) {
            // Each try rounds the full magnitude again, since rounding an already rounded value
            // could go the wrong way. Rounding up can reach 2^96, which takes one more digit off.
            const Wide mantissa = DropDigits(magnitude, dropped, Midpoint::ToEven);
            if (BitLength(mantissa) <= static_cast<int>(MantissaBits)) {
                Decimal result;
                result._low = Wide(mantissa & UINT64_MAX).convert_to<std::uint64_t>();
                result._high = Wide(mantissa >> 64).convert_to<std::uint32_t>();
                result._scale = static_cast<std::uint8_t>(scale - dropped);
                // Zero never carries a minus sign, even when a small negative value was rounded
                // away.
                result._negative = negative && !mantissa.is_zero();
                return result;
            }
        }
        return std::nullopt;
    }
};

namespace {

Decimal OrThrow(std::optional<Decimal> result) {
    if (!result) {
        throw std::overflow_error("Value was either too large or too small for a Decimal.");
    }
    return *result;
}

Decimal OrLimit(std::optional<Decimal> result, bool isNegative) {
    return result.value_or(isNegative ? Decimal::Min() : Decimal::Max());
}

// Brings both to the larger scale, so 1.50 + 2 is 150 + 200 at scale 2, or 3.50. With unlike signs
// the smaller magnitude is taken from the larger, because Wide is unsigned and would wrap below
// zero.
std::optional<Decimal> Sum(Decimal left, Decimal right) {
    const WideDecimal first = WideDecimal::Of(left);
    const WideDecimal second = WideDecimal::Of(right);
    const int scale = std::max(first.scale, second.scale);
    const Wide firstMagnitude = first.AtScale(scale);
    const Wide secondMagnitude = second.AtScale(scale);
    if (first.negative == second.negative) {
        return WideDecimal{firstMagnitude + secondMagnitude, scale, first.negative}.Fit();
    }
    if (firstMagnitude >= secondMagnitude) {
        return WideDecimal{firstMagnitude - secondMagnitude, scale, first.negative}.Fit();
    }
    return WideDecimal{secondMagnitude - firstMagnitude, scale, second.negative}.Fit();
}

std::optional<Decimal> Product(Decimal left, Decimal right) {
    const WideDecimal first = WideDecimal::Of(left);
    const WideDecimal second = WideDecimal::Of(right);
    return WideDecimal{first.magnitude * second.magnitude, first.scale + second.scale,
                       first.negative != second.negative}
        .Fit();
}

// Throws for a zero divisor itself, so the saturating form throws there too.
std::optional<Decimal> Quotient(Decimal left, Decimal right) {
    if (right.IsZero()) {
        throw std::domain_error("Attempted to divide by zero.");
    }
    const WideDecimal dividend = WideDecimal::Of(left);
    const WideDecimal divisor = WideDecimal::Of(right);

    // One place more than can be kept, then a last digit that says whether anything is left.
    const int places = Decimal::MaxScale + 1;
    Wide whole;
    Wide remainder;
    // The extra divisor.scale cancels the divisor's own places, which leaves `whole` with exactly
    // 29.
    divide_qr(dividend.AtScale(places + divisor.scale), divisor.magnitude, whole, remainder);
    // The added digit keeps a cut-off quotient from passing for a tie: a 5 with something left
    // behind it becomes 51 and rounds up, while an exact 5 becomes 50.
    const WideDecimal exact{whole * 10 + (remainder.is_zero() ? 0 : 1), places + 1,
                            dividend.negative != divisor.negative};
    const std::optional<Decimal> rounded = exact.Fit();
    if (!rounded) {
        return std::nullopt;
    }
    WideDecimal shortest = WideDecimal::Of(*rounded);
    // Takes off the zeros that the long division added, but keeps the places that the operands
    // imply: 1.00 / 2 gives 0.50, and 1 / 8 gives 0.125.
    shortest.DropTrailingZeros(std::max(0, dividend.scale - divisor.scale));
    return shortest.Fit();
}

// Prints the value to the given number of digits and parses that: 0.1f becomes "1.000000e-01",
// then 0.1000000, then 0.1. Infinity and NaN print as words, which do not parse and so give
// nothing.
std::optional<Decimal> FromFloating(double value, int significantDigits) {
    const std::optional<Decimal> rounded =
        Decimal::TryParse(fmt::format("{:.{}e}", value, significantDigits - 1));
    if (!rounded) {
        return std::nullopt;
    }
    WideDecimal shortest = WideDecimal::Of(*rounded);
    shortest.DropTrailingZeros(0);
    return shortest.Fit();
}

// Digits with at most one point. The scale comes out negative for a very long whole part.
std::optional<WideDecimal> ParseDigits(std::string_view text) {
    WideDecimal number;
    int significantDigits = 0;
    bool hasDigit = false;
    bool hasPoint = false;
    for (const char letter : text) {
        if (letter == '.' && !hasPoint) {
            hasPoint = true;
            continue;
        }
        if (letter < '0' || letter > '9') {
            return std::nullopt;
        }
        hasDigit = true;
        number.scale += hasPoint ? 1 : 0;
        if (significantDigits < MaxParsedDigits) {
            number.magnitude = number.magnitude * 10 + (letter - '0');
            // Leading zeros leave the magnitude at 0 and do not use up the digit limit.
            significantDigits += number.magnitude.is_zero() ? 0 : 1;
        } else {
            // A digit left out of the whole part makes the scale smaller; in the fraction this
            // cancels the step just added.
            --number.scale;
            // Marks that something nonzero was left out. At least 11 of the 40 digits are rounded
            // off later, so a tie ends in 0 here and the set bit pushes it above the half.
            number.magnitude |= letter == '0' ? 0U : 1U;
        }
    }
    return hasDigit ? std::optional(number) : std::nullopt;
}

} // namespace

Decimal::Decimal(float value) : Decimal(OrThrow(FromFloating(value, DigitsOfFloat))) {}

Decimal::Decimal(double value) : Decimal(OrThrow(FromFloating(value, DigitsOfDouble))) {}

Decimal::Decimal(const BigInteger& value) : Decimal(OrThrow(TryParse(value.ToString()))) {}

Decimal Decimal::Parse(std::string_view text) {
    if (const std::optional<Decimal> value = TryParse(text)) {
        return *value;
    }
    throw FormatError("'" + std::string(text) + "' is not a decimal number within range.");
}

std::optional<Decimal> Decimal::TryParse(std::string_view text) {
    text = Trim(text);
    const bool isNegative = text.starts_with('-');
    if (isNegative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    const std::size_t exponentAt = text.find_first_of("eE");
    std::optional<WideDecimal> number = ParseDigits(text.substr(0, exponentAt));
    if (!number) {
        return std::nullopt;
    }
    number->negative = isNegative;

    if (exponentAt != std::string_view::npos) {
        const std::string_view exponentText = text.substr(exponentAt + 1);
        const std::optional<int> exponent = TryParseInt(exponentText);
        // Refuses blanks inside the number, as in "1e 5".
        if (!exponent || Trim(exponentText) != exponentText) {
            return std::nullopt;
        }
        // The clamp keeps the subtraction from overflowing int. Exponents that large are far out
        // of range either way.
        number->scale -= std::clamp(*exponent, INT32_MIN / 2, INT32_MAX / 2);
    }
    // A negative scale means zeros to append: "12e3" has scale -3 and becomes 12000 at scale 0.
    // Nonzero digits below -28 stand for at least 10^29, more than a Decimal holds, while zero is
    // accepted with any exponent.
    if (number->scale < 0) {
        if (number->scale < -MaxScale && !number->magnitude.is_zero()) {
            return std::nullopt;
        }
        number->magnitude *= PowerOfTen(std::min(-number->scale, MaxScale));
        number->scale = 0;
    }
    return number->Fit();
}

Decimal Decimal::SaturatingFrom(float value) {
    // NaN is tested first because FromFloating gives nothing for it, which OrLimit would turn into
    // Max.
    return std::isnan(value) ? Decimal() : OrLimit(FromFloating(value, DigitsOfFloat), value < 0);
}

Decimal Decimal::SaturatingFrom(double value) {
    return std::isnan(value) ? Decimal() : OrLimit(FromFloating(value, DigitsOfDouble), value < 0);
}

Decimal Decimal::SaturatingFrom(const BigInteger& value) {
    return OrLimit(TryParse(value.ToString()), value.Sign() < 0);
}

Decimal Decimal::SaturatingAdd(Decimal left, Decimal right) {
    // Only operands of the same sign can overflow, so the sign of the left one decides the limit.
    return OrLimit(Sum(left, right), left._negative);
}

Decimal Decimal::SaturatingMultiply(Decimal left, Decimal right) {
    return OrLimit(Product(left, right), left._negative != right._negative);
}

Decimal Decimal::SaturatingDivide(Decimal left, Decimal right) {
    return OrLimit(Quotient(left, right), left._negative != right._negative);
}

// Never adds places: 1.5 rounded to 3 stays 1.5. At least one digit is dropped otherwise, so the
// result fits and Fit does not round it again.
Decimal Decimal::Round(int places, Midpoint midpoint) const {
    places = std::max(places, 0);
    if (places >= _scale) {
        return *this;
    }
    const Wide rounded = DropDigits(WideDecimal::Of(*this).magnitude, _scale - places, midpoint);
    return OrThrow(WideDecimal{rounded, places, _negative}.Fit());
}

// The sign is kept apart from the magnitude, so the division cuts toward zero: -1.5 gives -1.
Decimal Decimal::Truncate() const {
    const Wide whole = WideDecimal::Of(*this).magnitude / PowerOfTen(_scale);
    return OrThrow(WideDecimal{whole, 0, _negative}.Fit());
}

Decimal Decimal::Floor() const {
    const Decimal whole = Truncate();
    // Truncation moves only negative fractions up, so they alone need the step down: -1.5 goes to
    // -1 and then -2.
    return whole > *this ? whole - 1 : whole;
}

Decimal Decimal::Ceiling() const {
    return -(-*this).Floor();
}

std::string Decimal::ToString() const {
    __extension__ using Mantissa = unsigned __int128;
    // Padding to one digit more than the scale leaves a digit before the point: 5 at scale 2
    // becomes "005", then "0.05".
    std::string text = fmt::format("{:0{}}", Mantissa(_high) << 64 | _low, _scale + 1);
    if (_scale > 0) {
        text.insert(text.size() - _scale, 1, '.');
    }
    return _negative ? "-" + text : text;
}

double Decimal::ToDouble() const {
    return TryParseDouble(ToString()).value_or(0);
}

BigInteger Decimal::ToBigInteger() const {
    const Decimal whole = Truncate();
    BigInteger magnitude = whole._low;
    if (whole._high != 0) {
        magnitude += BigInteger::Pow(2, 64) * whole._high;
    }
    return _negative ? -magnitude : magnitude;
}

Decimal operator+(Decimal left, Decimal right) {
    return OrThrow(Sum(left, right));
}

Decimal operator*(Decimal left, Decimal right) {
    return OrThrow(Product(left, right));
}

Decimal operator/(Decimal left, Decimal right) {
    return OrThrow(Quotient(left, right));
}

// Different signs settle the order at once. Otherwise the magnitudes are compared at one scale, so
// 1.5 and 1.50 are equal though they print differently, and the order is turned round for
// negatives.
std::weak_ordering operator<=>(Decimal left, Decimal right) {
    if (left.Sign() != right.Sign()) {
        return left.Sign() <=> right.Sign();
    }
    const int scale = std::max(left.Scale(), right.Scale());
    const int order =
        WideDecimal::Of(left).AtScale(scale).compare(WideDecimal::Of(right).AtScale(scale));
    return (left._negative ? -order : order) <=> 0;
}

} // namespace engine
