/*
 * Caches drawn glyphs in textures. Find rounds a request to a key, and for a new key draws the
 * glyph and has Pack copy it onto a page, in a row that ShelfFor finds or opens. Glyphs are not
 * removed singly: BeginFrame drops all entries and pages at once and raises the generation. It
 * must not run while entries are in use, since they point to their pages without owning them.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/render/Texture.h"
#include "engine/text/FontFace.h"
#include "engine/text/GlyphImage.h"
#include "engine/values/Math.h"

namespace engine {

namespace {

constexpr int PlainPageSide = 1024;
// Emoji are few, and take four times the memory.
constexpr int ColouredPageSide = 512;
constexpr int ShelfHeightStep = 4;
// Sizes this close together share their glyphs.
constexpr float SizeStep = 0.25f;
constexpr float StrokeStep = 0.125f;

TextureFormat FormatOf(bool isColoured) {
    return isColoured ? TextureFormat::Rgba8 : TextureFormat::Alpha8;
}

} // namespace

GlyphAtlas::GlyphAtlas() {
    _plain.side = PlainPageSide;
    _coloured.side = ColouredPageSide;
}

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const FontFace& face, std::uint32_t glyph, float size,
                                          float weight, float outline) {
    // The glyph is drawn with the rounded values too, so its image does not depend on who asked
    // first: sizes 19.9 and 20.1 both become step 80 and are drawn at 20.
    const Key key{face.Id(), glyph, RoundToInt(size / SizeStep), RoundToInt(weight / StrokeStep),
                  RoundToInt(outline / StrokeStep)};
    const auto [entry, isNew] = _entries.try_emplace(key);
    if (isNew) {
        entry->second = Pack(GlyphImage::Draw(face, glyph, static_cast<float>(key.size) * SizeStep,
                                              static_cast<float>(key.weight) * StrokeStep,
                                              static_cast<float>(key.outline) * StrokeStep));
    }
    return entry->second;
}

void GlyphAtlas::BeginFrame() {
    // What one frame needs, and a page to spare: less would empty the atlas over and over.
    if (_wasJustEmptied) {
        // Runs one call after the emptying, when the pages hold what was drawn since: 2 pages then
        // allow 3, and a fourth empties the atlas again.
        _pageAllowance = std::max<std::size_t>(PageCount(), 1) + 1;
    }
    _wasJustEmptied = PageCount() > _pageAllowance;
    if (_wasJustEmptied) {
        _entries.clear();
        for (Pages* pages : {&_plain, &_coloured}) {
            pages->all.clear();
            pages->shelves.clear();
        }
        ++_generation;
    }
}

std::size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    constexpr std::size_t Prime = 1'000'003;
    std::size_t hash = key.glyph;
    for (const int part : {key.face, key.size, key.weight, key.outline}) {
        hash = hash * Prime + static_cast<std::size_t>(part);
    }
    return hash;
}

std::size_t GlyphAtlas::PageCount() const {
    return _plain.all.size() + _coloured.all.size();
}

GlyphAtlas::Entry GlyphAtlas::Pack(GlyphImage image) {
    Pages& pages = image.isColoured ? _coloured : _plain;
    const int side = pages.side;
    const int width = image.bitmap.width;
    const int height = image.bitmap.height;
    // The entry with a null page is kept by Find as well, so such a glyph is not drawn again at
    // each request.
    if (image.bitmap.pixels.empty() || width > side || height > side) {
        return {};
    }
    Shelf& shelf = ShelfFor(pages, image.isColoured, width, height);
    const int left = shelf.usedWidth;
    shelf.usedWidth += width;
    pages.all.back()->SetPixels(left, shelf.top, std::move(image.bitmap));

    // Rows count down from the top and v counts up from the bottom: on a side of 1024, row 256
    // lies at 0.75.
    const auto toUv = [side](int x, int y) {
        return Vec2{static_cast<float>(x), static_cast<float>(side - y)} / static_cast<float>(side);
    };
    return {pages.all.back().get(),
            image.rect,
            {toUv(left, shelf.top + height), toUv(left + width, shelf.top)}};
}

GlyphAtlas::Shelf& GlyphAtlas::ShelfFor(Pages& pages, bool isColoured, int width, int height) {
    const int side = pages.side;
    // Rounded up to a step, 13 to 16, so that similar heights share a shelf. Both page sides are
    // multiples of the step, so the result still fits a page.
    const int shelfHeight = (height + ShelfHeightStep - 1) / ShelfHeightStep * ShelfHeightStep;
    for (Shelf& shelf : pages.shelves) {
        if (shelf.height == shelfHeight && shelf.usedWidth + width <= side) {
            return shelf;
        }
    }
    // Without shelves there is no page yet, and a top equal to the side forces one. A new page
    // drops the old shelves, because Pack writes to the last page only.
    int top = pages.shelves.empty() ? side : pages.shelves.back().top + pages.shelves.back().height;
    if (top + shelfHeight > side) {
        pages.all.push_back(std::make_shared<Texture>(side, side, FormatOf(isColoured)));
        pages.shelves.clear();
        top = 0;
    }
    return pages.shelves.emplace_back(Shelf{.top = top, .height = shelfHeight});
}

} // namespace engine
