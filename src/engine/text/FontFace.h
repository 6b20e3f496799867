#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct hb_font_t;
struct FT_FaceRec_;

namespace engine {

// One typeface of a font file that is installed on the system. Lengths are in ems.
class FontFace {
public:
    struct ShapedGlyph {
        std::uint32_t id = 0;
        // Where the characters that it stands for begin in the text.
        std::size_t byteOffset = 0;
        float advance = 0;
        float offsetX = 0;
        float offsetY = 0;
    };

    // `file` is a path under the system's font folder. Throws AssetError when it is not there.
    FontFace(const std::string& file, int index);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // The same, shared with whoever has the face open already.
    static std::shared_ptr<FontFace> Open(const std::string& file, int index);

    // Never used again for another face.
    int Id() const { return _id; }
    bool IsColored() const { return _isColored; }
    bool Has(char32_t codePoint) const;
    std::vector<ShapedGlyph> Shape(std::string_view text, std::size_t begin, std::size_t end) const;

    // The outlines or pictures, opened on first use. Null when they cannot be read.
    FT_FaceRec_* Glyphs() const;

private:
    int _id = 0;
    std::string _path;
    int _index = 0;
    bool _isColored = false;
    hb_font_t* _shaper = nullptr;
    mutable FT_FaceRec_* _glyphs = nullptr;
};

} // namespace engine
