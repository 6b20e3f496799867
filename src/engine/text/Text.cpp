/*
 * Keeps a string with its format and shapes, lays out and paints it when asked. Shaping depends on
 * the string, the kind and the font, whose setters drop it and all that was built on it. A measure
 * or layout is made again when the format or rectangle differs from the one it was made for. Draw
 * leaves out what cannot be seen, then paints shadow, outline and letters through a GlyphPainter,
 * which gathers glyphs into runs of quads. Atlas entries stay with the text from frame to frame.
 */
#include "engine/text/Text.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Transform.h"
#include "engine/text/GlyphAtlas.h"

#include <cmath>

namespace engine {

namespace {

constexpr std::string_view EllipsisMark = "…";
constexpr float SmallestZoom = 0.5f;
constexpr float LargestZoom = 4;
constexpr float ScaleTolerance = 0.001f;

// Draws the glyphs of one text, pass by pass.
class GlyphPainter {
public:
    GlyphPainter(DrawList& list, const Affine& toWorld, std::span<const TextLayout::Glyph> glyphs)
        : _list(list), _toWorld(toWorld), _toScreen(list.View() * toWorld), _glyphs(glyphs) {
        // An animated scale must not ask for new glyphs in every frame: it goes in half octaves.
        const float zoom = std::clamp(toWorld.yAxis.Length(), SmallestZoom, LargestZoom);
        // Only the object's own zoom is rounded; the view's scale counts as it is. A zoom of 1.3
        // goes to 1.41 and one of 1.1 to 1.
        _pixelsPerUnit =
            list.View().yAxis.Length() * std::exp2(std::round(std::log2(zoom) * 2) / 2);
        // Whole pixels help only where the glyphs' pixels meet the screen's one to one: on a level
        // text at just the scale its glyphs are made for. At a zoom of 1.1 the glyphs are made for
        // 1, so nothing snaps.
        _snapsToPixels =
            _toScreen.xAxis.y == 0 && std::abs(_toScreen.yAxis.y - _pixelsPerUnit) < ScaleTolerance;
    }

    // The letters' shapes in one colour, as an outline or a shadow. Emoji have neither.
    void PaintBacking(Paint paint, Color color, float outline, Vec2 offset,
                      Text::GlyphEntries& known) {
        const std::size_t firstUnknown = Catch(known, outline);
        const float alpha = color.a * paint.color.a;
        for (std::size_t i = 0; i < _glyphs.size(); ++i) {
            const TextLayout::Glyph& glyph = _glyphs[i];
            if (!glyph.face->IsColored()) {
                if (i >= firstUnknown) {
                    known.entries[i] = Find(glyph, outline);
                }
                // Of the text's own colour only the alpha counts here. A backing of alpha 0.5 on a
                // text of 0.5 with a tag of 0.8 is drawn at 0.2.
                paint.color = color.WithAlpha(glyph.color ? alpha * glyph.color->a : alpha);
                PaintGlyph(glyph, known.entries[i], paint, offset);
            }
        }
        EndRun();
    }

    void PaintLetters(Paint paint, Text::GlyphEntries& known) {
        const std::size_t firstUnknown = Catch(known, 0);
        const Color base = paint.color;
        for (std::size_t i = 0; i < _glyphs.size(); ++i) {
            const TextLayout::Glyph& glyph = _glyphs[i];
            if (i >= firstUnknown) {
                known.entries[i] = Find(glyph, 0);
            }
            // A tag's colour replaces the text's, but still fades with it.
            const Color color =
                glyph.color ? glyph.color->WithAlpha(glyph.color->a * base.a) : base;
            // White leaves an emoji's picture in its own colours, and only the alpha acts on it.
            paint.color = glyph.face->IsColored() ? Color::White().WithAlpha(color.a) : color;
            PaintGlyph(glyph, known.entries[i], paint, {});
        }
        EndRun();
    }

private:
    // Makes room for an entry for each glyph, forgetting those of another scale or atlas, and
    // gives the first that is not known.
    std::size_t Catch(Text::GlyphEntries& known, float outline) const {
        const std::uint64_t generation = GlyphAtlas::Shared().Generation();
        if (known.atlasGeneration != generation || known.pixelsPerUnit != _pixelsPerUnit ||
            known.outline != outline) {
            known.atlasGeneration = generation;
            known.pixelsPerUnit = _pixelsPerUnit;
            known.outline = outline;
            known.entries.clear();
        }
        // When a typewriter goes from 10 glyphs to 12, this is 10 and only two are looked up. When
        // fewer are shown than are known, the rest are kept.
        const std::size_t firstUnknown = known.entries.size();
        if (firstUnknown < _glyphs.size()) {
            known.entries.resize(_glyphs.size());
        }
        return firstUnknown;
    }

    GlyphAtlas::Entry Find(const TextLayout::Glyph& glyph, float outline) const {
        const float size = glyph.size * _pixelsPerUnit;
        // The atlas works in screen pixels. The weight is a share of the size, while the outline
        // is in the text's units.
        return GlyphAtlas::Shared().Find(*glyph.face, glyph.id, size, glyph.weight * size,
                                         outline * _pixelsPerUnit);
    }

    void PaintGlyph(const TextLayout::Glyph& glyph, const GlyphAtlas::Entry& entry, Paint& paint,
                    Vec2 offset) {
        if (entry.page == nullptr) {
            return;
        }
        Vec2 pen = glyph.position;
        if (_snapsToPixels) {
            // The baseline is rounded on the screen and the step brought back into the text's
            // units: 10.3 at 2 pixels per unit moves the pen by -0.15. The offset comes after, so
            // a shadow keeps its exact distance from the letters.
            const float baseline = _toScreen.Map(pen).y;
            pen.y += (std::round(baseline) - baseline) / _pixelsPerUnit;
        }
        pen += offset;
        paint.texture = entry.page;
        const Rect rect{pen + entry.rect.min / _pixelsPerUnit,
                        pen + entry.rect.max / _pixelsPerUnit};
        // Texture and colour are all that differ between the glyphs of one text, so only they end
        // a run.
        if (paint.texture != _runPaint.texture || paint.color != _runPaint.color) {
            EndRun();
            _runPaint = paint;
        }
        _run.push_back({rect, entry.uv});
    }

