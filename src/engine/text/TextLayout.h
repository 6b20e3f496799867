#pragma once

#include "engine/values/Color.h"
#include "engine/values/Rect.h"
#include "engine/values/Vec2.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class FontFace;
class ShapedText;

enum class TextAlignment {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight
};

// What becomes of text that does not fit its rectangle. The first line is never dropped.
enum class TextOverflow { Overflow, Truncate, Ellipsis };

// How a text is set.
struct TextFormat {
    float fontSize = 36;
    // When on, the size is the largest of this range at which the text fits.
    bool autoSize = false;
    float minFontSize = 18;
    float maxFontSize = 72;
    TextAlignment alignment = TextAlignment::Center;
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Overflow;
    // A factor on the distance from one line to the next.
    float lineSpacing = 1;

    bool operator==(const TextFormat&) const = default;
};

// Where the lines, characters and glyphs of a text are, in the space of its rectangle.
// Characters are counted as a reader would, without the tags.
struct TextLayout {
    struct Line {
        int firstCharacter = 0;
        int characterCount = 0;
        // The last that is no white space, or -1.
        int lastVisibleCharacter = -1;
        float left = 0;
        float width = 0;
        // Heights of the line's top, its baseline and its bottom.
        float ascender = 0;
        float baseline = 0;
        float descender = 0;
    };

    struct Character {
        // Where it begins in the text without its tags.
        std::size_t byteOffset = 0;
        int line = 0;
        // The pen's x before and after it.
        float left = 0;
        float right = 0;
    };

    struct Glyph {
        const FontFace* face = nullptr;
        std::uint32_t id = 0;
        Vec2 position;
        float size = 0;
        float weight = 0;
        std::optional<Color> color;
        int character = 0;
    };

    // `ellipsis` is the shaped mark that ends a text cut short.
    static TextLayout Arrange(const ShapedText& text, const ShapedText& ellipsis,
                              const TextFormat& format, const Rect& rect);
    // The room that all of the text takes when wrapped to a width; none for an empty text. An
    // auto-sized text is measured at its largest size.
    static Vec2 Measure(const ShapedText& text, const TextFormat& format, float maxWidth);

    // Even an empty text has one line, where a caret would stand.
    std::vector<Line> lines;
    std::vector<Character> characters;
    std::vector<Glyph> glyphs;
    // The size that was used, which auto-sizing chooses.
    float fontSize = 0;
    // Around all lines.
    Rect bounds;
    bool isTruncated = false;
};

} // namespace engine
