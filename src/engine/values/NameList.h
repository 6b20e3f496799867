/*
 * Sizes an array by the commas in a text, then cuts the text into that many names. The names are
 * views into the text, which must outlive them.
 */
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

// Turns the text of a macro's arguments, "a, b, c", into names while compiling.
namespace engine::detail {

constexpr std::size_t CountNames(std::string_view list) {
    return list.empty() ? 0 : 1 + static_cast<std::size_t>(std::ranges::count(list, ','));
}

template <std::size_t Count>
constexpr std::array<std::string_view, Count> SplitNames(std::string_view list) {
    std::array<std::string_view, Count> names;
    for (std::string_view& name : names) {
        // Skips what the last round left in front: after "a" in "a, b", the remaining ", b"
        // becomes "b".
        list.remove_prefix(list.find_first_not_of(", "));
        name = list.substr(0, list.find_first_of(", "));
        list.remove_prefix(name.size());
    }
    return names;
}

} // namespace engine::detail

#define ENGINE_NAME_LIST(text)                                                                     \
    ::engine::detail::SplitNames<::engine::detail::CountNames(text)>(text)
