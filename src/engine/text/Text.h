#pragma once

#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/ShapedText.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A rich text obeys tags (see StyledText); a basic one shows every character as it is, and so
// suits whatever a player has typed.
enum class TextKind { Basic, Rich };

// A line around every letter. Its width is in canvas units; 0 is none.
struct TextOutline {
    Color color = Color::Black();
    float width = 0;
};

// A copy of the text, with its outline, behind it. With no offset there is none.
struct TextShadow {
    Color color = Color::Black();
    Vec2 offset{};
};

// Shows a text in its object's rectangle. Sizes are canvas units. It is shaped and laid out when
// next needed after a change, so its measures are always current and setting what it already has
// costs nothing.
class Text final : public Graphic {
public:
    static constexpr float Unbounded = std::numeric_limits<float>::infinity();
    static constexpr int AllCharacters = std::numeric_limits<int>::max();

    Text() = default;
    explicit Text(std::string_view text, TextKind kind = TextKind::Rich);

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    // Without its tags.
    std::string PlainText() const;

    TextKind Kind() const { return _kind; }
    void SetKind(TextKind kind);

    // Never null: setting none gives the engine's default.
    const std::shared_ptr<Font>& GetFont() const { return _font ? _font : Font::Default(); }
    void SetFont(std::shared_ptr<Font> font);

    const TextFormat& GetFormat() const { return _format; }
    void SetFormat(const TextFormat& format) { _format = format; }

    float FontSize() const { return _format.fontSize; }
    void SetFontSize(float size) { _format.fontSize = size; }

    // An auto-sized text takes the largest size of its range at which it fits.
    void SetAutoSize(float minSize, float maxSize);
    float MinFontSize() const { return _format.minFontSize; }
    void SetMinFontSize(float size) { _format.minFontSize = size; }
    float MaxFontSize() const { return _format.maxFontSize; }
    void SetMaxFontSize(float size) { _format.maxFontSize = size; }

    void SetAlignment(TextAlignment alignment) { _format.alignment = alignment; }
    void SetWrap(bool wrap) { _format.wrap = wrap; }
    void SetOverflow(TextOverflow overflow) { _format.overflow = overflow; }
    // A factor: 1 is the font's own.
    float LineSpacing() const { return _format.lineSpacing; }

    void SetOutline(TextOutline outline) { _outline = outline; }
    const TextShadow& Shadow() const { return _shadow; }
    void SetShadow(TextShadow shadow) { _shadow = shadow; }

    // For a typewriter: the characters beyond this many keep their places but are not drawn.
    int MaxVisibleCharacters() const { return _maxVisibleCharacters; }
    void SetMaxVisibleCharacters(int count) { _maxVisibleCharacters = count; }
    int CharacterCount();

    // The room that the text takes when it may be this wide, which may be Unbounded.
    Vec2 PreferredSize(float maxWidth) override;
    // The same for another text in this one's font and size.
    Vec2 PreferredSizeOf(std::string_view text, float maxWidth = Unbounded) const;
    // On one line (but for its own line breaks), and at the rectangle's width.
    float PreferredWidth() { return PreferredSize(Unbounded).x; }
    float PreferredHeight();

    // Where the lines and characters are now, in the object's own space.
    const TextLayout& Layout();

    void Draw(DrawList& list, float opacity) override;

    // The atlas's entries for the glyphs of the layout at one scale and outline, kept while the
    // layout and the atlas last so that a text that stays as it is looks nothing up.
    struct GlyphEntries {
        std::uint64_t atlasGeneration = 0;
        float pixelsPerUnit = 0;
        float outline = -1;
        // Glyph by glyph; those that a pass leaves out hold nothing.
        std::vector<GlyphAtlas::Entry> entries;
    };

private:
    // What a measure or a layout was made for.
    struct Conditions {
        TextFormat format;
        Rect rect;

        bool operator==(const Conditions&) const = default;
    };

    StyledText Style(std::string_view text) const;
    const ShapedText& Shaped();
    void Invalidate();

    std::string _text;
    TextKind _kind = TextKind::Rich;
    std::shared_ptr<Font> _font;
    TextFormat _format;
    TextOutline _outline;
    TextShadow _shadow;
    int _maxVisibleCharacters = AllCharacters;

    std::optional<ShapedText> _shaped;
    std::optional<Conditions> _measuredFor;
    Vec2 _measure;
    std::optional<Conditions> _laidOutFor;
    TextLayout _layout;
    // For the letters, and for their outline and shadow.
    GlyphEntries _letterEntries;
    GlyphEntries _backingEntries;
};

} // namespace engine
