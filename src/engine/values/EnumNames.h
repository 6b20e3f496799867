#pragma once

#include "engine/values/NameList.h"
#include "engine/values/Text.h"

#include <optional>
#include <string>

// Gives an enumeration's values their names as text. It follows the enumeration in the same
// namespace (after the class, for a nested one):
//
//     enum class Side { Left, Right };
//     ENGINE_ENUM_NAMES(Side, Left, Right);
#define ENGINE_ENUM_NAMES(Enum, ...)                                                               \
    [[maybe_unused]] constexpr auto DescribeEnum(Enum) {                                           \
        using enum Enum;                                                                           \
        return std::pair(std::to_array({__VA_ARGS__}), ENGINE_NAME_LIST(#__VA_ARGS__));            \
    }                                                                                              \
    static_assert(true)

namespace engine {

template <class Enum>
concept NamedEnum = std::is_enum_v<Enum> && requires {
    DescribeEnum(Enum{});
};

// Every value, and every name, in the order described.
template <NamedEnum Enum>
inline constexpr auto EnumValues = DescribeEnum(Enum{}).first;
template <NamedEnum Enum>
inline constexpr auto EnumNames = DescribeEnum(Enum{}).second;

template <NamedEnum Enum>
constexpr bool IsDefined(Enum value) {
    return std::ranges::find(EnumValues<Enum>, value) != EnumValues<Enum>.end();
}

// A value without a name gives its number.
template <NamedEnum Enum>
std::string EnumName(Enum value) {
    for (std::size_t index = 0; index < EnumValues<Enum>.size(); ++index) {
        if (EnumValues<Enum>[index] == value) {
            return std::string(EnumNames<Enum>[index]);
        }
    }
    return std::to_string(static_cast<long long>(value));
}

namespace detail {
std::optional<int> TryParseEnumNumber(std::string_view text);
}

// Takes a name or a number, between blanks or not. Any number is taken: see IsDefined.
template <NamedEnum Enum>
std::optional<Enum> TryParseEnum(std::string_view text, Case letterCase = Case::Exact) {
    text = Trim(text);
    for (std::size_t index = 0; index < EnumNames<Enum>.size(); ++index) {
        if (Equals(EnumNames<Enum>[index], text, letterCase)) {
            return EnumValues<Enum>[index];
        }
    }
    if (const std::optional<int> number = detail::TryParseEnumNumber(text)) {
        return static_cast<Enum>(*number);
    }
    return std::nullopt;
}

} // namespace engine
