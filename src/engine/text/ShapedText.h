#pragma once

#include "engine/text/Font.h"
#include "engine/text/FontFace.h"
#include "engine/text/Markup.h"

#include <span>
#include <vector>

namespace engine {

// A text turned into glyphs and the places where its lines may break. It is measured in ems, so
// one shaping serves every size and width. Its font must outlive it.
class ShapedText {
public:
    // One character as a reader counts them.
    struct Character {
        std::size_t byteOffset = 0;
        TextStyle style;
        const FontFace* face = nullptr;
        float weight = 0;
        std::size_t firstGlyph = 0;
        std::size_t glyphCount = 0;
        float advance = 0;
        bool isSpace = false;
        bool endsLine = false;
        bool mayStartLine = false;
    };

    ShapedText() = default;
    ShapedText(const StyledText& styled, const Font& font);

    const std::vector<Character>& Characters() const { return _characters; }
    std::span<const FontFace::ShapedGlyph> GlyphsOf(const Character& character) const;

private:
    void Split(const StyledText& styled, const Font& font);
    void ShapeRun(std::string_view text, std::size_t first, std::size_t end);

    std::vector<Character> _characters;
    std::vector<FontFace::ShapedGlyph> _glyphs;
};

} // namespace engine
