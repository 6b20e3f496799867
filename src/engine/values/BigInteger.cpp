#include "engine/values/BigInteger.h"

#include "engine/values/FormatError.h"
#include "engine/values/Text.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <charconv>
#include <cmath>

namespace engine {

using Unbounded = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>,
                                                boost::multiprecision::et_off>;

struct BigInteger::Large {
    Unbounded value;
};

namespace {

constexpr std::size_t DigitsThatAlwaysFit = 18;

void RequireDivisor(const BigInteger& divisor) {
    if (divisor.IsZero()) {
        throw std::domain_error("Attempted to divide by zero.");
    }
}

} // namespace

BigInteger BigInteger::FromUnsigned(std::uint64_t value) {
    return Narrow({Unbounded(value)});
}

BigInteger BigInteger::Narrow(Large large) {
    BigInteger result;
    if (large.value >= INT64_MIN && large.value <= INT64_MAX) {
        result._small = large.value.convert_to<std::int64_t>();
    } else {
        result._large = std::make_shared<const Large>(std::move(large));
    }
    return result;
}

BigInteger::Large BigInteger::Widen() const {
    return _large ? *_large : Large{Unbounded(_small)};
}

BigInteger BigInteger::FromDouble(double value) {
    if (!std::isfinite(value)) {
        throw std::overflow_error("An infinity or NaN is not a whole number.");
    }
    return Narrow({Unbounded(std::trunc(value))});
}

BigInteger BigInteger::Parse(std::string_view text) {
    if (std::optional<BigInteger> value = TryParse(text)) {
        return *value;
    }
    throw FormatError("'" + std::string(text) + "' is not a whole number.");
}

std::optional<BigInteger> BigInteger::TryParse(std::string_view text) {
    text = Trim(text);
    const bool isNegative = text.starts_with('-');
    if (isNegative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }

    BigInteger value;
    while (!text.empty()) {
        const std::string_view digits = text.substr(0, DigitsThatAlwaysFit);
        std::int64_t group = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), group);
        value = value * Pow(10, static_cast<int>(digits.size())) + group;
        text.remove_prefix(digits.size());
    }
    return isNegative ? -value : value;
}

BigInteger BigInteger::Pow(const BigInteger& base, int exponent) {
    if (exponent < 0) {
        throw std::domain_error("The exponent of a whole number must not be negative.");
    }
    if (exponent == 0) {
        return 1;
    }
    const BigInteger root = Pow(base, exponent / 2);
    return exponent % 2 == 0 ? root * root : root * root * base;
}

BigInteger BigInteger::Abs() const {
    return Sign() < 0 ? -*this : *this;
}

int BigInteger::Sign() const {
    return _large ? _large->value.sign() : (_small > 0) - (_small < 0);
}

std::string BigInteger::ToString() const {
    return _large ? _large->value.str() : std::to_string(_small);
}

double BigInteger::ToDouble() const {
    return _large ? _large->value.convert_to<double>() : static_cast<double>(_small);
}

std::int64_t BigInteger::ToInt64() const {
    if (_large) {
        throw std::overflow_error(ToString() + " does not fit a 64-bit integer.");
    }
    return _small;
}

std::optional<std::int64_t> BigInteger::TryToInt64() const {
    return _large ? std::nullopt : std::optional(_small);
}

BigInteger operator+(const BigInteger& left, const BigInteger& right) {
    std::int64_t sum = 0;
    if (!left._large && !right._large && !__builtin_add_overflow(left._small, right._small, &sum)) {
        return sum;
    }
    return BigInteger::Narrow({left.Widen().value + right.Widen().value});
}

BigInteger operator-(const BigInteger& left, const BigInteger& right) {
    std::int64_t difference = 0;
    if (!left._large && !right._large &&
        !__builtin_sub_overflow(left._small, right._small, &difference)) {
        return difference;
    }
    return BigInteger::Narrow({left.Widen().value - right.Widen().value});
}

BigInteger operator*(const BigInteger& left, const BigInteger& right) {
    std::int64_t product = 0;
    if (!left._large && !right._large &&
        !__builtin_mul_overflow(left._small, right._small, &product)) {
        return product;
    }
    return BigInteger::Narrow({left.Widen().value * right.Widen().value});
}

BigInteger operator/(const BigInteger& left, const BigInteger& right) {
    RequireDivisor(right);
    if (!left._large && !right._large && right._small != -1) {
        return left._small / right._small;
    }
    return BigInteger::Narrow({left.Widen().value / right.Widen().value});
}

BigInteger operator%(const BigInteger& left, const BigInteger& right) {
    return left - left / right * right;
}

std::strong_ordering operator<=>(const BigInteger& left, const BigInteger& right) {
    if (!left._large && !right._large) {
        return left._small <=> right._small;
    }
    return left.Widen().value.compare(right.Widen().value) <=> 0;
}

} // namespace engine
