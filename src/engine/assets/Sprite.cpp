/*
 * Finds sprites by address and works out the rectangles that draw them. Find looks an address up
 * in the packaged index, which names an atlas; that atlas is read on first use and then kept.
 * Copies of a handle share one immutable definition, and a handle to none reads from the static
 * None. Patches turns a definition into pairs of rectangle and texture part in one of three ways:
 * the listed visible parts, a single stretched patch, or up to nine slices built from two
 * independent axes. From JSON, a sprite is looked for in the bundle given as context, and then
 * through Load.
 */
#include "engine/assets/Sprite.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Atlas.h"
#include "engine/assets/Bundle.h"
#include "engine/log/Log.h"
#include "engine/render/Texture.h"
#include "engine/values/Math.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace engine {

namespace {

constexpr std::string_view IndexAddress = "sprites.json";
constexpr std::string_view AtlasFolder = "atlases/";

// The packaged sprites: which atlas each is in, and the atlases that have been read.
class PackagedSprites {
public:
    static std::shared_ptr<PackagedSprites> FromAsset(const AssetFile& file) {
        auto sprites = std::make_shared<PackagedSprites>();
        ReadJson(Json::Parse(file.bytes), sprites->_atlasNames);
        return sprites;
    }

    Sprite Find(std::string_view address) {
        const auto name = _atlasNames.find(address);
        return name != _atlasNames.end() ? AtlasNamed(name->second).Find(address) : Sprite();
    }

private:
    const Atlas& AtlasNamed(const std::string& name) {
        if (const auto known = _atlases.find(name); known != _atlases.end()) {
            return known->second;
        }
        const auto description = Assets::Require<Json>(fmt::format("{}{}.json", AtlasFolder, name));
        const auto readPage = [](const std::string& page) {
            return Assets::Require<Texture>(std::string(AtlasFolder) + page);
        };
        // A std::map does not move its elements, so the reference returned stays good through
        // later insertions. If reading throws, nothing is stored and the next call tries again.
        return _atlases.try_emplace(name, *description, readPage).first->second;
    }

    std::map<std::string, std::string, std::less<>> _atlasNames;
    std::map<std::string, Atlas> _atlases;
};

// One stretch of a sprite along an axis: where it is drawn, and the part of the texture on it.
struct Stretch {
    float start = 0;
    float end = 0;
    float uvStart = 0;
    float uvEnd = 0;
};

// One axis of a sprite: the picture, with its borders and the part that the texture holds.
struct Axis {
    float size;
    float lowBorder;
    float highBorder;
    Stretch held;

    bool IsSliced(float borderScale) const { return borderScale > 0 && lowBorder + highBorder > 0; }

    // The low border, the middle and the high border; those with nothing to draw have no length.
    std::array<Stretch, 3> Slice(float start, float end, float borderScale) const {
        const bool isSliced = IsSliced(borderScale);
        const float low = isSliced ? lowBorder : 0;
        const float high = isSliced ? highBorder : 0;
        // Shrinks the borders when they would overlap: with borders of 10 and 10, a borderScale of
        // 1 and a length of 10, the scale is 0.5, so each takes 5 and the middle gets nothing.
        // IsSliced has made sure that low + high is above 0.
        const float scale = isSliced ? std::min(borderScale, (end - start) / (low + high)) : 0;
        // The cuts in the picture, and below them the places they go to. Unsliced, these are {0,
        // 0, size, size} and {start, start, end, end}, which leaves only the middle to draw.
        const float from[] = {0, low, size - high, size};
        const float to[] = {start, start + low * scale, end - high * scale, end};
        return {Place(from[0], from[1], to[0], to[1]), Place(from[1], from[2], to[1], to[2]),
                Place(from[2], from[3], to[2], to[3])};
    }

    // Maps a span of the picture onto a span of the rectangle, cut down to what the texture holds.
    // With 0 to 100 mapped onto 0 to 200 and only 10 to 90 held, the scale is 2 and the result is
    // 20 to 180.
    Stretch Place(float fromLow, float fromHigh, float toLow, float toHigh) const {
        const float low = std::max(fromLow, held.start);
        const float high = std::min(fromHigh, held.end);
        // Nothing of the span is held; the empty stretch has equal ends, and Patches skips it.
        if (high < low || held.end <= held.start) {
            return {};
        }
        const auto uvAt = [this](float place) {
            return Lerp(held.uvStart, held.uvEnd, InverseLerp(held.start, held.end, place));
        };
        // Borders that meet leave a middle of no size, which is stretched from their seam.
        if (fromHigh == fromLow) {
            return {toLow, toHigh, uvAt(low), uvAt(low)};
        }
        const float scale = (toHigh - toLow) / (fromHigh - fromLow);
        return {toLow + (low - fromLow) * scale, toHigh - (fromHigh - high) * scale, uvAt(low),
                uvAt(high)};
    }
};

} // namespace

const Sprite::Definition Sprite::None{};

Sprite::Sprite(Definition definition)
    : _definition(std::make_shared<const Definition>(std::move(definition))) {}

Sprite Sprite::Load(std::string_view address) {
    Sprite sprite = Find(address);
    if (!sprite && !address.empty()) {
        Log::Error("The sprite '{}' is missing.", address);
    }
    return sprite;
}

