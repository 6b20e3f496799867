#pragma once

#include "engine/values/Affine.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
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

    bool operator==(const Surface&) const = default;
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
        _fresh.emplace_back(corner).textureSlot = _shapeSlot;
    }
    void ClosePolygon();
    // A shape whose polygons, each of three corners or more, come all at once: their corners, and
    // where each ends among them.
    // Each covers only its own cells, so that what follows may still join a batch below the gaps
    // between them; it suits many small polygons such as particles.
    void AddShape(std::span<const ScreenVertex> corners, std::span<const std::uint32_t> polygonEnds,
                  float area, const Surface& surface);

    // The shapes that a run of calls gave, to be given again as they were. They are placed anew,
    // so a shape joins the batch that the batches of this frame offer it.
    struct Recording {
        struct Shape {
            Rect bounds;
            float area = 0;
            // Where its polygons end among those of the recording.
            std::uint32_t lastPolygon = 0;
            Surface surface;
            // The texture slot that its corners were given.
            float slot = -1;
        };

        std::vector<Shape> shapes;
        // Where each polygon ends among the corners.
        std::vector<std::uint32_t> polygonEnds;
        std::vector<ScreenVertex> corners;
    };

    // A recording in one block of memory behind some bytes of the caller's, so that giving it
    // again reads one run of memory.
    class PackedRecording {
    public:
        // With no shapes.
        void Pack(std::span<const std::byte> prefix) { Pack(prefix, {}); }
        void Pack(std::span<const std::byte> prefix, const Recording& recording);

        // A shape as the block keeps it: a material's shading, which few shapes have, lies
        // apart, so that the shape takes less than a line.
        struct Shape {
            Rect bounds;
            float area = 0;
            // Where its runs end among those of the recording.
            std::uint32_t lastRun = 0;
            const Texture* texture = nullptr;
            const Texture* mask = nullptr;
            float slot = -1;
            // Among the shadings, counting from 1; 0 for none.
            std::uint32_t shading = 0;
        };

        std::span<const std::byte> Prefix() const;
        std::span<const Shape> Shapes() const;
        // Polygons of one shape with as many corners, one after another.
        struct Run {
            // Where the last of them ends among the corners.
            std::uint32_t end = 0;
            std::uint32_t corners = 0;
        };

        std::span<const Run> Runs() const;
        std::span<const ScreenVertex> Corners() const;
        Surface SurfaceOf(const Shape& shape) const;
        // Whether the shapes are those of the recording, whichever slots their corners took.
        bool HasShapesOf(const Recording& recording) const;
        // Asks the processor early for the first lines, which hold what a replay reads first.
        void FetchEarly() const;

    private:
        // The prefix is a graphic's inputs, which are short.
        struct Header {
            std::uint16_t prefixSize = 0;
            std::uint16_t shadingCount = 0;
            std::uint32_t shapeCount = 0;
            std::uint32_t runCount = 0;
            std::uint32_t cornerCount = 0;
        };
        // In units of the block, from its start. The shapes and their runs come first, as a
        // replay of a graphic that knows itself unchanged reads nothing else.
        struct Layout {
            std::size_t shapes;
            std::size_t runs;
            std::size_t prefix;
            std::size_t corners;
            std::size_t shadings;
            std::size_t end;
        };
        using Unit = std::uint64_t;

        const Header& GetHeader() const { return *reinterpret_cast<const Header*>(_block.data()); }
        static Layout LayoutOf(const Header& header);
        template <class T>
        std::span<const T> Part(std::size_t unit, std::uint32_t count) const {
            return {reinterpret_cast<const T*>(_block.data() + unit), count};
        }

        std::vector<Unit> _block;
    };

    // Until StopRecording, what is added is also written down. Recordings do not nest.
    void StartRecording(Recording& recording);
    void StopRecording();
    // Corners that need no other slot are not copied but read from the recording when the
    // vertices are, so it must stay as it is until then; Unlend copies them if it cannot.
    void Replay(const PackedRecording& recording);
    void Unlend(const PackedRecording& recording);

    std::size_t VertexCount() const { return _fresh.size() + _lentCount; }
    // All corners in order, as the indices count them, into room for VertexCount of them.
    void CopyVertices(std::span<ScreenVertex> to) const;
    // The same, as a copy to look into.
    std::vector<ScreenVertex> Vertices() const;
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
    // Ends polygons of so many corners each until that corner.
    void CloseRunAt(std::uint32_t end, std::uint32_t corners);
    Cells CellsUnder(const Rect& bounds) const;
    // Joins the shape to a batch that may draw it after all that lies in the cells.
    Batch& Place(const Cells& cells, float area, const Surface& surface);
    static void Cover(Batch& batch, const Cells& cells);
    std::size_t TopmostBatchIn(const Cells& cells) const;
    std::size_t Choose(std::size_t earliest, const Surface& surface, float area);
    std::size_t Open(const Shading& shading);

    // A stretch of the vertices: the next of the fresh corners, or corners of a recording.
    struct Piece {
        const ScreenVertex* lent = nullptr;
        std::uint32_t count = 0;
    };

    void AddPiece(const ScreenVertex* lent, std::uint32_t count);

    Vec2 _screenSize;
    // The corners that were added, and those of replays that were copied.
    std::vector<ScreenVertex> _fresh;
    // The vertices in order, but for the fresh corners after the last piece.
    std::vector<Piece> _pieces;
    std::size_t _piecedFresh = 0;
    std::uint32_t _lentCount = 0;
    // Copies of lent corners whose recording changed before the vertices were read.
    std::vector<std::vector<ScreenVertex>> _unlent;
    // Those beyond the count are kept for their memory.
    std::vector<Batch> _batches;
    std::size_t _count = 0;

    // The cells of each polygon of a shape that comes all at once.
    std::vector<Cells> _polygonCells;
    // Where the polygons of the present shape go, and the first corner of the open one.
    std::size_t _shapeBatch = 0;
    float _shapeSlot = -1;
    std::uint32_t _firstCorner = 0;

    Recording* _recording = nullptr;
    std::size_t _recordingFrom = 0;

    // The last batch chosen. While it is free for its surface, meaning that the shape added
    // nothing that the batch did not read already, and no batch from the earliest on was free
    // before it, the next shape of that surface can take it without a search.
    struct Choice {
        Surface surface;
        std::size_t earliest = 0;
        std::size_t batch = 0;
        bool isFree = false;
    };
    Choice _lastChoice;

    // The price of a further draw call, for so many batches.
    std::size_t _callPriceCount = std::numeric_limits<std::size_t>::max();
    float _callPrice = 0;
};

} // namespace engine
