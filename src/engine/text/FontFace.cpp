/*
 * Reads a font file through two libraries. HarfBuzz, set up by the constructor, tells which
 * characters the face has and turns text into placed glyphs; FreeType, set up by the first call of
 * Glyphs, gives their shapes. Both read the same file and index, so the glyph ids from Shape are
 * valid for FreeType. Open shares one object among the holders of a face.
 */
#include "engine/text/FontFace.h"

#include "engine/assets/AssetFile.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ot.h>
#include <hb.h>

#include <map>

namespace engine {

namespace {

constexpr std::string_view FontFolder = "/usr/share/fonts/";

// Never closed: faces in static handles may outlive any object that could own it.
FT_Library Library() {
    static const FT_Library library = [] {
        FT_Library opened = nullptr;
        FT_Init_FreeType(&opened);
        return opened;
    }();
    return library;
}

} // namespace

FontFace::FontFace(const std::string& file, int index)
    : _path(std::string(FontFolder) + file), _index(index) {
    // Only counts up, so a face that is closed and opened again gets a new id and cannot match
    // what was stored under the old one.
    static int lastId = 0;
    _id = ++lastId;

    hb_blob_t* bytes = hb_blob_create_from_file(_path.c_str());
    hb_face_t* face = hb_face_create(bytes, static_cast<unsigned>(index));
    // HarfBuzz answers a missing file with an empty blob and not an error, so the glyph count is
    // what tells.
    const bool isReadable = hb_face_get_glyph_count(face) > 0;
    if (isReadable) {
        _isColored = hb_ot_color_has_png(face) != 0;
        _shaper = hb_font_create(face);
    }
    // The font keeps its own reference to the face, and the face to the bytes. Ours are dropped
    // before the throw, as the destructor does not run when a constructor fails.
    hb_face_destroy(face);
    hb_blob_destroy(bytes);
    if (!isReadable) {
        throw AssetError(fmt::format("the font file '{}' is missing or unreadable", _path));
    }
}

FontFace::~FontFace() {
    hb_font_destroy(_shaper);
    if (_glyphs != nullptr) {
        FT_Done_Face(_glyphs);
    }
}

std::shared_ptr<FontFace> FontFace::Open(const std::string& file, int index) {
    static std::map<std::pair<std::string, int>, std::weak_ptr<FontFace>> opened;
    std::weak_ptr<FontFace>& known = opened[{file, index}];
    std::shared_ptr<FontFace> face = known.lock();
    if (!face) {
        face = std::make_shared<FontFace>(file, index);
        known = face;
    }
    return face;
}

bool FontFace::Has(char32_t codePoint) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(_shaper, codePoint, &glyph) != 0;
}

std::vector<FontFace::ShapedGlyph> FontFace::Shape(std::string_view text, std::size_t begin,
                                                   std::size_t end) const {
    static const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer(hb_buffer_create(),
                                                                             hb_buffer_destroy);
    hb_buffer_clear_contents(buffer.get());
    // The whole text goes in along with the range to shape, so that letters can react to their
    // neighbours and clusters count bytes from the start of the text, not from begin.
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()),
                       static_cast<unsigned>(begin), static_cast<int>(end - begin));
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // A stated language keeps the result independent of the machine's locale.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    hb_buffer_guess_segment_properties(buffer.get());

    // Without ligatures each letter can be revealed, wrapped and pointed at by itself.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                   HB_FEATURE_GLOBAL_END};
    // A colour face keeps its ligatures, which may join several code points into one picture.
    hb_shape(_shaper, buffer.get(), &noLigatures, _isColored ? 0 : 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // A new HarfBuzz font is scaled to the face's own units, so an advance of 500 at 1000 units
    // becomes 0.5 em.
    const auto unitsPerEm = static_cast<float>(hb_face_get_upem(hb_font_get_face(_shaper)));
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({.id = infos[i].codepoint,
                          .byteOffset = infos[i].cluster,
                          .advance = static_cast<float>(places[i].x_advance) / unitsPerEm,
                          .offsetX = static_cast<float>(places[i].x_offset) / unitsPerEm,
                          .offsetY = static_cast<float>(places[i].y_offset) / unitsPerEm});
    }
    return glyphs;
}

FT_FaceRec_* FontFace::Glyphs() const {
    if (_glyphs == nullptr && FT_New_Face(Library(), _path.c_str(), _index, &_glyphs) != 0) {
        _glyphs = nullptr;
    }
    return _glyphs;
}

} // namespace engine
