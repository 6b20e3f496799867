#pragma once

#include "engine/values/Affine.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Material;
class MaterialProperties;
class Texture;

// A corner as the device takes it: in screen pixels, with premultiplied colour.
struct ScreenVertex {
    static constexpr Vec2 Unmasked{-1, -1};

    Vec2 position;
    Vec2 uv;
    Vec2 maskUv = Unmasked;
    std::array<std::uint8_t, 4> color{};
    // Which of its batch's textures it shows; -1 for none.
    float textureSlot = -1;
};

// A material with all that its shader is given. Shapes share a draw call only when this is equal.
struct Shading {
    const Material* material = nullptr;
    const MaterialProperties* overrides = nullptr;
    Affine screenToFrame;
    Affine screenToWorld;

    bool operator==(const Shading&) const = default;
};

// What the device needs to colour a shape. Any part may be absent.
struct Surface {
    const Texture* texture = nullptr;
    const Texture* mask = nullptr;
    Shading shading;
};

// What one draw call draws.
struct Batch {
    static constexpr int MaxTextures = 4;

    // -1 when it is not among the textures.
    int SlotOf(const Texture* texture) const;

    std::array<const Texture*, MaxTextures> textures{};
    int textureCount = 0;
    const Texture* mask = nullptr;
    Shading shading;
    std::vector<std::uint32_t> indices;
    // In pixels.
    float area = 0;
};

// Sorts polygons, given back to front, into few and cheap draw calls. A polygon may join an earlier
// batch when nothing drawn since lies under it. A batch may mix textures, but a software renderer
// reads all of them for every pixel, so large polygons are kept to batches that suit them.
class Batches {
public:
    void Reset(Vec2 screenSize);
    // The polygon is convex.
    void Add(std::span<const ScreenVertex> corners, const Surface& surface);

    const std::vector<ScreenVertex>& Vertices() const { return _vertices; }
    std::span<const Batch> All() const { return std::span(_batches).first(_count); }
    // How many times an average pixel of the screen is drawn.
    float Overdraw() const;

private:
    static constexpr int Columns = 64;
    static constexpr int Rows = 128;

    // Inclusive at both ends.
    struct Cells {
        int left;
        int bottom;
        int right;
        int top;
    };

    Cells CellsUnder(const Rect& bounds) const;
    std::size_t TopmostBatchIn(const Cells& cells) const;
    void Cover(const Cells& cells, std::size_t batch);
    std::size_t Choose(std::size_t earliest, const Surface& surface, float area);
    std::size_t Open(const Shading& shading);

    Vec2 _screenSize;
    std::vector<ScreenVertex> _vertices;
    // Those beyond the count are kept for their memory.
    std::vector<Batch> _batches;
    std::size_t _count = 0;
    // For each cell of a grid over the screen, the last batch that draws in it.
    std::array<std::array<std::int16_t, Columns>, Rows> _topmost{};
};

} // namespace engine
