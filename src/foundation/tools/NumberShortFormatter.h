#pragma once

#include "engine/values/BigInteger.h"
#include "engine/values/Decimal.h"

#include <array>
#include <concepts>
#include <string>
#include <string_view>

namespace ZORTool::Utilities {

// Writes large amounts briefly, as in "1,23M". The decimal mark is a comma in every language.
class NumberShortFormatter final {
public:
    static constexpr std::array<std::string_view, 10> Suffixes = {"",   "k",  "M",  "B",  "T",
                                                                  "Qa", "Qi", "Sx", "Sp", "Oc"};

    // Cuts off what does not fit, so that nobody seems richer than they are.
    static std::string Format(const engine::BigInteger& value, int decimals);
    static std::string Format(std::integral auto value, int decimals) {
        return Format(engine::BigInteger(value), decimals);
    }
    // Throws engine::FormatError when the text is not a whole number.
    static std::string Format(std::string_view value, int decimals);
    // As above from 1000 on. Less is rounded up, so that a small income never reads as 0.
    static std::string Format(engine::Decimal value, int decimals);

    // Always that many decimals.
    static std::string FormatFixed(engine::Decimal value, int decimals);
    // Rounds to the nearest, carrying into the next suffix.
    static std::string FormatRounded(engine::Decimal value, int decimals);
};

} // namespace ZORTool::Utilities

using ZORTool::Utilities::NumberShortFormatter;
