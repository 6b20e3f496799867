/*
 * Breaks a shaped text into rows and places them in a rectangle, or just measures them. A
 * Paragraph holds the rows for one font size; auto-sizing builds one after another until it has
 * closed in on a size. Arrange then cuts what does not fit if the format asks for it, shares out
 * the spare room by the alignment, and goes down the rows, filling in glyphs, characters and
 * lines. The y axis points up, so each row lies at a smaller y than the one before.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/ShapedText.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

// Rounding must not wrap a text inside a rectangle that was made from its own measure.
constexpr float FitTolerance = 0.01f;
constexpr float AutoSizePrecision = 0.25f;

// The characters of one line.
struct Row {
    // Indices into the text's characters; `end` is one past the last.
    std::size_t first = 0;
    std::size_t end = 0;
    // Without the spaces at its end.
    float width = 0;
    // The largest character sets the height of the whole row.
    float largestSize = 0;
    bool hasEllipsis = false;
};

// A text broken into rows at one size.
class Paragraph {
public:
    Paragraph(const ShapedText& text, const TextFormat& format, float fontSize, float maxWidth)
        : _text(text), _fontSize(fontSize), _lineSpacing(format.lineSpacing) {
        const float limit =
            format.wrap ? maxWidth + FitTolerance : std::numeric_limits<float>::infinity();
        const auto& characters = text.Characters();
        std::size_t first = 0;
        // RowEnd gives at least one character to each row, even when the width is 0, so this loop
        // ends.
        while (first < characters.size()) {
            _rows.push_back(MakeRow(first, RowEnd(first, limit)));
            first = _rows.back().end;
        }
        // A line end at the very end opens one more row: "a\n" has two. An empty text gets one as
        // well, so there is always a row, which Truncate relies on.
        if (characters.empty() || characters.back().endsLine) {
            _rows.push_back(MakeRow(first, first));
        }
    }

    const std::vector<Row>& Rows() const { return _rows; }

    Vec2 Size() const {
        float width = 0;
        for (const Row& row : _rows) {
            width = std::max(width, row.width);
        }
        return {width, HeightOf(_rows.size())};
    }

    bool Fits(const Rect& rect) const {
        const Vec2 size = Size();
        // A size at which a word had to be split does not fit, even if the block does. Auto-sizing
        // thus shrinks the text rather than break a word.
        return !_splitsWord && size.x <= rect.Width() + FitTolerance &&
               size.y <= rect.Height() + FitTolerance;
    }

    // Drops what lies outside the rectangle, leaving room for a mark where it cuts, and says
    // whether there was any.
    bool Truncate(const Rect& rect, float markWidth) {
        bool isCut = false;
        // Rows go from the bottom up. The first stays even if it is too tall itself.
        while (_rows.size() > 1 && HeightOf(_rows.size()) > rect.Height() + FitTolerance) {
            _rows.pop_back();
            isCut = true;
        }
        // The last row left gets the mark even if it is narrow enough, since it shows that the
        // text went on.
        if (isCut) {
            Shorten(_rows.back(), rect.Width(), markWidth);
        }
        for (Row& row : _rows) {
            // A row that already has its mark must not be cut a second time.
            if (!row.hasEllipsis && row.width > rect.Width() + FitTolerance) {
                Shorten(row, rect.Width(), markWidth);
                isCut = true;
            }
        }
        return isCut;
    }

private:
    float AdvanceOf(const ShapedText::Character& character) const {
        return character.advance * character.style.SizeFor(_fontSize);
    }

    std::size_t RowEnd(std::size_t first, float limit) {
        const auto& characters = _text.Characters();
        std::size_t lastBreak = first;
        float width = 0;
        for (std::size_t i = first; i < characters.size(); ++i) {
            // The line end belongs to the row that it closes.
            if (characters[i].endsLine) {
                return i + 1;
            }
            // Noted before the width is tested, so that a row can also break right before the
            // character that is too much.
            if (characters[i].mayStartLine) {
                lastBreak = i;
            }
            width += AdvanceOf(characters[i]);
            // Spaces may hang over the edge, and the first character stays however wide it is.
            // With characters 10 wide and a limit of 45, "ab cd" overflows at 'd' and breaks
            // before 'c'.
            if (width > limit && !characters[i].isSpace && i > first) {
                // No break was found after the row's start, so the word itself is cut here.
                _splitsWord = _splitsWord || lastBreak == first;
                return lastBreak > first ? lastBreak : i;
            }
        }
        return characters.size();
    }

    Row MakeRow(std::size_t first, std::size_t end) const {
        // An empty row has no character to give it a height, so it takes the text's own size.
        Row row{.first = first, .end = end, .largestSize = first == end ? _fontSize : 0};
        float pen = 0;
        for (std::size_t i = first; i < end; ++i) {
            const ShapedText::Character& character = _text.Characters()[i];
            pen += AdvanceOf(character);
            if (!character.isSpace) {
                row.width = pen;
            }
            row.largestSize = std::max(row.largestSize, character.style.SizeFor(_fontSize));
        }
        return row;
    }

    // Keeps the characters that fit with the mark behind them, and drops spaces before the mark.
    // In a width of 100 with a mark of 12 and letters of 20, four stay and the row is 92 wide. If
    // not even one fits, the mark stands alone. The row keeps its height.
    void Shorten(Row& row, float maxWidth, float markWidth) const {
        float pen = 0;
        std::size_t end = row.first;
        row.width = 0;
        for (std::size_t i = row.first; i < row.end; ++i) {
            const ShapedText::Character& character = _text.Characters()[i];
            pen += AdvanceOf(character);
            if (pen + markWidth > maxWidth + FitTolerance) {
                break;
            }
            if (!character.isSpace) {
                end = i + 1;
                row.width = pen;
            }
        }
        row.end = end;
        row.width += markWidth;
        row.hasEllipsis = markWidth > 0;
    }

    float HeightOf(std::size_t rowCount) const {
        float height = 0;
        for (std::size_t i = 0; i < rowCount; ++i) {
            // Line spacing counts between rows, not below the last: two rows of 50 at a spacing of
            // 1.5 take 75 + 50 = 125.
            const float spacing = i + 1 < rowCount ? _lineSpacing : 1;
            height += _rows[i].largestSize * Font::LineHeight * spacing;
        }
        return height;
    }

    const ShapedText& _text;
    float _fontSize;
    float _lineSpacing;
    std::vector<Row> _rows;
    bool _splitsWord = false;
};

float ChooseFontSize(const ShapedText& text, const TextFormat& format, const Rect& rect) {
    if (!format.autoSize) {
        return format.fontSize;
    }
    const auto fits = [&](float size) {
        return Paragraph(text, format, size, rect.Width()).Fits(rect);
    };
    // Tried first, so that the search below starts from an upper end known not to fit.
    if (fits(format.maxFontSize)) {
        return format.maxFontSize;
    }
    // If the smallest size is above the largest, the search is skipped and the largest is used.
    float small = std::min(format.minFontSize, format.maxFontSize);
    float large = format.maxFontSize;
    // `large` never fits, and `small` is either the minimum or a size that did. From 10 to 42 this
    // takes seven halvings. When nothing fits, the result is close to the minimum or equal to it,
    // and the text overflows.
    while (large - small > AutoSizePrecision) {
        const float middle = (small + large) / 2;
        if (fits(middle)) {
            small = middle;
        } else {
            large = middle;
        }
    }
    return small;
}

// The shares of the spare room that go to the left of the text and above it.
Vec2 SpareRoomShares(TextAlignment alignment) {
    // Counts on alignments numbered row by row from the top left. A value of 5 is column 2 of row
    // 1 and gives {1, 0.5}: all the spare width on the left, half the height above.
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    return {static_cast<float>(column) / 2, static_cast<float>(row) / 2};
}

// Returns the pen's x after the character.
float PlaceGlyphs(TextLayout& layout, const ShapedText& text,
                  const ShapedText::Character& character, Vec2 pen, int index) {
    const float size = character.style.SizeFor(layout.fontSize);
    // A space moves the pen but leaves no glyph to draw.
    if (character.isSpace) {
        return pen.x + character.advance * size;
    }
    for (const FontFace::ShapedGlyph& glyph : text.GlyphsOf(character)) {
        layout.glyphs.push_back({
            .face = character.face,
            .id = glyph.id,
            .position = {pen.x + glyph.offsetX * size, pen.y + glyph.offsetY * size},
            .size = size,
            .weight = character.weight,
            .color = character.style.color,
            .character = index,
        });
        pen.x += glyph.advance * size;
    }
    return pen.x;
}

void PlaceRow(TextLayout& layout, const ShapedText& text, const ShapedText& ellipsis,
              const Row& row, Vec2 topLeft) {
    // Characters of all sizes in a row share one baseline, set by the largest.
    TextLayout::Line line{
        .firstCharacter = static_cast<int>(layout.characters.size()),
        .characterCount = static_cast<int>(row.end - row.first),
        .left = topLeft.x,
        .width = row.width,
        .ascender = topLeft.y,
        .baseline = topLeft.y - row.largestSize * Font::Ascender,
        .descender = topLeft.y - row.largestSize * Font::LineHeight,
    };
    Vec2 pen{line.left, line.baseline};
    // Counts the characters laid out, not those of the text. If the first row was cut from 10
    // characters to 6, the second starts at 6, and only the byte offset leads back to the text.
    int index = line.firstCharacter;
    for (std::size_t i = row.first; i < row.end; ++i, ++index) {
        const ShapedText::Character& character = text.Characters()[i];
        const float right = PlaceGlyphs(layout, text, character, pen, index);
        layout.characters.push_back(
            {character.byteOffset, static_cast<int>(layout.lines.size()), pen.x, right});
        pen.x = right;
        if (!character.isSpace) {
            line.lastVisibleCharacter = index;
        }
    }
    // The mark gets the index after its row's last character but no entry of its own, so the next
    // row begins with the same index. Glyph indices thus never fall, as the search in Text::Draw
    // needs. Only the mark's first character is placed.
    if (row.hasEllipsis) {
        PlaceGlyphs(layout, ellipsis, ellipsis.Characters().front(), pen, index);
    }
    layout.lines.push_back(line);
}

} // namespace

TextLayout TextLayout::Arrange(const ShapedText& text, const ShapedText& ellipsis,
                               const TextFormat& format, const Rect& rect) {
    TextLayout layout;
    layout.fontSize = ChooseFontSize(text, format, rect);
    Paragraph paragraph(text, format, layout.fontSize, rect.Width());
    if (format.overflow != TextOverflow::Overflow) {
        const bool isMarked = format.overflow == TextOverflow::Ellipsis;
        const float markWidth =
            isMarked ? ellipsis.Characters().front().advance * layout.fontSize : 0;
        // Must come before the size is taken, so that the spare room is that of the rows as cut.
        layout.isTruncated = paragraph.Truncate(rect, markWidth);
    }

    const Vec2 size = paragraph.Size();
    const Vec2 shares = SpareRoomShares(format.alignment);
    // A text of 40 in a height of 100 with a share of 0.5 starts 30 below the top. Spare room may
    // be negative: a centred text that is too large then sticks out equally on both sides.
    float top = rect.max.y - (rect.Height() - size.y) * shares.y;
    const float left = rect.min.x + (rect.Width() - size.x) * shares.x;
    layout.bounds = {{left, top - size.y}, {left + size.x, top}};
    for (const Row& row : paragraph.Rows()) {
        // Each row is aligned by its own width, whereas the bounds use the widest.
        PlaceRow(layout, text, ellipsis, row,
                 {rect.min.x + (rect.Width() - row.width) * shares.x, top});
        top -= row.largestSize * Font::LineHeight * format.lineSpacing;
    }
    return layout;
}

Vec2 TextLayout::Measure(const ShapedText& text, const TextFormat& format, float maxWidth) {
    // A Paragraph would give an empty text one row's height; here it takes no room at all.
    if (text.Characters().empty()) {
        return {};
    }
    // An auto-sized text asks for the room that its largest size would need.
    const float fontSize = format.autoSize ? format.maxFontSize : format.fontSize;
    return Paragraph(text, format, fontSize, maxWidth).Size();
}

} // namespace engine
