#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// A whole number of any size. Values that fit 64 bits allocate nothing, and copies are cheap.
class BigInteger {
public:
    BigInteger() = default;
    template <std::integral T>
    BigInteger(T value) : _small(static_cast<std::int64_t>(value)) {
        if constexpr (std::unsigned_integral<T> && sizeof(T) == sizeof(std::int64_t)) {
            *this = FromUnsigned(value);
        }
    }

    // Drops the fraction. Throws std::overflow_error for an infinity or NaN.
    static BigInteger FromDouble(double value);
    // Digits with an optional sign and surrounding blanks. Parse throws FormatError.
    static BigInteger Parse(std::string_view text);
    static std::optional<BigInteger> TryParse(std::string_view text);

    static BigInteger Pow(const BigInteger& base, int exponent);
    BigInteger Abs() const;
    int Sign() const;
    bool IsZero() const { return !_large && _small == 0; }

    std::string ToString() const;
    double ToDouble() const;
    // Throws std::overflow_error when the value does not fit.
    std::int64_t ToInt64() const;
    std::optional<std::int64_t> TryToInt64() const;

    // Division truncates towards zero, and throws std::domain_error for a divisor of 0.
    friend BigInteger operator+(const BigInteger& left, const BigInteger& right);
    friend BigInteger operator-(const BigInteger& left, const BigInteger& right);
    friend BigInteger operator*(const BigInteger& left, const BigInteger& right);
    friend BigInteger operator/(const BigInteger& left, const BigInteger& right);
    friend BigInteger operator%(const BigInteger& left, const BigInteger& right);
    BigInteger operator-() const { return BigInteger() - *this; }
    BigInteger& operator+=(const BigInteger& other) { return *this = *this + other; }
    BigInteger& operator-=(const BigInteger& other) { return *this = *this - other; }
    BigInteger& operator*=(const BigInteger& other) { return *this = *this * other; }
    BigInteger& operator/=(const BigInteger& other) { return *this = *this / other; }

    friend std::strong_ordering operator<=>(const BigInteger& left, const BigInteger& right);
    friend bool operator==(const BigInteger& left, const BigInteger& right) {
        return (left <=> right) == 0;
    }

private:
    struct Large;

    static BigInteger FromUnsigned(std::uint64_t value);
    static BigInteger Narrow(Large value);
    Large Widen() const;

    // _large is set exactly when the value does not fit _small.
    std::int64_t _small = 0;
    std::shared_ptr<const Large> _large;
};

} // namespace engine