    // Each pass must end with this, so that its quads come before those of the next and the shared
    // list is left empty for the next painter. The run may be empty, as in a backing of nothing
    // but emoji.
    void EndRun() {
        _list.AddQuads(_toWorld, _run, _runPaint);
        _run.clear();
    }

    DrawList& _list;
    Affine _toWorld;
    Affine _toScreen;
    std::span<const TextLayout::Glyph> _glyphs;
    float _pixelsPerUnit = 1;
    bool _snapsToPixels = false;

    // Glyphs in a row that share a page and a colour. All painters use one list, for its memory.
    static inline std::vector<SpritePatch> _run;
    Paint _runPaint;
};

} // namespace

Text::Text(std::string_view text, TextKind kind) : _text(text), _kind(kind) {}

void Text::SetText(std::string_view text) {
    if (_text != text) {
        _text = text;
        Invalidate();
    }
}

std::string Text::PlainText() const {
    return Style(_text).text;
}

void Text::SetKind(TextKind kind) {
    if (_kind != kind) {
        _kind = kind;
        Invalidate();
    }
}

void Text::SetFont(std::shared_ptr<Font> font) {
    if (_font != font) {
        _font = std::move(font);
        Invalidate();
    }
}

void Text::SetAutoSize(float minSize, float maxSize) {
    // Needs no Invalidate: the format is part of Conditions, so the next measure or layout
    // notices, and the shaping does not depend on it.
    _format.autoSize = true;
    _format.minFontSize = minSize;
    _format.maxFontSize = maxSize;
}

int Text::CharacterCount() {
    return static_cast<int>(Shaped().Characters().size());
}

Vec2 Text::PreferredSize(float maxWidth) {
    // A measure depends on a width only, which is put into the rectangle. Just the last one is
    // kept, so asking for two widths in turn measures each time.
    const Conditions conditions{_format, {{}, {maxWidth, 0}}};
    if (_measuredFor != conditions) {
        _measure = TextLayout::Measure(Shaped(), _format, maxWidth);
        _measuredFor = conditions;
    }
    return _measure;
}

Vec2 Text::PreferredSizeOf(std::string_view text, float maxWidth) const {
    // Shapes the text anew at each call and keeps nothing.
    return TextLayout::Measure(ShapedText(Style(text), *GetFont()), _format, maxWidth);
}

float Text::PreferredHeight() {
    return PreferredSize(GetTransform().Size().x).y;
}

const TextLayout& Text::Layout() {
    const Conditions conditions{_format, GetTransform().LocalRect()};
    if (_laidOutFor != conditions) {
        const bool mayNeedMark = _format.overflow == TextOverflow::Ellipsis;
        // The mark is shaped only for Ellipsis, the one case in which Arrange looks at it.
        const ShapedText mark(StyledText::Plain(mayNeedMark ? EllipsisMark : ""), *GetFont());
        _layout = TextLayout::Arrange(Shaped(), mark, _format, conditions.rect);
        _laidOutFor = conditions;
        // Entries go by a glyph's place in the layout, so a new layout makes them meaningless.
        _letterEntries.entries.clear();
        _backingEntries.entries.clear();
    }
    return _layout;
}

void Text::Draw(DrawList& list, float opacity) {
    const Paint paint = MakePaint(opacity);
    if (_text.empty() || paint.color.a <= 0) {
        return;
    }
    const TextLayout& layout = Layout();
    const Affine& toWorld = GetTransform().LocalToWorld();
    // Strokes can reach past the bounds, which come from advances and line heights. Size 40 with
    // an outline of 2 and a shadow at (3, 4) gives 20 + 2 + 5 = 27.
    const float reach = layout.fontSize / 2 + _outline.width + _shadow.offset.Length();
    if (!list.IsVisible(toWorld, layout.bounds.Expanded({reach, reach}))) {
        return;
    }

    // Glyphs are in order of their character, so a binary search finds the cut: a count of 3 keeps
    // the glyphs of characters 0, 1 and 2.
    const auto firstHidden = std::ranges::lower_bound(layout.glyphs, _maxVisibleCharacters, {},
                                                      &TextLayout::Glyph::character);
    GlyphPainter painter(list, toWorld, {layout.glyphs.begin(), firstHidden});
    // The shadow goes first, so that the outline and letters cover it. It has the outline's width,
    // and so leaves behind the very entries that the outline pass needs.
    if (_shadow.offset != Vec2{}) {
        painter.PaintBacking(paint, _shadow.color, _outline.width, _shadow.offset, _backingEntries);
    }
    if (_outline.width > 0) {
        painter.PaintBacking(paint, _outline.color, _outline.width, {}, _backingEntries);
    }
    painter.PaintLetters(paint, _letterEntries);
}

StyledText Text::Style(std::string_view text) const {
    return _kind == TextKind::Rich ? StyledText::Parse(text) : StyledText::Plain(text);
}

const ShapedText& Text::Shaped() {
    if (!_shaped) {
        _shaped.emplace(Style(_text), *GetFont());
    }
    return *_shaped;
}

// The old layout and its atlas entries stay in memory, but Layout replaces them before they are
// used again.
void Text::Invalidate() {
    _shaped.reset();
    _measuredFor.reset();
    _laidOutFor.reset();
}

} // namespace engine
