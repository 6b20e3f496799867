#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FontFace;
struct AssetFile;

// What a text is set in: a chain of typefaces, of which the first that has a character draws it.
// After its own come those of its fall-back fonts, and then the engine's, which cover every
// language of the game and colour emoji. It is shared, and lives as long as a text uses it.
//
// As an asset: {"faces": [{"file": "truetype/x/X.ttf", "index": 0, "weight": 0.02, "script": ""}]}
class Font {
public:
    struct Face {
        std::shared_ptr<FontFace> typeface;
        // How much thicker than designed the strokes are drawn, in ems.
        float weight = 0;
        // When not empty, the face is used only for the letters of this script, such as "Cyrillic".
        std::string script{};
    };

    // All fonts share their line metrics, in ems, so that a layout holds in every language.
    static constexpr float Ascender = 0.98f;
    static constexpr float Descender = -0.24f;
    static constexpr float LineHeight = Ascender - Descender;

    Font(std::string name, std::vector<Face> faces);
    static std::shared_ptr<Font> FromAsset(const AssetFile& file);
    // The engine's own chain, for a text that was given no font.
    static const std::shared_ptr<Font>& Default();

    const std::string& Name() const { return _name; }

    // Adding this font itself, none, or one that is there already does nothing.
    void AddFallback(const std::shared_ptr<Font>& fallback);

    // The face that draws one character as a reader counts them, given as its code points.
    const Face& FaceFor(std::u32string_view character) const;

private:
    const Face* FindFace(std::u32string_view character, bool needsColor) const;
    bool Reaches(const Font& other) const;

    std::string _name;
    std::vector<Face> _faces;
    std::vector<std::shared_ptr<Font>> _fallbacks;
};

} // namespace engine
