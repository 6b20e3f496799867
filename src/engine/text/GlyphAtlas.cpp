#include "engine/text/GlyphAtlas.h"

#include "engine/render/Texture.h"
#include "engine/text/FontFace.h"
#include "engine/text/GlyphImage.h"
#include "engine/values/Math.h"

namespace engine {

namespace {

constexpr int PageSide = 1024;
constexpr int ShelfHeightStep = 4;
// Sizes this close together share their glyphs.
constexpr float SizeStep = 0.25f;
constexpr float StrokeStep = 0.125f;

} // namespace

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const FontFace& face, std::uint32_t glyph, float size,
                                          float weight, float outline) {
    const Key key{face.Id(), glyph, RoundToInt(size / SizeStep), RoundToInt(weight / StrokeStep),
                  RoundToInt(outline / StrokeStep)};
    Recent& recent = _recent[KeyHash()(key) % _recent.size()];
    if (recent.key == key) {
        return recent.entry;
    }
    const auto [entry, isNew] = _entries.try_emplace(key);
    if (isNew) {
        entry->second = Pack(GlyphImage::Draw(face, glyph, static_cast<float>(key.size) * SizeStep,
                                              static_cast<float>(key.weight) * StrokeStep,
                                              static_cast<float>(key.outline) * StrokeStep));
    }
    recent = {key, entry->second};
    return recent.entry;
}

void GlyphAtlas::BeginFrame() {
    // What one frame needs, and a page to spare: less would empty the atlas over and over.
    if (_wasJustEmptied) {
        _pageAllowance = std::max<std::size_t>(_pages.size(), 1) + 1;
    }
    _wasJustEmptied = _pages.size() > _pageAllowance;
    if (_wasJustEmptied) {
        _entries.clear();
        _recent.fill({});
        _pages.clear();
        _shelves.clear();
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

GlyphAtlas::Entry GlyphAtlas::Pack(GlyphImage image) {
    const int width = image.bitmap.width;
    const int height = image.bitmap.height;
    if (image.bitmap.pixels.empty() || width > PageSide || height > PageSide) {
        return {};
    }
    Shelf& shelf = ShelfFor(width, height);
    const int left = shelf.usedWidth;
    shelf.usedWidth += width;
    _pages.back()->SetPixels(left, shelf.top, std::move(image.bitmap));

    const auto toUv = [](int x, int y) {
        return Vec2{static_cast<float>(x), static_cast<float>(PageSide - y)} / PageSide;
    };
    return {_pages.back().get(),
            image.rect,
            {toUv(left, shelf.top + height), toUv(left + width, shelf.top)}};
}

GlyphAtlas::Shelf& GlyphAtlas::ShelfFor(int width, int height) {
    const int shelfHeight = (height + ShelfHeightStep - 1) / ShelfHeightStep * ShelfHeightStep;
    for (Shelf& shelf : _shelves) {
        if (shelf.height == shelfHeight && shelf.usedWidth + width <= PageSide) {
            return shelf;
        }
    }
    int top = _shelves.empty() ? PageSide : _shelves.back().top + _shelves.back().height;
    if (top + shelfHeight > PageSide) {
        _pages.push_back(std::make_shared<Texture>(PageSide, PageSide));
        _shelves.clear();
        top = 0;
    }
    return _shelves.emplace_back(Shelf{.top = top, .height = shelfHeight});
}

} // namespace engine
