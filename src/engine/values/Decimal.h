#pragma once

#include "engine/values/BigInteger.h"

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Where a value that lies exactly between two results goes.
enum class Midpoint { ToEven, AwayFromZero };

// A base-ten number with a 96-bit mantissa and 0 to 28 decimal places, for money with fractions.
// It remembers trailing zeros, as in "1.50". A result with too many digits is rounded half to
// even; one beyond about 7.9e28 throws std::overflow_error, except in the saturating forms.
class Decimal {
public:
    static constexpr int MaxScale = 28;

    constexpr Decimal() = default;
    template <std::integral T>
    constexpr Decimal(T value) : _low(static_cast<std::uint64_t>(value)) {
        if constexpr (std::signed_integral<T>) {
            _negative = value < 0;
            _low = _negative ? 0 - _low : _low;
        }
    }
    // Keeps 7 significant digits of a float and 15 of a double, so 0.1f becomes exactly 0.1.
    explicit Decimal(float value);
    explicit Decimal(double value);
    explicit Decimal(const BigInteger& value);

    // For constants: Scaled(15, 2) is 0.15.
    static constexpr Decimal Scaled(std::int64_t digits, int places) {
        Decimal result(digits);
        result._scale = static_cast<std::uint8_t>(places);
        return result;
    }
    static constexpr Decimal Max() {
        Decimal result(UINT64_MAX);
        result._high = UINT32_MAX;
        return result;
    }
    static constexpr Decimal Min() { return -Max(); }

    // Blanks, a sign, a decimal point and an exponent are allowed. Parse throws FormatError.
    static Decimal Parse(std::string_view text);
    static std::optional<Decimal> TryParse(std::string_view text);

    // These give Max or Min in place of an overflow, and 0 for NaN.
    static Decimal SaturatingFrom(float value);
    static Decimal SaturatingFrom(double value);
    static Decimal SaturatingFrom(const BigInteger& value);
    static Decimal SaturatingAdd(Decimal left, Decimal right);
    static Decimal SaturatingMultiply(Decimal left, Decimal right);
    static Decimal SaturatingDivide(Decimal left, Decimal right);

    Decimal Round(int places = 0, Midpoint midpoint = Midpoint::ToEven) const;
    Decimal Floor() const;
    Decimal Ceiling() const;
    Decimal Truncate() const;
    constexpr Decimal Abs() const { return _negative ? -*this : *this; }

    constexpr bool IsZero() const { return _low == 0 && _high == 0; }
    constexpr int Sign() const { return IsZero() ? 0 : (_negative ? -1 : 1); }
    constexpr int Scale() const { return _scale; }

    // Every stored place, with a point and no exponent. See FormatNumber for other forms.
    std::string ToString() const;
    double ToDouble() const;
    float ToFloat() const { return static_cast<float>(ToDouble()); }
    // These drop the fraction. ToInt64 throws std::overflow_error when the rest does not fit.
    BigInteger ToBigInteger() const;
    std::int64_t ToInt64() const { return ToBigInteger().ToInt64(); }

    // Division by 0 throws std::domain_error.
    friend Decimal operator+(Decimal left, Decimal right);
    friend Decimal operator-(Decimal left, Decimal right) { return left + -right; }
    friend Decimal operator*(Decimal left, Decimal right);
    friend Decimal operator/(Decimal left, Decimal right);
    constexpr Decimal operator-() const {
        Decimal result = *this;
        result._negative = !_negative && !IsZero();
        return result;
    }
    Decimal& operator+=(Decimal other) { return *this = *this + other; }
    Decimal& operator-=(Decimal other) { return *this = *this - other; }
    Decimal& operator*=(Decimal other) { return *this = *this * other; }
    Decimal& operator/=(Decimal other) { return *this = *this / other; }

    friend std::weak_ordering operator<=>(Decimal left, Decimal right);
    friend bool operator==(Decimal left, Decimal right) { return (left <=> right) == 0; }

private:
    friend struct WideDecimal;

    std::uint64_t _low = 0;
    std::uint32_t _high = 0;
    std::uint8_t _scale = 0;
    bool _negative = false;
};

} // namespace engine
