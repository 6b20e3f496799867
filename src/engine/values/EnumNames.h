#pragma once

#include "engine/values/NameList.h"
#include "engine/values/Text.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

// Declares an enumeration and gives its values their names as text, from one list. The values
// count up from 0 as in any enumeration, and a value may be given as a plain number:
//
//     ENGINE_ENUM(Side, Left, Right = 1000);
//
// Inside a class, ENGINE_NESTED_ENUM does the same.
#define ENGINE_ENUM(Enum, ...)                                                                     \
    enum class Enum { __VA_ARGS__ };                                                               \
    [[maybe_unused]] constexpr auto DescribeEnum(Enum) {                                           \
        return ENGINE_ENUMERATORS(Enum, #__VA_ARGS__);                                             \
    }                                                                                              \
    static_assert(true)

#define ENGINE_NESTED_ENUM(Enum, ...)                                                              \
    enum class Enum { __VA_ARGS__ };                                                               \
    friend constexpr auto DescribeEnum(Enum) {                                                     \
        return ENGINE_ENUMERATORS(Enum, #__VA_ARGS__);                                             \
    }                                                                                              \
    static_assert(true)

#define ENGINE_ENUMERATORS(Enum, text)                                                             \
    ::engine::detail::ReadEnumerators<Enum, ::engine::detail::CountNames(text)>(text)

// Reads the list while compiling. A value that is not a plain number, or a comma too many, stops
// the build where the names are first used.
namespace engine::detail {

constexpr std::string_view TrimSpaces(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos
               ? std::string_view{}
               : text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

constexpr long long ReadEnumeratorNumber(std::string_view text) {
    const bool isNegative = text.starts_with('-');
    text.remove_prefix(isNegative ? 1 : 0);
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
        throw std::invalid_argument("an enumeration's value must be a plain number");
    }
    long long number = 0;
    for (const char digit : text) {
        number = number * 10 + (digit - '0');
    }
    return isNegative ? -number : number;
}

template <class Enum, std::size_t Count>
constexpr auto ReadEnumerators(std::string_view list) {
    std::array<Enum, Count> values{};
    std::array<std::string_view, Count> names{};
    long long next = 0;
    for (std::size_t index = 0; index < Count; ++index) {
        const std::string_view entry = list.substr(0, list.find(','));
        list.remove_prefix(std::min(entry.size() + 1, list.size()));
        const std::size_t equals = entry.find('=');
        names[index] = TrimSpaces(entry.substr(0, equals));
        if (names[index].empty()) {
            throw std::invalid_argument("an enumeration's list has an empty entry");
        }
        if (equals != std::string_view::npos) {
            next = ReadEnumeratorNumber(TrimSpaces(entry.substr(equals + 1)));
        }
        values[index] = static_cast<Enum>(next++);
    }
    return std::pair(values, names);
}

} // namespace engine::detail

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
