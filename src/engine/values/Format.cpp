/*
 * Fills numbered items such as {0,8:format} in a pattern with arguments. FormatList copies plain
 * text and hands what stands between braces to FillItem, which picks the argument, has it write
 * itself and pads the result. A malformed pattern or a missing argument throws FormatError through
 * Refuse.
 */
#include "engine/values/Format.h"

#include <fmt/format.h>

#include <cstdlib>

namespace engine {

namespace {

constexpr int MaxWidth = 1000;

[[noreturn]] void Refuse(std::string_view pattern, std::string_view reason) {
    throw FormatError(fmt::format("The format \"{}\" {}.", pattern, reason));
}

// `item` is what stands between the braces: index[,width][:format].
std::string FillItem(std::string_view pattern, std::string_view item,
                     std::span<const FormatArgument> arguments) {
    // The colon is found first, so a comma after it belongs to the format, as in {0:#,##0}.
    const std::size_t colon = item.find(':');
    const std::string_view head = item.substr(0, colon);
    const std::size_t comma = head.find(',');
    const std::optional<int> index = TryParseInt(head.substr(0, comma));
    const std::optional<int> width =
        comma == std::string_view::npos ? 0 : TryParseInt(head.substr(comma + 1));
    // The first character must be a digit, which rules out a sign or blank and keeps the index
    // from being negative.
    if (!index || !IsDigit(static_cast<unsigned char>(item.front())) || !width ||
        *width < -MaxWidth || *width > MaxWidth) {
        Refuse(pattern, "has a malformed item");
    }
    if (static_cast<std::size_t>(*index) >= arguments.size()) {
        Refuse(pattern, fmt::format("has no argument for {{{}}}", *index));
    }

    const std::string_view format = colon == std::string_view::npos ? "" : item.substr(colon + 1);
    const std::string text = arguments[static_cast<std::size_t>(*index)].ToString(format);
    // Width counts UTF-16 units, not bytes. A text longer than the width is kept whole.
    const int missing = std::abs(*width) - static_cast<int>(Utf16Length(text));
    const std::string padding(static_cast<std::size_t>(std::max(missing, 0)), ' ');
    // A positive width aligns right and a negative one left: "abc" at 5 is "  abc", at -5 "abc  ".
    return *width < 0 ? text + padding : padding + text;
}

} // namespace

std::string FormatArgument::ToString(std::string_view format) const {
    return std::visit(
        [format]<class Value>(const Value& value) -> std::string {
            if constexpr (std::same_as<Value, std::string>) {
                // Text ignores its format.
                return value;
            } else if constexpr (std::same_as<Value, DateTime>) {
                return format.empty() ? value.ToString() : value.ToString(format);
            } else {
                return FormatNumber(value, format);
            }
        },
        _value);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char letter = pattern[at];
        if (letter != '{' && letter != '}') {
            text += letter;
            continue;
        }
        // A doubled brace stands for one, so "{{{0}}}" puts braces around the argument. At the end
        // of the pattern the rest is empty and does not match.
        if (pattern.substr(at + 1).starts_with(letter)) {
            text += letter;
            ++at;
            continue;
        }
        // The item ends at the first closing brace, so a format cannot contain one.
        const std::size_t close = pattern.find('}', at);
        if (letter == '}' || close == std::string_view::npos) {
            Refuse(pattern, "has an unmatched brace");
        }
        text += FillItem(pattern, pattern.substr(at + 1, close - at - 1), arguments);
        at = close;
    }
    return text;
}

} // namespace engine
