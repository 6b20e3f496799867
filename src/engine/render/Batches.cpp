#include "engine/render/Batches.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <type_traits>

namespace engine {

namespace {

// A further draw call is worth this share of a screenful of texture reads. The price doubles every
// few calls, so that a busy frame trades fill rate for a bounded number of them.
constexpr float FirstCallPrice = 0.01f;
constexpr float CallsPerDoubling = 3;

constexpr float Impossible = std::numeric_limits<float>::infinity();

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

float AreaOf(std::span<const ScreenVertex> corners) {
    float doubled = 0;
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
        for (std::uint32_t first = run.first; first < run.end; first += run.corners) {
            for (std::uint32_t corner = first + 2; corner < first + run.corners; ++corner) {
                indices.insert(indices.end(), {first, corner - 1, corner});
            }
        }
    }
}

void Batches::Reset(Vec2 screenSize) {
    _screenSize = screenSize;
    _callPriceCount = std::numeric_limits<std::size_t>::max();
    _fresh.clear();
    _pieces.clear();
    _piecedFresh = 0;
    _lentCount = 0;
    _unlent.clear();
    _count = 0;
    _firstCorner = 0;
    _lastChoice.isFree = false;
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
    if (!std::isnormal(area)) {
        return false;
    }
    if (_recording != nullptr) {
        _recording->shapes.push_back(
            {bounds, area, static_cast<std::uint32_t>(_recording->polygonEnds.size()), surface});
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
    if (_recording != nullptr) {
        _recording->shapes.push_back(
            {bounds, area, static_cast<std::uint32_t>(_recording->polygonEnds.size()), surface});
    }
    Batch& batch = Place(CellsUnder(bounds), area, surface);
    for (const Cells& cells : _polygonCells) {
        Cover(batch, cells);
    }
    const auto offset = static_cast<std::uint32_t>(VertexCount());
    _fresh.insert(_fresh.end(), corners.begin(), corners.end());
    for (auto corner = _fresh.end() - static_cast<std::ptrdiff_t>(corners.size());
         corner != _fresh.end(); ++corner) {
        corner->textureSlot = _shapeSlot;
    }
    for (const std::uint32_t end : polygonEnds) {
        CloseAt(offset + end);
    }
}

Batch& Batches::Place(const Cells& cells, float area, const Surface& surface) {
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
    if (_recording != nullptr) {
        _recording->shapes.back().slot = _shapeSlot;
    }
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
    CloseAt(static_cast<std::uint32_t>(VertexCount()));
}

void Batches::CloseAt(std::uint32_t end) {
    // Consecutive polygons of a batch with as many corners, such as quads, share one run.
    Batch& batch = _batches[_shapeBatch];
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
    if (_recording != nullptr) {
        _recording->polygonEnds.push_back(end - _recordingFrom);
        _recording->shapes.back().lastPolygon =
            static_cast<std::uint32_t>(_recording->polygonEnds.size());
    }
}

void Batches::StartRecording(Recording& recording) {
    recording.shapes.clear();
    recording.polygonEnds.clear();
    recording.corners.clear();
    _recording = &recording;
    _recordingFrom = VertexCount();
}

// While recording nothing is lent, so the recorded corners are the last fresh ones.
void Batches::StopRecording() {
    const std::size_t count = VertexCount() - _recordingFrom;
    _recording->corners.assign(_fresh.end() - static_cast<std::ptrdiff_t>(count), _fresh.end());
    _recording = nullptr;
}

void Batches::Replay(const PackedRecording& recording) {
    const std::span<const PackedRecording::Run> runs = recording.Runs();
    const std::span<const ScreenVertex> corners = recording.Corners();
    std::uint32_t run = 0;
    for (const PackedRecording::Shape& shape : recording.Shapes()) {
        BeginShape(shape.bounds, shape.area, recording.SurfaceOf(shape));
        if (shape.lastRun == run) {
            continue;
        }
        // The shape's corners go in at once, and its polygons are closed after them.
        const std::uint32_t first = run == 0 ? 0 : runs[run - 1].end;
        const std::uint32_t last = runs[shape.lastRun - 1].end;
        const auto offset = static_cast<std::uint32_t>(VertexCount()) - first;
        if (_shapeSlot == shape.slot && _recording == nullptr) {
            AddPiece(corners.data() + first, last - first);
        } else {
            _fresh.insert(_fresh.end(), corners.begin() + first, corners.begin() + last);
            for (auto corner = _fresh.end() - (last - first); corner != _fresh.end(); ++corner) {
                corner->textureSlot = _shapeSlot;
            }
        }
        for (; run < shape.lastRun; ++run) {
            CloseRunAt(runs[run].end + offset, runs[run].corners);
        }
    }
}

void Batches::CloseRunAt(std::uint32_t end, std::uint32_t corners) {
    if (corners < 3) {
        // Such a run holds one polygon.
        CloseAt(end);
        return;
    }
    if (_recording != nullptr) {
        // A recording writes down each polygon.
        for (std::uint32_t next = _firstCorner + corners; next <= end; next += corners) {
            CloseAt(next);
        }
        return;
    }
    Batch& batch = _batches[_shapeBatch];
    if (!batch.runs.empty() && batch.runs.back().end == _firstCorner &&
        batch.runs.back().corners == corners) {
        batch.runs.back().end = end;
    } else {
        batch.runs.push_back({_firstCorner, end, corners});
    }
    batch.triangleCount += static_cast<int>((end - _firstCorner) / corners * (corners - 2));
    _firstCorner = end;
}

void Batches::AddPiece(const ScreenVertex* lent, std::uint32_t count) {
    if (_fresh.size() > _piecedFresh) {
        _pieces.push_back({nullptr, static_cast<std::uint32_t>(_fresh.size() - _piecedFresh)});
        _piecedFresh = _fresh.size();
    }
    if (!_pieces.empty() && _pieces.back().lent != nullptr &&
        _pieces.back().lent + _pieces.back().count == lent) {
        _pieces.back().count += count;
    } else {
        _pieces.push_back({lent, count});
    }
    _lentCount += count;
}

void Batches::Unlend(const PackedRecording& recording) {
    const std::span<const ScreenVertex> corners = recording.Corners();
    const auto isLent = [&](const Piece& piece) {
        const std::less<const ScreenVertex*> isBefore;
        return piece.lent != nullptr && !isBefore(piece.lent, corners.data()) &&
               isBefore(piece.lent, corners.data() + corners.size());
    };
    for (Piece& piece : _pieces) {
        if (isLent(piece)) {
            piece.lent = _unlent.emplace_back(piece.lent, piece.lent + piece.count).data();
        }
    }
}

void Batches::CopyVertices(std::span<ScreenVertex> to) const {
    auto next = to.begin();
    auto fresh = _fresh.begin();
    for (const Piece& piece : _pieces) {
        if (piece.lent != nullptr) {
            next = std::copy_n(piece.lent, piece.count, next);
        } else {
            next = std::copy_n(fresh, piece.count, next);
            fresh += piece.count;
        }
    }
    std::copy(fresh, _fresh.end(), next);
}

std::vector<ScreenVertex> Batches::Vertices() const {
    std::vector<ScreenVertex> vertices(VertexCount());
    CopyVertices(vertices);
    return vertices;
}

void Batches::PackedRecording::Pack(std::span<const std::byte> prefix, const Recording& recording) {
    std::vector<Shape> shapes;
    std::vector<Run> runs;
    std::vector<Shading> shadings;
    shapes.reserve(recording.shapes.size());
    std::uint32_t polygon = 0;
    for (const Recording::Shape& shape : recording.shapes) {
        // A run ends with its shape, whose polygons may go to another batch than the next's.
        const std::size_t firstRun = runs.size();
        for (; polygon < shape.lastPolygon; ++polygon) {
            const std::uint32_t end = recording.polygonEnds[polygon];
            const std::uint32_t begin = polygon == 0 ? 0 : recording.polygonEnds[polygon - 1];
            if (runs.size() > firstRun && runs.back().corners == end - begin && end - begin >= 3) {
                runs.back().end = end;
            } else {
                runs.push_back({end, end - begin});
            }
        }
        const Surface& surface = shape.surface;
        if (surface.shading != Shading{}) {
            shadings.push_back(surface.shading);
        }
        shapes.push_back(
            {shape.bounds, shape.area, static_cast<std::uint32_t>(runs.size()), surface.texture,
             surface.mask, shape.slot,
             surface.shading != Shading{} ? static_cast<std::uint32_t>(shadings.size()) : 0});
    }
    const Header header{
        static_cast<std::uint16_t>(prefix.size()), static_cast<std::uint16_t>(shadings.size()),
        static_cast<std::uint32_t>(shapes.size()), static_cast<std::uint32_t>(runs.size()),
        static_cast<std::uint32_t>(recording.corners.size())};
    const Layout layout = LayoutOf(header);
    _block.resize(layout.end);
    const auto copy = [this](std::size_t unit, const void* from, std::size_t bytes) {
        if (bytes > 0) {
            std::memcpy(_block.data() + unit, from, bytes);
        }
    };
    copy(0, &header, sizeof(header));
    copy(layout.prefix, prefix.data(), prefix.size());
    copy(layout.shapes, shapes.data(), shapes.size() * sizeof(Shape));
    copy(layout.runs, runs.data(), runs.size() * sizeof(Run));
    copy(layout.corners, recording.corners.data(), recording.corners.size() * sizeof(ScreenVertex));
    copy(layout.shadings, shadings.data(), shadings.size() * sizeof(Shading));
}

std::span<const std::byte> Batches::PackedRecording::Prefix() const {
    if (_block.empty()) {
        return {};
    }
    return Part<std::byte>(LayoutOf(GetHeader()).prefix, GetHeader().prefixSize);
}

std::span<const Batches::PackedRecording::Shape> Batches::PackedRecording::Shapes() const {
    if (_block.empty()) {
        return {};
    }
    return Part<Shape>(LayoutOf(GetHeader()).shapes, GetHeader().shapeCount);
}

std::span<const Batches::PackedRecording::Run> Batches::PackedRecording::Runs() const {
    if (_block.empty()) {
        return {};
    }
    return Part<Run>(LayoutOf(GetHeader()).runs, GetHeader().runCount);
}

std::span<const ScreenVertex> Batches::PackedRecording::Corners() const {
    if (_block.empty()) {
        return {};
    }
    return Part<ScreenVertex>(LayoutOf(GetHeader()).corners, GetHeader().cornerCount);
}

Surface Batches::PackedRecording::SurfaceOf(const Shape& shape) const {
    Surface surface{shape.texture, shape.mask, {}};
    if (shape.shading != 0) {
        surface.shading = Part<Shading>(LayoutOf(GetHeader()).shadings,
                                        GetHeader().shadingCount)[shape.shading - 1];
    }
    return surface;
}

bool Batches::PackedRecording::HasShapesOf(const Recording& recording) const {
    // A corner's slot is that of the batch that took it, which another frame may choose anew.
    const auto sameCorner = [](const ScreenVertex& a, const ScreenVertex& b) {
        return a.position == b.position && a.uv == b.uv && a.maskUv == b.maskUv &&
               a.color == b.color;
    };
    // The runs as polygons, and where each shape's polygons end among them.
    std::vector<std::uint32_t> polygonEnds;
    std::vector<std::uint32_t> lastPolygons;
    std::uint32_t begin = 0;
    std::uint32_t run = 0;
    for (const Shape& shape : Shapes()) {
        for (; run < shape.lastRun; ++run) {
            const Run& polygons = Runs()[run];
            if (polygons.corners < 3) {
                polygonEnds.push_back(polygons.end);
            }
            for (std::uint32_t end = begin + polygons.corners;
                 polygons.corners >= 3 && end <= polygons.end; end += polygons.corners) {
                polygonEnds.push_back(end);
            }
            begin = polygons.end;
        }
        lastPolygons.push_back(static_cast<std::uint32_t>(polygonEnds.size()));
    }
    if (Shapes().size() != recording.shapes.size()) {
        return false;
    }
    for (std::size_t i = 0; i < recording.shapes.size(); ++i) {
        const Shape& a = Shapes()[i];
        const Recording::Shape& b = recording.shapes[i];
        if (a.bounds != b.bounds || a.area != b.area || SurfaceOf(a) != b.surface ||
            lastPolygons[i] != b.lastPolygon) {
            return false;
        }
    }
    return polygonEnds == recording.polygonEnds &&
           std::ranges::equal(Corners(), recording.corners, sameCorner);
}

void Batches::PackedRecording::FetchEarly() const {
    // The header and a shape or two: most graphics draw one shape.
    constexpr std::size_t FetchedBytes = 192;
    constexpr std::size_t LineBytes = 64;
    const auto* bytes = reinterpret_cast<const char*>(_block.data());
    const std::size_t size = std::min(_block.size() * sizeof(Unit), FetchedBytes);
    for (std::size_t offset = 0; offset < size; offset += LineBytes) {
        __builtin_prefetch(bytes + offset);
    }
}

Batches::PackedRecording::Layout Batches::PackedRecording::LayoutOf(const Header& header) {
    static_assert(std::is_trivially_copyable_v<Shape> &&
                  std::is_trivially_copyable_v<ScreenVertex> &&
                  std::is_trivially_copyable_v<Shading>);
    static_assert(alignof(Shape) <= alignof(Unit) && alignof(ScreenVertex) <= alignof(Unit) &&
                  alignof(Shading) <= alignof(Unit) && sizeof(Header) % sizeof(Unit) == 0);
    const auto units = [](std::size_t bytes) { return (bytes + sizeof(Unit) - 1) / sizeof(Unit); };
    Layout layout{};
    layout.shapes = units(sizeof(Header));
    layout.runs = layout.shapes + units(header.shapeCount * sizeof(Shape));
    layout.prefix = layout.runs + units(header.runCount * sizeof(Run));
    layout.corners = layout.prefix + units(header.prefixSize);
    layout.shadings = layout.corners + units(header.cornerCount * sizeof(ScreenVertex));
    layout.end = layout.shadings + units(header.shadingCount * sizeof(Shading));
    return layout;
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
    constexpr std::uint64_t AllColumns = ~std::uint64_t{0};
    const std::uint64_t fromLeft = AllColumns << cell(min.x, Batch::Columns);
    const std::uint64_t toRight = AllColumns >> (Batch::Columns - 1 - cell(max.x, Batch::Columns));
    return {cell(min.y, Batch::Rows), cell(max.y, Batch::Rows), fromLeft & toRight};
}

std::size_t Batches::TopmostBatchIn(const Cells& cells) const {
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
    // Batches only ever gain textures, so one that is not free for a surface never becomes so.
    if (_lastChoice.isFree && earliest >= _lastChoice.earliest && earliest <= _lastChoice.batch &&
        surface == _lastChoice.surface) {
        return _lastChoice.batch;
    }
    std::size_t best = _count;
    float bestPrice = Impossible;
    for (std::size_t i = earliest; i < _count && bestPrice > 0; ++i) {
        if (const float price = PriceOfJoining(_batches[i], surface, area); price < bestPrice) {
            best = i;
            bestPrice = price;
        }
    }
    const auto priceOfACall = [this] {
        if (_callPriceCount != _count) {
            _callPriceCount = _count;
            _callPrice = FirstCallPrice * _screenSize.x * _screenSize.y *
                         std::exp2(static_cast<float>(_count) / CallsPerDoubling);
        }
        return _callPrice;
    };
    const bool isFree = bestPrice == 0;
    const bool joins = isFree || bestPrice < priceOfACall();
    // A batch that opens for a surface is free for it once the shape is in. Set field by field,
    // as a whole choice built first and then copied is read back before its writes are done.
    const std::size_t chosen = joins ? best : Open(surface.shading);
    _lastChoice.surface = surface;
    _lastChoice.earliest = earliest;
    _lastChoice.batch = chosen;
    _lastChoice.isFree = isFree || !joins;
    return chosen;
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
    batch.coverBottom = Batch::Rows;
    batch.coverTop = -1;
    return _count++;
}

} // namespace engine
