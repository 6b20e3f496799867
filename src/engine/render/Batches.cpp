#include "engine/render/Batches.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

// A further draw call is worth this share of a screenful of texture reads. The price doubles every
// few calls, so that a busy frame trades fill rate for a bounded number of them.
constexpr float FirstCallPrice = 0.01f;
constexpr float CallsPerDoubling = 3;

constexpr float Impossible = std::numeric_limits<float>::infinity();

float AreaOf(std::span<const ScreenVertex> corners) {
    float doubled = 0;
    for (std::size_t i = 2; i < corners.size(); ++i) {
        const Vec2 first = corners[i - 1].position - corners[0].position;
        const Vec2 second = corners[i].position - corners[0].position;
        doubled += first.x * second.y - first.y * second.x;
    }
    return std::abs(doubled) / 2;
}

// The texture reads that are wasted if the shape joins the batch.
float PriceOfJoining(const Batch& batch, const Surface& surface, float area) {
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

int Batch::SlotOf(const Texture* texture) const {
    for (int slot = 0; slot < textureCount; ++slot) {
        if (textures[slot] == texture) {
            return slot;
        }
    }
    return -1;
}

void Batches::Reset(Vec2 screenSize) {
    _screenSize = screenSize;
    _vertices.clear();
    _count = 0;
    _topmost = {};
}

void Batches::Add(std::span<const ScreenVertex> corners, const Surface& surface) {
    const float area = AreaOf(corners);
    if (!std::isnormal(area)) {
        return;
    }
    Rect bounds{corners[0].position, corners[0].position};
    for (const ScreenVertex& corner : corners) {
        bounds = bounds.Including(corner.position);
    }
    const Cells cells = CellsUnder(bounds);
    const std::size_t chosen = Choose(TopmostBatchIn(cells), surface, area);
    Cover(cells, chosen);

    Batch& batch = _batches[chosen];
    if (surface.texture != nullptr && batch.SlotOf(surface.texture) < 0) {
        batch.textures[batch.textureCount++] = surface.texture;
    }
    if (surface.mask != nullptr) {
        batch.mask = surface.mask;
    }
    batch.area += area;

    const auto first = static_cast<std::uint32_t>(_vertices.size());
    const auto slot = static_cast<float>(batch.SlotOf(surface.texture));
    for (const ScreenVertex& corner : corners) {
        _vertices.emplace_back(corner).textureSlot = slot;
    }
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
        batch.indices.insert(batch.indices.end(), {first, first + i - 1, first + i});
    }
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
        return std::min(static_cast<int>(Clamp01(share) * static_cast<float>(count)), count - 1);
    };
    const Vec2 min = bounds.min / _screenSize;
    const Vec2 max = bounds.max / _screenSize;
    return {cell(min.x, Columns), cell(min.y, Rows), cell(max.x, Columns), cell(max.y, Rows)};
}

std::size_t Batches::TopmostBatchIn(const Cells& cells) const {
    std::int16_t topmost = 0;
    for (int row = cells.bottom; row <= cells.top; ++row) {
        for (int column = cells.left; column <= cells.right; ++column) {
            topmost = std::max(topmost, _topmost[row][column]);
        }
    }
    return static_cast<std::size_t>(topmost);
}

void Batches::Cover(const Cells& cells, std::size_t batch) {
    for (int row = cells.bottom; row <= cells.top; ++row) {
        std::fill_n(&_topmost[row][cells.left], cells.right - cells.left + 1,
                    static_cast<std::int16_t>(batch));
    }
}

std::size_t Batches::Choose(std::size_t earliest, const Surface& surface, float area) {
    std::size_t best = _count;
    float bestPrice = Impossible;
    for (std::size_t i = earliest; i < _count && bestPrice > 0; ++i) {
        if (const float price = PriceOfJoining(_batches[i], surface, area); price < bestPrice) {
            best = i;
            bestPrice = price;
        }
    }
    const auto priceOfACall = [this] {
        return FirstCallPrice * _screenSize.x * _screenSize.y *
               std::exp2(static_cast<float>(_count) / CallsPerDoubling);
    };
    return bestPrice == 0 || bestPrice < priceOfACall() ? best : Open(surface.shading);
}

std::size_t Batches::Open(const Shading& shading) {
    if (_count == _batches.size()) {
        _batches.emplace_back();
    }
    Batch& batch = _batches[_count];
    batch.indices.clear();
    batch = {.shading = shading, .indices = std::move(batch.indices)};
    return _count++;
}

} // namespace engine
