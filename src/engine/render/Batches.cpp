/*
 * Takes shapes in drawing order and assigns each to a batch, weighing wasted texture reads against
 * the cost of another draw call. Place finds the latest batch that overlaps the shape on a coarse
 * screen grid, and Choose considers only that batch and later ones, which keeps the drawing order
 * intact. Corners are then appended to one shared vertex list, and closing a polygon records its
 * range in the chosen batch. Reset must come first, since prices and grid cells depend on the
 * screen size.
 */
#include "engine/render/Batches.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

// A further draw call is worth this share of a screenful of texture reads. The price doubles every
// few calls, so that a busy frame trades fill rate for a bounded number of them.
constexpr float FirstCallPrice = 0.01f;
// With no batches open a call costs 0.01 of a screen, with 3 it costs 0.02, and with 30 about 10
// screens.
constexpr float CallsPerDoubling = 3;

constexpr float Impossible = std::numeric_limits<float>::infinity();

// The texture reads that are wasted if the shape joins the batch.
float PriceOfJoining(const Batch& batch, const Surface& surface, float area) {
    // A batch has one mask at most, and one texture when it has a material. Say a batch of area
    // 1000 holds one texture and a shape of area 200 brings another, without masks: the batch pays
    // one extra read over 1000 pixels and the shape one over 200, so the price is 1200. A shape
    // with the batch's own texture costs 0.
    const bool addsTexture = surface.texture != nullptr && batch.SlotOf(surface.texture) < 0;
    const bool addsMask = surface.mask != nullptr && surface.mask != batch.mask;
    const int room = surface.shading.material != nullptr ? 1 : Batch::MaxTextures;
    if ((addsTexture && batch.textureCount == room) || (addsMask && batch.mask != nullptr) ||
        batch.shading != surface.shading) {
        return Impossible;
    }
    const int addedReads = int{addsTexture} + int{addsMask};
    const int allReads = batch.textureCount + int{batch.mask != nullptr} + addedReads;
    const int neededReads = int{surface.texture != nullptr} + int{surface.mask != nullptr};
    return static_cast<float>(addedReads) * batch.area +
           static_cast<float>(allReads - neededReads) * area;
}

} // namespace

float AreaOf(std::span<const ScreenVertex> corners) {
    float doubled = 0;
    // Sums the cross products of a fan from the first corner; the absolute value makes the winding
    // irrelevant. Fewer than three corners give 0. A 4 by 3 rectangle gives 12 + 12, halved to 12.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        const Vec2 first = corners[i - 1].position - corners[0].position;
        const Vec2 second = corners[i].position - corners[0].position;
        doubled += first.x * second.y - first.y * second.x;
    }
    return std::abs(doubled) / 2;
}

int Batch::SlotOf(const Texture* texture) const {
    for (int slot = 0; slot < textureCount; ++slot) {
        if (textures[slot] == texture) {
            return slot;
        }
    }
    return -1;
}

void Batch::AppendIndices(std::vector<std::uint32_t>& indices) const {
    for (const Run& run : runs) {
        // A run from 0 to 8 with 4 corners gives the triangles 0 1 2, 0 2 3, 4 5 6 and 4 6 7.
        for (std::uint32_t first = run.first; first < run.end; first += run.corners) {
            for (std::uint32_t corner = first + 2; corner < first + run.corners; ++corner) {
                indices.insert(indices.end(), {first, corner - 1, corner});
            }
        }
    }
}

void Batches::Reset(Vec2 screenSize) {
    _screenSize = screenSize;
    _vertices.clear();
    // The batches themselves stay as they were; Open clears each one when it is next used.
    _count = 0;
    _firstCorner = 0;
}

void Batches::Add(std::span<const ScreenVertex> corners, const Surface& surface) {
    Rect bounds{corners[0].position, corners[0].position};
    for (const ScreenVertex& corner : corners) {
        bounds = bounds.Including(corner.position);
    }
    if (BeginShape(bounds, AreaOf(corners), surface)) {
        for (const ScreenVertex& corner : corners) {
            AddCorner(corner);
        }
        ClosePolygon();
    }
}

bool Batches::BeginShape(const Rect& bounds, float area, const Surface& surface) {
    // Rejects zero, infinite and NaN areas, so that none of them reaches the prices or a batch's
    // total.
    if (!std::isnormal(area)) {
        return false;
    }
    const Cells cells = CellsUnder(bounds);
    Cover(Place(cells, area, surface), cells);
    return true;
}

void Batches::AddShape(std::span<const ScreenVertex> corners,
                       std::span<const std::uint32_t> polygonEnds, float area,
                       const Surface& surface) {
    if (polygonEnds.empty() || !std::isnormal(area)) {
        return;
    }
    _polygonCells.clear();
    Rect bounds{corners[0].position, corners[0].position};
    std::uint32_t first = 0;
    for (const std::uint32_t end : polygonEnds) {
        Rect polygon{corners[first].position, corners[first].position};
        for (; first < end; ++first) {
            polygon = polygon.Including(corners[first].position);
        }
        _polygonCells.push_back(CellsUnder(polygon));
        bounds = bounds.Including(polygon.min).Including(polygon.max);
    }
    // The batch is chosen by the bounds of the whole shape, since all its polygons must be drawn
    // after whatever lies below any of them.
    Batch& batch = Place(CellsUnder(bounds), area, surface);
    for (const Cells& cells : _polygonCells) {
        Cover(batch, cells);
    }
    const auto offset = static_cast<std::uint32_t>(_vertices.size());
    for (const ScreenVertex& corner : corners) {
        AddCorner(corner);
    }
    // The ends count from the shape's first corner and CloseAt wants positions in the shared list:
    // with 12 vertices before it, an end of 3 becomes 15.
    for (const std::uint32_t end : polygonEnds) {
        CloseAt(offset + end);
    }
}

