/*
 * Handles UTF-8 text by code point, with ICU supplying the character data. Nearly everything rests
 * on one decoder and one encoder: the decoder moves an offset forward and turns malformed bytes
 * into U+FFFD, and the encoder does the same for values that are no valid code point. Case is
 * compared one code point at a time, without regard to language. Functions that return a view
 * point into the caller's text, which must stay alive. Splitting into graphemes uses a break
 * iterator that is kept for each thread.
 */
#include "engine/values/Text.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>

#include <memory>
#include <stdexcept>

namespace engine {

namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;
constexpr std::size_t NotFound = std::string_view::npos;

UChar32 ToIcu(char32_t codePoint) {
    return static_cast<UChar32>(codePoint);
}

// Maps one code point to one, so "ß" stays as it is in upper case. The byte length may still
// change, which makes the reserved size only an estimate.
std::string MapCodePoints(std::string_view text, UChar32 (*map)(UChar32)) {
    std::string mapped;
    mapped.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        AppendCodePoint(mapped, static_cast<char32_t>(map(ToIcu(NextCodePoint(text, offset)))));
    }
    return mapped;
}

// The bytes at the start of `text` that spell `start` in any case, or NotFound.
std::size_t MatchIgnoringCase(std::string_view text, std::string_view start) {
    std::size_t matched = 0;
    for (std::size_t offset = 0; offset < start.size();) {
        // `matched` counts bytes of `text`, which can differ from the length of `start`: the long
        // s, U+017F, takes two bytes and matches "s", giving 2.
        if (matched == text.size() || u_toupper(ToIcu(NextCodePoint(text, matched))) !=
                                          u_toupper(ToIcu(NextCodePoint(start, offset)))) {
            return NotFound;
        }
    }
    return matched;
}

// An iterator holds the text it was last given, so threads cannot share one. Later calls on the
// same thread return the same object, and each use must set its own text first.
icu::BreakIterator& CharacterBreaks() {
    thread_local const auto Breaks = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> breaks(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status)) {
            throw std::runtime_error(std::string("No Unicode break rules: ") + u_errorName(status));
        }
        return breaks;
    }();
    return *Breaks;
}

} // namespace

std::string_view Trim(std::string_view text) {
    return TrimEnd(TrimStart(text));
}

std::string_view TrimStart(std::string_view text) {
    while (!text.empty()) {
        std::size_t size = 0;
        if (!IsWhiteSpace(NextCodePoint(text, size))) {
            break;
        }
        text.remove_prefix(size);
    }
    return text;
}

std::string_view TrimEnd(std::string_view text) {
    while (!text.empty()) {
        std::size_t last = text.size() - 1;
        // Steps back over trailing bytes to where the last code point begins.
        while (last > 0 && U8_IS_TRAIL(text[last])) {
            --last;
        }
        std::size_t end = last;
        // Decoding must reach the very end. If stray bytes follow a blank, it stops short of them
        // and they are kept.
        if (!IsWhiteSpace(NextCodePoint(text, end)) || end != text.size()) {
            break;
        }
        text = text.substr(0, last);
    }
    return text;
}

bool IsBlank(std::string_view text) {
    return TrimStart(text).empty();
}

std::string ToLower(std::string_view text) {
    return MapCodePoints(text, u_tolower);
}

std::string ToUpper(std::string_view text) {
    return MapCodePoints(text, u_toupper);
}

bool Equals(std::string_view left, std::string_view right, Case letterCase) {
    return letterCase == Case::Exact ? left == right : EqualsIgnoreCase(left, right);
}

bool EqualsIgnoreCase(std::string_view left, std::string_view right) {
    // A match uses up all of `right`, so the texts are equal when it also used up all of `left`.
    // `NotFound` equals no real length.
    return MatchIgnoringCase(left, right) == left.size();
}

bool StartsWith(std::string_view text, std::string_view start, Case letterCase) {
    return letterCase == Case::Exact ? text.starts_with(start)
                                     : MatchIgnoringCase(text, start) != NotFound;
}

bool Contains(std::string_view text, std::string_view part, Case letterCase) {
    return IndexOf(text, part, letterCase) != NotFound;
}

std::size_t IndexOf(std::string_view text, std::string_view part, Case letterCase) {
    if (letterCase == Case::Exact || part.empty()) {
        return text.find(part);
    }
    // Steps by whole code points, so that a match cannot begin in the middle of one. The result is
    // still a byte offset.
    for (std::size_t offset = 0; offset < text.size(); NextCodePoint(text, offset)) {
        if (MatchIgnoringCase(text.substr(offset), part) != NotFound) {
            return offset;
        }
    }
    return NotFound;
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyParts emptyParts) {
    // The view refers to the parameter itself, which is sound because the parts are copied into
    // strings before this returns.
    return Split(text, std::string_view(&separator, 1), emptyParts);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               EmptyParts emptyParts) {
    std::vector<std::string> parts;
    while (true) {
        // An empty separator would be found at 0 for ever without using up any text, so it gives
        // the whole text as one part.
        const std::size_t end = separator.empty() ? NotFound : text.find(separator);
        const std::string_view part = text.substr(0, end);
        // When empty parts are kept, "a,,b" gives three parts, and an empty text gives one empty
        // part.
        if (!part.empty() || emptyParts == EmptyParts::Keep) {
            parts.emplace_back(part);
        }
        if (end == NotFound) {
            return parts;
        }
        text.remove_prefix(end + separator.size());
    }
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (const std::string& part : parts) {
        // Compares addresses, not contents, so that a later part equal to the first still gets its
        // separator.
        if (&part != &parts.front()) {
            text += separator;
        }
        text += part;
    }
    return text;
}

