#pragma once

#include "engine/values/Affine.h"

#include <array>
#include <cstddef>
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

// The area of a convex polygon, in square pixels.
float AreaOf(std::span<const ScreenVertex> corners);

// A material with all that its shader is given. Shapes share a draw call only when this is equal.
struct Shading {
    const Material* material = nullptr;
    const MaterialProperties* overrides = nullptr;
    Affine screenToFrame;
    Affine screenToWorld;

    // Without a material the device draws plainly and reads nothing else.
    bool operator==(const Shading& other) const {
        return material == other.material &&
               (material == nullptr ||
                (overrides == other.overrides && screenToFrame == other.screenToFrame &&
                 screenToWorld == other.screenToWorld));
    }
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
    // The screen as a grid of cells, with a bit for each.
    static constexpr int Columns = 64;
    static constexpr int Rows = 128;

    // -1 when it is not among the textures.
    int SlotOf(const Texture* texture) const;

    std::array<const Texture*, MaxTextures> textures{};
    int textureCount = 0;
    const Texture* mask = nullptr;
    Shading shading;
    // Polygons of one number of corners, one after another among the vertices.
    struct Run {
        std::uint32_t first = 0;
        std::uint32_t end = 0;
        std::uint32_t corners = 0;
    };

    // Three corners to a triangle, each polygon a fan from its first corner.
    void AppendIndices(std::vector<std::uint32_t>& indices) const;

    std::vector<Run> runs;
    int triangleCount = 0;
    // In pixels.
    float area = 0;
    // The rows of cover that hold any cell, inclusive; none while the bottom is above the top.
    int coverBottom = Rows;
    int coverTop = -1;
    // The cells that it draws in. Rows beyond those above are clear.
    std::array<std::uint64_t, Rows> cover{};
};

// Sorts polygons, given back to front, into few and cheap draw calls. A polygon may join an earlier
// batch when nothing drawn since lies under it. A batch may mix textures, but a software renderer
// reads all of them for every pixel, so large polygons are kept to batches that suit them.
class Batches {
public:
    void Reset(Vec2 screenSize);
    // The polygon is convex.
    void Add(std::span<const ScreenVertex> corners, const Surface& surface);

    // The same for a shape of several polygons, which go to one batch: each is given corner by
    // corner and then closed. False, and nothing may follow, when the shape has no area.
    bool BeginShape(const Rect& bounds, float area, const Surface& surface);
    void AddCorner(const ScreenVertex& corner) {
        _vertices.emplace_back(corner).textureSlot = _shapeSlot;
    }
    void ClosePolygon();
    // A shape whose polygons, each of three corners or more, come all at once: their corners, and
    // where each ends among them.
    // Each covers only its own cells, so that what follows may still join a batch below the gaps
    // between them; it suits many small polygons such as particles.
    void AddShape(std::span<const ScreenVertex> corners, std::span<const std::uint32_t> polygonEnds,
                  float area, const Surface& surface);

    const std::vector<ScreenVertex>& Vertices() const { return _vertices; }
    std::span<const Batch> All() const { return std::span(_batches).first(_count); }
    // How many times an average pixel of the screen is drawn.
    float Overdraw() const;

private:
    // The rows are inclusive at both ends.
    struct Cells {
        int bottom;
        int top;
        std::uint64_t columns;
    };

    // Ends the open polygon before that corner.
    void CloseAt(std::uint32_t end);
    Cells CellsUnder(const Rect& bounds) const;
    // Joins the shape to a batch that may draw it after all that lies in the cells.
    Batch& Place(const Cells& cells, float area, const Surface& surface);
    static void Cover(Batch& batch, const Cells& cells);
    std::size_t TopmostBatchIn(const Cells& cells) const;
    std::size_t Choose(std::size_t earliest, const Surface& surface, float area);
    std::size_t Open(const Shading& shading);

    Vec2 _screenSize;
    std::vector<ScreenVertex> _vertices;
    // Those beyond the count are kept for their memory.
    std::vector<Batch> _batches;
    std::size_t _count = 0;

    // The cells of each polygon of a shape that comes all at once.
    std::vector<Cells> _polygonCells;
    // Where the polygons of the present shape go, and the first corner of the open one.
    std::size_t _shapeBatch = 0;
    float _shapeSlot = -1;
    std::uint32_t _firstCorner = 0;
};

} // namespace engine
