/*
 * Stateless helpers that turn a viewer's name and words into what a chat row can show: a hash to
 * pick a colour by, an initial, shortening and escaping. Names are shortened before they are
 * escaped, so that the tags which Escape adds are neither counted nor cut.
 */
#include "ui/main/chat/ChatText.h"

#include "engine/values/Text.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

constexpr std::string_view EllipsisChar = "…";
constexpr std::string_view NoParseOpen = "<noparse>";
constexpr std::string_view NoParseClose = "</noparse>";

constexpr std::uint32_t HashBasis = 0x811C9DC5;
constexpr std::uint32_t HashPrime = 16777619;

constexpr char32_t LatinEnd = 0x250;
constexpr char32_t BasicPlaneEnd = 0x10000;

} // namespace

std::uint32_t ChatText::StableHash(std::string_view value) {
    std::uint32_t hash = HashBasis;
    // Each 16-bit unit goes in whole, not byte by byte, and the product wraps at 32 bits. An empty
    // name gives HashBasis.
    for (const char16_t unit : engine::ToUtf16(value)) {
        hash = (hash ^ unit) * HashPrime;
    }
    return hash;
}

std::string ChatText::GetInitial(std::string_view name) {
    std::u32string letters = engine::DecodeUtf8(name);
    // Spaces, punctuation and whatever lies beyond the basic plane, as many emoji do, cannot be an
    // initial.
    std::erase_if(letters, [](char32_t character) {
        return character >= BasicPlaneEnd || !engine::IsLetterOrDigit(character);
    });
    if (letters.empty()) {
        return "?";
    }
    // A name such as "猫Bob" gives "B", though another letter comes first; "猫" alone gives itself.
    const auto latin =
        std::ranges::find_if(letters, [](char32_t letter) { return letter < LatinEnd; });
    const char32_t initial = latin != letters.end() ? *latin : letters.front();
    return engine::ToUpper(engine::EncodeUtf8({&initial, 1}));
}

int ChatText::CountGraphemes(std::string_view value) {
    return static_cast<int>(engine::Graphemes(value).size());
}

std::string ChatText::TruncateGraphemes(std::string_view value, int max) {
    std::vector<std::string> graphemes = engine::Graphemes(value);
    if (graphemes.empty() || std::ssize(graphemes) <= max) {
        return std::string(value);
    }
    // Leaves room for the ellipsis: a name of 15 with a `max` of 12 keeps 11. At least one
    // grapheme is kept.
    graphemes.resize(std::max(max - 1, 1));
    return engine::Join(graphemes, "").append(EllipsisChar);
}

std::string ChatText::NormalizeLineBreaks(std::string_view value) {
    // The pairs go first, or each would turn into two spaces.
    std::string text = engine::Replace(value, "\r\n", " ");
    std::ranges::replace(text, '\n', ' ');
    std::ranges::replace(text, '\r', ' ');
    return text;
}

std::string ChatText::Escape(std::string_view value) {
    // No tag can start without this character, so the value may stay as it is.
    if (value.find('<') == std::string_view::npos) {
        return std::string(value);
    }
    return fmt::format("{}{}{}", NoParseOpen, StripNoParseClose(value), NoParseClose);
}

// A closing tag inside the value would end the literal stretch early, so each is taken out, in
// whatever letter case. Every pass shortens the text, so the loop ends.
std::string ChatText::StripNoParseClose(std::string_view value) {
    std::string text(value);
    // From the start each time: taking one out may join the halves of another.
    while (true) {
        const std::size_t found = engine::IndexOf(text, NoParseClose, engine::Case::Ignore);
        if (found == std::string::npos) {
            return text;
        }
        text.erase(found, NoParseClose.size());
    }
}
