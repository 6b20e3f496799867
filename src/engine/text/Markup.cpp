/*
 * Turns a string with angle-bracket tags into plain text and spans of style. A reader walks the
 * markup once from the left. A tag that it accepts changes the open colours, the open sizes, the
 * bold depth or the literal flag, and a new span then records what these add up to. Whatever it
 * does not accept is copied character by character, so nothing is an error. Span offsets count
 * bytes of the text without its tags.
 */
#include "engine/text/Markup.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

namespace engine {

namespace {

// Counts both brackets. A '<' with no '>' within this reach is text, which also keeps the search
// short in a text full of '<'.
constexpr std::size_t LongestTag = 32;
constexpr float LargestSize = 1000;

constexpr std::pair<std::string_view, std::string_view> NamedColors[] = {
    {"black", "#000"}, {"white", "#fff"},  {"red", "#f00"},       {"green", "#0f0"},
    {"blue", "#00f"},  {"yellow", "#ff0"}, {"orange", "#ff8000"}, {"purple", "#a020f0"},
};

std::string LowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') {
            letter = static_cast<char>(letter - 'A' + 'a');
        }
    }
    return lower;
}

// A name is swapped for its hex form and then read like any other. Names match in lower case only,
// which the reader sees to.
std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, hex] : NamedColors) {
        if (value == name) {
            value = hex;
        }
    }
    if (!value.starts_with('#')) {
        return std::nullopt;
    }
    value.remove_prefix(1);
    // Up to four digits are one per channel, more are two: "f80" and "ff8000" both give three
    // channels. Five digits count as two per channel, match neither 6 nor 8, and are refused.
    const std::size_t digits = value.size() <= 4 ? 1 : 2;
    if (value.size() != 3 * digits && value.size() != 4 * digits) {
        return std::nullopt;
    }
    float channels[] = {1, 1, 1, 1};
    for (std::size_t i = 0; i * digits < value.size(); ++i) {
        const char* first = value.data() + i * digits;
        std::uint8_t level = 0;
        // Reading stops at the first character that is no hex digit, so a channel counts only if
        // all its digits were used.
        if (std::from_chars(first, first + digits, level, 16).ptr != first + digits) {
            return std::nullopt;
        }
        // Dividing by 15 makes a single digit equal to its double: 8/15 is the same as 0x88,
        // 136/255. Alpha stays 1 when only three channels are given.
        channels[i] = static_cast<float>(level) / (digits == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// "40" becomes {0, 40}, "+4" becomes {1, 4} and "80%" becomes {0.8, 0}.
struct Size {
    float factor = 1;
    float offset = 0;
};

std::optional<Size> ParseSize(std::string_view value) {
    const bool isRelative = value.starts_with('+') || value.starts_with('-');
    // std::from_chars reads a minus sign but not a plus.
    if (value.starts_with('+')) {
        value.remove_prefix(1);
    }
    float number = 0;
    const auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // Written as a negation so that "nan", which from_chars accepts, is refused too.
    if (error != std::errc() || !(std::abs(number) <= LargestSize)) {
        return std::nullopt;
    }
    const std::string_view unit = value.substr(static_cast<std::size_t>(rest - value.data()));
    if (unit == "%") {
        return Size{.factor = number / 100};
    }
    if (!unit.empty()) {
        return std::nullopt;
    }
    return Size{.factor = isRelative ? 1.0f : 0.0f, .offset = number};
}

// Reads markup from left to right, keeping the tags that are open.
class MarkupReader {
public:
    StyledText Read(std::string_view markup) {
        while (!markup.empty()) {
            const std::size_t end =
                markup.front() == '<' ? markup.substr(0, LongestTag).find('>') : markup.npos;
            // A refused tag gives up only its '<', and reading goes on right behind it: in "<<b>"
            // the first bracket is text and "<b>" still works. The lowered copy lives only for
            // this call, so Apply must not keep views into it.
            if (end != markup.npos && Apply(LowerAscii(markup.substr(1, end - 1)))) {
                markup.remove_prefix(end + 1);
                BeginSpan();
            } else {
                _result.text += markup.front();
                markup.remove_prefix(1);
            }
        }
        return std::move(_result);
    }

private:
    // False when it is no tag after all.
    bool Apply(std::string_view tag) {
        // Until "/noparse" comes, every other tag is text.
        if (_isLiteral) {
            _isLiteral = tag != "/noparse";
            return !_isLiteral;
        }
        if (tag.starts_with("color=")) {
            return Open(_colors, ParseColor(ValueOf(tag)));
        }
        if (tag.starts_with("size=")) {
            return Open(_sizes, ParseSize(ValueOf(tag)));
        }
        if (tag == "/color") {
            // A closing tag with nothing open is still a tag: it vanishes from the text and
            // changes nothing.
            Close(_colors);
        } else if (tag == "/size") {
            Close(_sizes);
        } else if (tag == "b") {
            ++_boldDepth;
        } else if (tag == "/b") {
            _boldDepth = std::max(0, _boldDepth - 1);
        } else if (tag == "br") {
            _result.text += '\n';
        } else if (tag == "noparse") {
            _isLiteral = true;
        } else {
            return false;
        }
        return true;
    }

    static std::string_view ValueOf(std::string_view tag) {
        const std::string_view value = tag.substr(tag.find('=') + 1);
        const bool isQuoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
        return isQuoted ? value.substr(1, value.size() - 2) : value;
    }

    // A value that could not be read leaves the stack alone and returns false, so the whole tag
    // shows as text.
    template <typename T>
    static bool Open(std::vector<T>& open, const std::optional<T>& value) {
        if (value) {
            open.push_back(*value);
        }
        return value.has_value();
    }

    template <typename T>
    static void Close(std::vector<T>& open) {
        if (!open.empty()) {
            open.pop_back();
        }
    }

    // Only the innermost colour and size count; they do not combine. An 80% inside a size of 40 is
    // 80% of the text's own size, not 32.
    void BeginSpan() {
        TextStyle style;
        style.isBold = _boldDepth > 0;
        if (!_colors.empty()) {
            style.color = _colors.back();
        }
        if (!_sizes.empty()) {
            style.sizeFactor = _sizes.back().factor;
            style.sizeOffset = _sizes.back().offset;
        }
        // Tags with no text between them would leave an empty span, so the newer replaces it and
        // offsets keep rising. The reader starts with a span at 0, so back() has one to look at.
        if (_result.spans.back().begin == _result.text.size()) {
            _result.spans.pop_back();
        }
        _result.spans.push_back({_result.text.size(), style});
    }

    StyledText _result = StyledText::Plain("");
    std::vector<Color> _colors;
    std::vector<Size> _sizes;
    int _boldDepth = 0;
    bool _isLiteral = false;
};

} // namespace

float TextStyle::SizeFor(float fontSize) const {
    // An offset may exceed the size: 20 with -30 gives 0, not -10.
    return std::max(0.0f, fontSize * sizeFactor + sizeOffset);
}

StyledText StyledText::Plain(std::string_view text) {
    return {std::string(text), {Span{}}};
}

StyledText StyledText::Parse(std::string_view markup) {
    return MarkupReader().Read(markup);
}

} // namespace engine