// An empty `from` changes nothing, since the split then finds no place to cut.
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

// The offset must lie before the end. It moves on by at least one byte even for malformed input,
// which the loops here need in order to finish.
char32_t NextCodePoint(std::string_view text, std::size_t& offset) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    UChar32 codePoint = 0;
    U8_NEXT_OR_FFFD(bytes, offset, text.size(), codePoint);
    return static_cast<char32_t>(codePoint);
}

void AppendCodePoint(std::string& text, char32_t codePoint) {
    // The ICU macro below checks nothing, so surrogates and values above U+10FFFF are replaced
    // first.
    if (codePoint > UCHAR_MAX_VALUE || U_IS_SURROGATE(codePoint)) {
        codePoint = ReplacementCharacter;
    }
    char bytes[U8_MAX_LENGTH];
    std::size_t size = 0;
    U8_APPEND_UNSAFE(bytes, size, codePoint);
    text.append(bytes, size);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codePoints;
    for (std::size_t offset = 0; offset < text.size();) {
        codePoints += NextCodePoint(text, offset);
    }
    return codePoints;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) {
        AppendCodePoint(text, codePoint);
    }
    return text;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t codePoint : DecodeUtf8(text)) {
        if (U16_LENGTH(codePoint) == 1) {
            units += static_cast<char16_t>(codePoint);
        } else {
            // Code points above U+FFFF take two units: U+1F600 becomes D83D DE00.
            units += {U16_LEAD(codePoint), U16_TRAIL(codePoint)};
        }
    }
    return units;
}

std::string FromUtf16(std::u16string_view units) {
    std::string text;
    for (std::size_t offset = 0; offset < units.size();) {
        UChar32 codePoint = 0;
        // An unpaired surrogate comes out as itself, and `AppendCodePoint` then writes U+FFFD for
        // it.
        U16_NEXT(units, offset, units.size(), codePoint);
        AppendCodePoint(text, static_cast<char32_t>(codePoint));
    }
    return text;
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t length = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        length += U16_LENGTH(NextCodePoint(text, offset));
    }
    return length;
}

std::string_view Utf16Prefix(std::string_view text, std::size_t maxUnits) {
    std::size_t units = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        units += U16_LENGTH(NextCodePoint(text, offset));
        // The code point that goes over the limit is left out whole: "a" followed by U+1F600 needs
        // three units, so a limit of 2 gives just "a".
        if (units > maxUnits) {
            return text.substr(0, start);
        }
    }
    return text;
}

std::vector<std::string> Graphemes(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUTextPointer source(
        utext_openUTF8(nullptr, text.data(), static_cast<std::int64_t>(text.size()), &status));
    icu::BreakIterator& breaks = CharacterBreaks();
    // The iterator reads through `source`, so its positions are byte offsets into `text`.
    breaks.setText(source.getAlias(), status);

    std::vector<std::string> graphemes;
    int start = breaks.first();
    // Each break ends one grapheme and starts the next, so a letter and its combining accent stay
    // together. An empty text has no second break and gives an empty list.
    for (int end = breaks.next(); end != icu::BreakIterator::DONE; end = breaks.next()) {
        graphemes.emplace_back(text.begin() + start, text.begin() + end);
        start = end;
    }
    return graphemes;
}

bool IsWhiteSpace(char32_t codePoint) {
    // Goes by the Unicode White_Space property, which includes the no-break space.
    return u_isUWhiteSpace(ToIcu(codePoint));
}

bool IsLetter(char32_t codePoint) {
    return u_isalpha(ToIcu(codePoint));
}

bool IsDigit(char32_t codePoint) {
    // Accepts decimal digits of every script, such as the Arabic-Indic U+0663, and not just 0 to
    // 9.
    return u_isdigit(ToIcu(codePoint));
}

bool IsLetterOrDigit(char32_t codePoint) {
    return IsLetter(codePoint) || IsDigit(codePoint);
}

bool IsControl(char32_t codePoint) {
    // Format characters such as the zero-width joiner are of another category and do not count.
    return u_charType(ToIcu(codePoint)) == U_CONTROL_CHAR;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view Mark = "\xEF\xBB\xBF";
    return text.starts_with(Mark) ? text.substr(Mark.size()) : text;
}

} // namespace engine
