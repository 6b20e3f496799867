/*
 * Picks the typeface that draws a character. FaceFor decides whether colour is needed and which
 * chains to ask, and FindFace walks one chain depth first: a font's own faces, then each fall-back
 * with its own fall-backs. Covers judges a single face by its glyphs and by ICU's character data.
 * AddFallback keeps the chains free of loops, which the recursion in FindFace and Reaches relies
 * on to end.
 */
#include "engine/text/Font.h"

#include "engine/assets/AssetFile.h"
#include "engine/text/FontFace.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>

namespace engine {

namespace {

constexpr char32_t EmojiSelector = 0xFE0F;

struct FaceRecord {
    std::string file;
    int index = 0;
    float weight = 0;
    std::string script;
    ENGINE_FIELDS(file, index, weight, script)
};

struct FontRecord {
    std::vector<FaceRecord> faces;
    ENGINE_FIELDS(faces)
};

std::vector<Font::Face> OpenDefaultFaces() {
    std::vector<Font::Face> faces;
    for (const char* file :
         {"opentype/inter/Inter-SemiBold.otf", "opentype/noto/NotoSansCJK-Bold.ttc",
          "truetype/noto/NotoColorEmoji.ttf"}) {
        faces.push_back({FontFace::Open(file, 0)});
    }
    return faces;
}

bool HasProperty(char32_t codePoint, UProperty property) {
    return u_hasBinaryProperty(static_cast<UChar32>(codePoint), property) != 0;
}

std::string_view ScriptOf(char32_t codePoint) {
    UErrorCode status = U_ZERO_ERROR;
    const char* name = uscript_getName(uscript_getScript(static_cast<UChar32>(codePoint), &status));
    return name != nullptr ? name : "";
}

// Only the first code point is held against the script, so a face for "Cyrillic" passes over
// digits, whose script is "Common". Ignorable code points, such as joiners and variation
// selectors, need no glyph; otherwise a face that lacks them would lose the whole character.
bool Covers(const Font::Face& face, std::u32string_view character) {
    if (!face.script.empty() && face.script != ScriptOf(character.front())) {
        return false;
    }
    return std::ranges::all_of(character, [&](char32_t codePoint) {
        return face.typeface->Has(codePoint) ||
               HasProperty(codePoint, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
    });
}

} // namespace

Font::Font(std::string name, std::vector<Face> faces)
    : _name(std::move(name)), _faces(std::move(faces)) {}

std::shared_ptr<Font> Font::FromAsset(const AssetFile& file) {
    std::vector<Face> faces;
    for (const FaceRecord& face : FromJson<FontRecord>(file.bytes).faces) {
        faces.push_back({FontFace::Open(face.file, face.index), face.weight, face.script});
    }
    return std::make_shared<Font>(file.Name(), std::move(faces));
}

const std::shared_ptr<Font>& Font::Default() {
    static const auto font = std::make_shared<Font>("Default", OpenDefaultFaces());
    return font;
}

void Font::AddFallback(const std::shared_ptr<Font>& fallback) {
    // The check covers indirect loops too: once B falls back to A, adding B to A does nothing.
    if (fallback && !fallback->Reaches(*this) &&
        std::ranges::find(_fallbacks, fallback) == _fallbacks.end()) {
        _fallbacks.push_back(fallback);
    }
}

const Font::Face& Font::FaceFor(std::u32string_view character) const {
    const bool isEmoji = HasProperty(character.front(), UCHAR_EMOJI_PRESENTATION) ||
                         character.find(EmojiSelector) != std::u32string_view::npos;
    const Font& lastResort = *Default();
    // An emoji is sought in colour in this font, then in colour in the default one, and only then
    // in any face of either, so a missing picture can still become a plain glyph.
    for (const bool needsColor : {isEmoji, false}) {
        for (const Font* font : {this, &lastResort}) {
            if (const Face* face = font->FindFace(character, needsColor)) {
                return *face;
            }
        }
    }
    // No face has the whole sequence, so its first code point is tried alone. If that fails too,
    // the default's first face is taken, which ends the recursion.
    return character.size() > 1 ? FaceFor(character.substr(0, 1)) : lastResort._faces.front();
}

const Font::Face* Font::FindFace(std::u32string_view character, bool needsColor) const {
    for (const Face& face : _faces) {
        if ((!needsColor || face.typeface->IsColored()) && Covers(face, character)) {
            return &face;
        }
    }
    for (const std::shared_ptr<Font>& fallback : _fallbacks) {
        if (const Face* face = fallback->FindFace(character, needsColor)) {
            return face;
        }
    }
    return nullptr;
}

bool Font::Reaches(const Font& other) const {
    return this == &other || std::ranges::any_of(_fallbacks, [&](const auto& fallback) {
               return fallback->Reaches(other);
           });
}

} // namespace engine