Batch& Batches::Place(const Cells& cells, float area, const Surface& surface) {
    // Choose may open a batch and so reallocate the vector, which is why the reference is taken
    // only afterwards.
    _shapeBatch = Choose(TopmostBatchIn(cells), surface, area);
    Batch& batch = _batches[_shapeBatch];
    if (surface.texture != nullptr && batch.SlotOf(surface.texture) < 0) {
        batch.textures[batch.textureCount++] = surface.texture;
    }
    if (surface.mask != nullptr) {
        batch.mask = surface.mask;
    }
    batch.area += area;
    _shapeSlot = static_cast<float>(batch.SlotOf(surface.texture));
    return batch;
}

void Batches::Cover(Batch& batch, const Cells& cells) {
    for (int row = cells.bottom; row <= cells.top; ++row) {
        batch.cover[row] |= cells.columns;
    }
    batch.coverBottom = std::min(batch.coverBottom, cells.bottom);
    batch.coverTop = std::max(batch.coverTop, cells.top);
}

void Batches::ClosePolygon() {
    CloseAt(static_cast<std::uint32_t>(_vertices.size()));
}

void Batches::CloseAt(std::uint32_t end) {
    // Consecutive polygons of a batch with as many corners, such as quads, share one run.
    Batch& batch = _batches[_shapeBatch];
    // Quads ending at 4 and 8 make one run, and a triangle ending at 11 starts a second. With
    // fewer than three corners nothing is recorded, but the next polygon still starts after them.
    if (const std::uint32_t corners = end - _firstCorner; corners >= 3) {
        if (!batch.runs.empty() && batch.runs.back().end == _firstCorner &&
            batch.runs.back().corners == corners) {
            batch.runs.back().end = end;
        } else {
            batch.runs.push_back({_firstCorner, end, corners});
        }
        batch.triangleCount += static_cast<int>(corners) - 2;
    }
    _firstCorner = end;
}

float Batches::Overdraw() const {
    float area = 0;
    for (const Batch& batch : All()) {
        area += batch.area;
    }
    return area / (_screenSize.x * _screenSize.y);
}

Batches::Cells Batches::CellsUnder(const Rect& bounds) const {
    const auto cell = [](float share, int count) {
        // A share of exactly 1 would land one past the last cell, so it is capped: 64 becomes 63.
        return std::min(static_cast<int>(Clamp01(share) * static_cast<float>(count)), count - 1);
    };
    const Vec2 min = bounds.min / _screenSize;
    const Vec2 max = bounds.max / _screenSize;
    constexpr std::uint64_t AllColumns = ~std::uint64_t{0};
    // Each mask cuts off one side. For columns 2 to 4, the first keeps bits 2 and up, the second
    // bits 0 to 4, and together they leave bits 2, 3 and 4.
    const std::uint64_t fromLeft = AllColumns << cell(min.x, Batch::Columns);
    const std::uint64_t toRight = AllColumns >> (Batch::Columns - 1 - cell(max.x, Batch::Columns));
    return {cell(min.y, Batch::Rows), cell(max.y, Batch::Rows), fromLeft & toRight};
}

std::size_t Batches::TopmostBatchIn(const Cells& cells) const {
    // Batch 0 needs no test, as it is the answer whether it overlaps or not. An overlapping batch
    // may itself be joined, because a batch draws its polygons in the order they were added.
    for (std::size_t after = _count; after > 1; --after) {
        const Batch& batch = _batches[after - 1];
        const int top = std::min(cells.top, batch.coverTop);
        for (int row = std::max(cells.bottom, batch.coverBottom); row <= top; ++row) {
            if ((batch.cover[row] & cells.columns) != 0) {
                return after - 1;
            }
        }
    }
    return 0;
}

std::size_t Batches::Choose(std::size_t earliest, const Surface& surface, float area) {
    std::size_t best = _count;
    float bestPrice = Impossible;
    // The first free fit ends the search, and among equal prices the earliest batch wins.
    for (std::size_t i = earliest; i < _count && bestPrice > 0; ++i) {
        if (const float price = PriceOfJoining(_batches[i], surface, area); price < bestPrice) {
            best = i;
            bestPrice = price;
        }
    }
    const float priceOfACall = FirstCallPrice * _screenSize.x * _screenSize.y *
                               std::exp2(static_cast<float>(_count) / CallsPerDoubling);
    // On a screen of 1000 by 1000 with 3 batches a call is worth 20000 reads, so a price of 1200
    // joins. If no batch can take the shape, the price stays infinite and a new one opens.
    return bestPrice == 0 || bestPrice < priceOfACall ? best : Open(surface.shading);
}

std::size_t Batches::Open(const Shading& shading) {
    if (_count == _batches.size()) {
        _batches.emplace_back();
    }
    // A batch is reused with its memory, and its cover is cleared only where it was drawn.
    Batch& batch = _batches[_count];
    for (int row = batch.coverBottom; row <= batch.coverTop; ++row) {
        batch.cover[row] = 0;
    }
    batch.textures = {};
    batch.textureCount = 0;
    batch.mask = nullptr;
    batch.shading = shading;
    batch.runs.clear();
    batch.triangleCount = 0;
    batch.area = 0;
    // Reset only after the loop above has used the old range. With the bottom above the top, the
    // first Cover sets both.
    batch.coverBottom = Batch::Rows;
    batch.coverTop = -1;
    return _count++;
}

} // namespace engine
