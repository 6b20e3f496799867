/*
 * Cuts a styled text into characters and shapes them into glyphs. Split comes first and gives each
 * character its style, face and break flags; ShapeRun then takes each stretch with one face and
 * hands every glyph to the character it came from. The glyphs lie in one shared list, in which a
 * character holds a first index and a count. Advances are in ems, so font sizes play no part here.
 */
#include "engine/text/ShapedText.h"

#include "engine/values/Text.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>

namespace engine {

namespace {

// A share of the font size: at size 40 it is 1.2 units.
constexpr float BoldWeight = 0.03f;

// Finds one kind of boundary in UTF-8 text. Making one is slow, so each is kept.
class Boundaries {
public:
    Boundaries(UBreakIteratorType type, const char* locale) {
        UErrorCode status = U_ZERO_ERROR;
        _iterator.adoptInstead(ubrk_open(type, locale, nullptr, 0, &status));
    }

    // For every byte offset up to the text's length, whether a boundary is there.
    std::vector<bool> In(std::string_view text) {
        UErrorCode status = U_ZERO_ERROR;
        const icu::LocalUTextPointer source(
            utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status));
        ubrk_setUText(_iterator.getAlias(), source.getAlias(), &status);
        // One more than the bytes, as the end is a boundary too: "ab" has 0, 1 and 2. Over UTF-8,
        // ICU's offsets are bytes.
        std::vector<bool> found(text.size() + 1);
        for (int32_t offset = ubrk_first(_iterator.getAlias()); offset != UBRK_DONE;
             offset = ubrk_next(_iterator.getAlias())) {
            found[static_cast<std::size_t>(offset)] = true;
        }
        return found;
    }

private:
    icu::LocalUBreakIteratorPointer _iterator;
};

bool IsHangul(char32_t codePoint) {
    return ublock_getCode(static_cast<UChar32>(codePoint)) == UBLOCK_HANGUL_SYLLABLES;
}

// Korean is written with spaces, and reads better when only they break a line.
bool IsInsideKoreanWord(char32_t before, char32_t after) {
    // One Hangul side is enough, so a syllable followed by a digit stays together. At the start of
    // a text `before` is 0, which is not alphanumeric.
    return (IsHangul(before) || IsHangul(after)) && u_isalnum(static_cast<UChar32>(before)) &&
           u_isalnum(static_cast<UChar32>(after));
}

} // namespace

ShapedText::ShapedText(const StyledText& styled, const Font& font) {
    if (styled.text.empty()) {
        return;
    }
    Split(styled, font);
    std::size_t runStart = 0;
    // Goes one past the last character to close the final run, and tests for that before reading
    // the face. A new colour or size does not end a run.
    for (std::size_t i = 1; i <= _characters.size(); ++i) {
        if (i == _characters.size() || _characters[i].face != _characters[runStart].face) {
            ShapeRun(styled.text, runStart, i);
            runStart = i;
        }
    }
}

std::span<const FontFace::ShapedGlyph> ShapedText::GlyphsOf(const Character& character) const {
    return std::span(_glyphs).subspan(character.firstGlyph, character.glyphCount);
}

void ShapedText::Split(const StyledText& styled, const Font& font) {
    // Both iterators are shared by all texts and moved by In, so two threads must not shape at
    // once.
    static Boundaries characterBoundaries(UBRK_CHARACTER, "");
    static Boundaries lineBoundaries(UBRK_LINE, "en@lb=strict");
    const std::string_view text = styled.text;
    const std::vector<bool> startsCharacter = characterBoundaries.In(text);
    const std::vector<bool> mayStartLine = lineBoundaries.In(text);

    std::size_t span = 0;
    char32_t previous = 0;
    // `begin` takes the old end while `end` moves one byte on. The inner loop stops at the text's
    // length at the latest, since that is a boundary.
    for (std::size_t begin = 0, end = 1; begin < text.size(); begin = end++) {
        while (!startsCharacter[end]) {
            ++end;
        }
        // The style at a character's first byte holds for all of it; a tag inside a character
        // counts from the next one.
        while (span + 1 < styled.spans.size() && styled.spans[span + 1].begin <= begin) {
            ++span;
        }
        const std::u32string codePoints = DecodeUtf8(text.substr(begin, end - begin));
        const char32_t first = codePoints.front();
        const TextStyle& style = styled.spans[span].style;
        const Font::Face& face = font.FaceFor(codePoints);
        // The first code point decides for the whole character. "\r\n" is a single character, so
        // it ends one line, not two.
        _characters.push_back({
            .byteOffset = begin,
            .style = style,
            .face = face.typeface.get(),
            .weight = face.weight + (style.isBold ? BoldWeight : 0),
            .isSpace = u_isWhitespace(static_cast<UChar32>(first)) != 0,
            .endsLine = first == U'\n' || first == U'\r',
            .mayStartLine = mayStartLine[begin] && !IsInsideKoreanWord(previous, first),
        });
        previous = first;
    }
}

void ShapedText::ShapeRun(std::string_view text, std::size_t first, std::size_t end) {
    const std::size_t endOffset =
        end < _characters.size() ? _characters[end].byteOffset : text.size();
    const FontFace& face = *_characters[first].face;
    std::size_t owner = first;
    for (FontFace::ShapedGlyph glyph : face.Shape(text, _characters[first].byteOffset, endOffset)) {
        // The owner only moves forward, so this counts on byte offsets that never fall. A ligature
        // of "fi" goes to the 'f', and the 'i' keeps no glyph and no advance.
        while (owner + 1 < end && _characters[owner + 1].byteOffset <= glyph.byteOffset) {
            ++owner;
        }
        Character& character = _characters[owner];
        // A line end draws nothing and takes no width.
        if (character.endsLine) {
            continue;
        }
        // Later glyphs of the same character follow directly, which lets GlyphsOf return them as
        // one stretch.
        if (character.glyphCount++ == 0) {
            character.firstGlyph = _glyphs.size();
        }
        // Thicker strokes need more room, but a glyph without an advance, such as a combining
        // mark, must stay over its letter.
        if (glyph.advance > 0) {
            glyph.advance += character.weight;
        }
        character.advance += glyph.advance;
        _glyphs.push_back(glyph);
    }
}

} // namespace engine
