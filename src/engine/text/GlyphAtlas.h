#pragma once

#include "engine/values/Rect.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class FontFace;
class Texture;
struct GlyphImage;

// The glyphs of all fonts, drawn on demand at the very size that they have on the screen and
// packed onto shared pages: those of one colour at a byte a pixel, pictures in colour apart.
class GlyphAtlas {
public:
    GlyphAtlas();

    struct Entry {
        // Null for a glyph that shows nothing.
        const Texture* page = nullptr;
        // In pixels from the pen's position.
        Rect rect;
        Rect uv;
    };

    static GlyphAtlas& Shared();

    // The arguments are those of GlyphImage::Draw. The entry is good until the next call.
    const Entry& Find(const FontFace& face, std::uint32_t glyph, float size, float weight,
                      float outline);

    // Starts afresh when sizes and languages that are long gone have filled the pages.
    void BeginFrame();
    // Moves whenever the atlas starts afresh, which is when the entries that it gave die.
    std::uint64_t Generation() const { return _generation; }

private:
    struct Key {
        int face;
        std::uint32_t glyph;
        int size;
        int weight;
        int outline;

        bool operator==(const Key&) const = default;
    };

    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    // A row of the last page, filled from the left with glyphs of about one height.
    struct Shelf {
        int top = 0;
        int height = 0;
        int usedWidth = 0;
    };

    // The pages of one format.
    struct Pages {
        int side = 0;
        std::vector<std::shared_ptr<Texture>> all;
        std::vector<Shelf> shelves;
    };

    Entry Pack(GlyphImage image);
    static Shelf& ShelfFor(Pages& pages, bool isColoured, int width, int height);
    std::size_t PageCount() const;

    std::unordered_map<Key, Entry, KeyHash> _entries;
    Pages _plain;
    Pages _coloured;
    std::size_t _pageAllowance = 0;
    bool _wasJustEmptied = true;
    std::uint64_t _generation = 0;
};

} // namespace engine
