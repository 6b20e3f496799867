#pragma once

#include "engine/values/JsonMapping.h"
#include "engine/values/Rect.h"
#include "engine/values/Vec2.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture;

// Art is measured in canvas units, of which this many make one unit of the world.
inline constexpr float CanvasUnitsPerWorldUnit = 100;

// The edges of a sprite that keep their size when it is nine-sliced, in canvas units.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

// A rectangle and the part of a texture that fills it.
struct SpritePatch {
    Rect rect;
    Rect uv;
};

// The up to nine patches that draw a sprite: its slices, or its visible parts.
class SpritePatches {
public:
    static constexpr std::size_t Capacity = 9;

    void Add(const SpritePatch& patch) { _patches[_count++] = patch; }
    const SpritePatch* begin() const { return _patches.data(); }
    const SpritePatch* end() const { return _patches.data() + _count; }

private:
    std::array<SpritePatch, Capacity> _patches;
    std::size_t _count = 0;
};

// A shared handle to a picture in a texture, or to none. It is cheap to copy and keeps the texture
// alive. In JSON it is its address, with "" or null for none.
class Sprite {
public:
    struct Definition {
        std::string address;
        std::shared_ptr<const Texture> texture;
        Rect uv{{0, 0}, {1, 1}};
        Vec2 size;
        Rect trim;
        // Rectangles within the trim, in the same units, that hold all of the picture that shows
        // and leave out its clear parts. Where two meet, they share a whole edge. None when the
        // trim is drawn whole.
        std::vector<Rect> parts;
        Vec2 pivot{0.5f, 0.5f};
        SpriteBorder border;
    };

    Sprite() = default;
    explicit Sprite(Definition definition);

    // The sprite at an address such as "ui/coin". A missing one is none, and an error that names
    // it is logged; the empty address is none without an error.
    static Sprite Load(std::string_view address);
    // The same for a sprite that may well be absent: no error.
    static Sprite Find(std::string_view address);
    // The whole of a texture, one canvas unit to a pixel.
    static Sprite FromTexture(std::shared_ptr<const Texture> texture);

    explicit operator bool() const { return _definition != nullptr; }
    bool operator==(const Sprite& other) const;
    // Handles of one identity draw the very same, for as long as one of them lives.
    const void* Identity() const { return _definition.get(); }

    // A handle to none has no address, no texture and no size.
    const std::string& Address() const { return Get().address; }
    const std::shared_ptr<const Texture>& GetTexture() const { return Get().texture; }
    // The whole picture with its transparent margins, in canvas units and in world units.
    Vec2 Size() const { return Get().size; }
    Vec2 WorldSize() const;
    Vec2 Pivot() const { return Get().pivot; }
    // The picture at some size, with its pivot on the origin.
    Rect RectAroundPivot(Vec2 size) const { return {-size * Pivot(), size - size * Pivot()}; }
    const SpriteBorder& Border() const { return Get().border; }
    bool HasBorder() const;
    // The part of the picture that the texture holds, in canvas units from its bottom left.
    const Rect& Trim() const { return Get().trim; }
    // Where that part is in the texture: from 0 to 1, and in pixels from the bottom left.
    const Rect& Uv() const { return Get().uv; }
    Rect TextureRect() const;

    // What to draw to stretch the picture over a rectangle: its visible parts, or with a
    // `borderScale` above 0 nine-sliced, a unit of border taking that much of the rectangle, or
    // less when it is too small.
    SpritePatches Patches(const Rect& rect, float borderScale = 0) const;
    // The trimmed picture as one patch, clear parts and all, for a caller that shapes it itself.
    SpritePatch WholePatch(const Rect& rect) const;

private:
    static const Definition None;

    // Inline, for a frame asks a few thousand times.
    const Definition& Get() const { return _definition ? *_definition : None; }

    std::shared_ptr<const Definition> _definition;
};

// With a `const Bundle*` as the context, that bundle's sprites come before the packaged ones.
template <>
struct JsonMapping<Sprite> {
    static void Write(JsonWriter& writer, const Sprite& sprite);
    static void Read(const Json& node, Sprite& sprite, const JsonContext& context);
};

} // namespace engine
