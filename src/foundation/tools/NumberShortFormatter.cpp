#include "foundation/tools/NumberShortFormatter.h"

#include "engine/values/NumberText.h"

#include <fmt/core.h>

#include <algorithm>

namespace ZORTool::Utilities {

using engine::BigInteger;
using engine::Decimal;

namespace {

constexpr int StepFactor = 1000;
constexpr std::size_t LastStep = NumberShortFormatter::Suffixes.size() - 1;
constexpr char DecimalMark = ',';

// Which suffix an amount takes, and what that suffix stands for.
template <class Number>
struct Magnitude {
    explicit Magnitude(const Number& amount) {
        while (step < LastStep && amount >= divisor * StepFactor) {
            divisor *= StepFactor;
            ++step;
        }
    }

    Number divisor = 1;
    std::size_t step = 0;
};

// What an "F" number format makes of the value, rounded half away from zero, with our mark. A
// counter shows one at every tap, so it is worked out here without reading a format.
std::string Fixed(Decimal value, int decimals) {
    decimals = std::max(decimals, 0);
    const Decimal rounded = value.Abs().Round(decimals, engine::Midpoint::AwayFromZero);
    std::string text = rounded.ToString();
    std::size_t point = text.find('.');
    if (point != std::string::npos) {
        text[point] = DecimalMark;
    } else {
        point = text.size();
        text += DecimalMark;
    }
    // A value with fewer places than asked for is padded, and none asked for leaves no mark.
    text.resize(decimals > 0 ? point + 1 + static_cast<std::size_t>(decimals) : point, '0');
    return value < 0 && rounded != Decimal() ? "-" + text : text;
}

std::string WithoutTrailingZeros(std::string number) {
    if (number.find(DecimalMark) == std::string::npos) {
        return number;
    }
    number.erase(number.find_last_not_of('0') + 1);
    if (number.ends_with(DecimalMark)) {
        number.pop_back();
    }
    return number;
}

std::string Compose(int sign, std::string_view number, std::size_t step) {
    std::string text(sign < 0 ? "-" : "");
    text += number;
    text += NumberShortFormatter::Suffixes[step];
    return text;
}

} // namespace

std::string NumberShortFormatter::Format(const BigInteger& value, int decimals) {
    decimals = std::max(decimals, 0);
    const BigInteger amount = value.Abs();
    const Magnitude magnitude(amount);
    if (magnitude.step == 0) {
        // A whole number without a suffix has no places to show.
        return Compose(value.Sign(), amount.ToString(), 0);
    }
    const BigInteger unit = BigInteger::Pow(10, decimals);
    const BigInteger scaled = amount * unit / magnitude.divisor;
    const std::string number = fmt::format("{}{}{:0>{}}", (scaled / unit).ToString(), DecimalMark,
                                           (scaled % unit).ToString(), decimals);
    return Compose(value.Sign(), WithoutTrailingZeros(number), magnitude.step);
}

std::string NumberShortFormatter::Format(std::string_view value, int decimals) {
    return Format(BigInteger::Parse(value), decimals);
}

std::string NumberShortFormatter::Format(Decimal value, int decimals) {
    if (value >= StepFactor) {
        return Format(value.ToBigInteger(), decimals);
    }
    if (decimals <= 0 || value == value.Truncate()) {
        return Fixed(value, 0);
    }
    const Decimal unit(BigInteger::Pow(10, decimals));
    return WithoutTrailingZeros(Fixed((value * unit).Ceiling() / unit, decimals));
}

std::string NumberShortFormatter::FormatFixed(Decimal value, int decimals) {
    const Magnitude magnitude(value.Abs());
    const Decimal amount = value.Abs();
    // Most amounts take no suffix, and dividing by one only costs time.
    const Decimal number = magnitude.step == 0 ? amount : amount / magnitude.divisor;
    return Compose(value.Sign(), Fixed(number, decimals), magnitude.step);
}

std::string NumberShortFormatter::FormatRounded(Decimal value, int decimals) {
    const auto round = [decimals](Decimal number) {
        return number.Round(std::max(decimals, 0), engine::Midpoint::AwayFromZero);
    };
    Magnitude magnitude(value.Abs());
    Decimal number = round(value.Abs() / magnitude.divisor);
    if (number >= StepFactor && magnitude.step < LastStep) {
        number = round(number / StepFactor);
        ++magnitude.step;
    }
    return Compose(value.Sign(), WithoutTrailingZeros(Fixed(number, decimals)), magnitude.step);
}

} // namespace ZORTool::Utilities