Sprite Sprite::Find(std::string_view address) {
    // Held here so that the index is read once, and again only from new asset folders.
    static std::shared_ptr<PackagedSprites> packaged;
    // Once the index is held, its existence is not asked about again. Without an index the answer
    // is none, and nothing is logged.
    if (address.empty() || (!packaged && !Assets::Exists(IndexAddress))) {
        return {};
    }
    try {
        packaged = Assets::Require<PackagedSprites>(IndexAddress);
        return packaged->Find(address);
    } catch (const std::runtime_error& error) {
        Log::Error("The sprite '{}' cannot be read: {}", address, error.what());
        return {};
    }
}

Sprite Sprite::FromTexture(std::shared_ptr<const Texture> texture) {
    if (!texture) {
        return {};
    }
    Definition definition;
    definition.size = texture->Size();
    definition.trim = {{}, definition.size};
    definition.texture = std::move(texture);
    return Sprite(std::move(definition));
}

bool Sprite::operator==(const Sprite& other) const {
    // Goes by texture and address, not by Identity, so handles made separately from one texture
    // are equal, as are two handles to none.
    return GetTexture() == other.GetTexture() && Address() == other.Address();
}

Vec2 Sprite::WorldSize() const {
    return Size() / CanvasUnitsPerWorldUnit;
}

bool Sprite::HasBorder() const {
    const SpriteBorder& border = Border();
    return border.left + border.bottom + border.right + border.top > 0;
}

Rect Sprite::TextureRect() const {
    const Vec2 size = GetTexture() ? GetTexture()->Size() : Vec2{};
    return {Uv().min * size, Uv().max * size};
}

SpritePatches Sprite::Patches(const Rect& rect, float borderScale) const {
    SpritePatches patches;
    if (!_definition) {
        patches.Add({rect, Uv()});
        return patches;
    }
    const bool isSliced = borderScale > 0 && HasBorder();
    if (!isSliced && !Get().parts.empty()) {
        const Vec2 scale = rect.Size() / Size();
        const Rect& trim = Trim();
        for (const Rect& part : Get().parts) {
            // The part as a fraction of the trim, which then picks the same fraction of the uv. In
            // a trim from (10, 10) to (50, 30), a part from (20, 10) to (30, 20) becomes (0.25, 0)
            // to (0.5, 0.5).
            const Rect inTrim{(part.min - trim.min) / trim.Size(),
                              (part.max - trim.min) / trim.Size()};
            patches.Add({{rect.min + part.min * scale, rect.min + part.max * scale},
                         {Uv().PointAt(inTrim.min), Uv().PointAt(inTrim.max)}});
        }
        return patches;
    }
    const SpriteBorder& border = Border();
    const Rect& trim = Trim();
    const Rect& uv = Uv();
    const Axis across{
        Size().x, border.left, border.right, {trim.min.x, trim.max.x, uv.min.x, uv.max.x}};
    const Axis up{
        Size().y, border.bottom, border.top, {trim.min.y, trim.max.y, uv.min.y, uv.max.y}};
    if (!across.IsSliced(borderScale) && !up.IsSliced(borderScale)) {
        // The middle of Slice, as the borders of an unsliced sprite have no length.
        const Stretch column = across.Place(0, across.size, rect.min.x, rect.max.x);
        const Stretch row = up.Place(0, up.size, rect.min.y, rect.max.y);
        if (row.end > row.start && column.end > column.start) {
            patches.Add({{{column.start, row.start}, {column.end, row.end}},
                         {{column.uvStart, row.uvStart}, {column.uvEnd, row.uvEnd}}});
        }
        return patches;
    }
    // Each axis is sliced by its own borders. With left and right borders only, the top and bottom
    // rows have no length, and at most three patches come out.
    const std::array<Stretch, 3> columns = across.Slice(rect.min.x, rect.max.x, borderScale);
    for (const Stretch& row : up.Slice(rect.min.y, rect.max.y, borderScale)) {
        for (const Stretch& column : columns) {
            if (row.end > row.start && column.end > column.start) {
                patches.Add({{{column.start, row.start}, {column.end, row.end}},
                             {{column.uvStart, row.uvStart}, {column.uvEnd, row.uvEnd}}});
            }
        }
    }
    return patches;
}

SpritePatch Sprite::WholePatch(const Rect& rect) const {
    if (!_definition) {
        return {rect, Uv()};
    }
    const Vec2 scale = rect.Size() / Size();
    return {{rect.min + Trim().min * scale, rect.min + Trim().max * scale}, Uv()};
}

void JsonMapping<Sprite>::Write(JsonWriter& writer, const Sprite& sprite) {
    writer.String(sprite.Address());
}

void JsonMapping<Sprite>::Read(const Json& node, Sprite& sprite, const JsonContext& context) {
    const std::string address = node.IsNull() ? "" : node.AsString();
    // The pointer form of any_cast gives null when the context holds something else, where the
    // reference form would throw.
    const auto* bundle = std::any_cast<const Bundle*>(&context);
    sprite = bundle != nullptr ? (*bundle)->FindSprite(address) : Sprite();
    // Also reached when the bundle lacks the sprite. Load logs a missing one, but not the empty
    // address that null became.
    if (!sprite) {
        sprite = Sprite::Load(address);
    }
}

} // namespace engine
