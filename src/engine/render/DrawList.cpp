/*
 * Maps shapes from local space to screen pixels, cuts them to the screen and the open clips, and
 * hands what is left to the batches. Quads that need no cutting take the short way through
 * AddUncut. The rest become a Polygon that AddCut sends along the clip stack, where AddSoftened
 * and AddMasked split it into pieces and return each to AddClipped for the next clip, until
 * Append. SpriteRun gathers sprites in buffers of the list and sends them as one shape. Reset has
 * to come first, as it sets the screen that all of this measures against.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

#include <boost/container/small_vector.hpp>

#include <algorithm>
#include <array>

namespace engine {

namespace {

constexpr std::size_t UsualCornerCount = 8;
// Half a level of 255: an alpha below this rounds to 0 in eight bits, and so does every colour
// multiplied by it.
constexpr float FaintestAlpha = 0.5f / 255;

// An additive colour gets alpha 0, so that premultiplied blending adds it and takes nothing from
// what lies behind. For example, (1, 0.5, 0) at alpha 0.5 gives 128, 64, 0 with alpha 128, or with
// 0 when additive.
std::array<std::uint8_t, 4> Premultiplied(Color color, bool isAdditive) {
    const float alpha = Clamp01(color.a);
    const auto level = [alpha](float channel) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and quicker than lround.
        return static_cast<std::uint8_t>(Clamp01(channel) * alpha * 255 + 0.5f);
    };
    return {level(color.r), level(color.g), level(color.b), level(isAdditive ? 0 : 1)};
}

// From a rectangle to the square between 0 and 1.
Affine ToFractionsOf(const Rect& rect) {
    return Affine::From(rect.min, 0, rect.Size()).Inverse();
}

// The corners go round the rectangle, because Polygon takes each corner and the next as an edge.
std::array<Vertex, 4> CornersOf(const SpritePatch& quad) {
    const auto& [rect, uv] = quad;
    return {{{rect.min, uv.min},
             {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}},
             {rect.max, uv.max},
             {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}}}};
}

Rect BoundsOf(std::span<const SpritePatch> quads) {
    // Needs at least one quad; AddQuads returns early when there is none.
    Rect bounds = quads.front().rect;
    for (const SpritePatch& quad : quads) {
        bounds = bounds.Including(quad.rect.min).Including(quad.rect.max);
    }
    return bounds;
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.Intersection(inner) == inner;
}

// 0 at the ends of a span, rising to 1 at `softness` inside them.
float EdgeFade(float place, float min, float max, float softness) {
    // In a span from 0 to 100 with a softness of 10, place 95 gives 0.5 and place 50 gives 1.
    // Without softness there is no fade, and no division by 0.
    return softness > 0 ? Clamp01(std::min(place - min, max - place) / softness) : 1;
}

} // namespace

// A convex polygon in screen pixels.
class DrawList::Polygon {
public:
    Rect BoundsIn(const Affine& screenToLocal) const {
        Rect bounds;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vec2 local = screenToLocal.Map(corners[i].position);
            bounds = i == 0 ? Rect{local, local} : bounds.Including(local);
        }
        return bounds;
    }

    // Keeps the part that lies inside a rectangle of another space, and says whether there is any.
    bool CutTo(const Affine& screenToLocal, const Rect& rect) {
        // Measured once, before any cut. Cutting only shrinks the polygon, so a side that it does
        // not cross now needs no cut later either.
        const Rect bounds = BoundsIn(screenToLocal);
        if (!bounds.Overlaps(rect)) {
            return false;
        }
        for (float Vec2::*axis : {&Vec2::x, &Vec2::y}) {
            if (bounds.min.*axis < rect.min.*axis) {
                Keep([&](Vec2 point) { return screenToLocal.Map(point).*axis - rect.min.*axis; });
            }
            if (bounds.max.*axis > rect.max.*axis) {
                Keep([&](Vec2 point) { return rect.max.*axis - screenToLocal.Map(point).*axis; });
            }
        }
        // A polygon that merely touches the rectangle can shrink to a point or an edge, which
        // covers nothing.
        return corners.size() >= 3;
    }

    struct Corner {
        Vec2 position;
        Vec2 uv;
        Color color;
        Vec2 maskUv = ScreenVertex::Unmasked;
    };
    using Corners = boost::container::small_vector<Corner, UsualCornerCount>;

    Corners corners;

private:
    // Keeps the side of a line on which the depth is not negative.
    void Keep(auto depthOf) {
        // Walks the edges once, keeping the inner corners and adding a point wherever an edge
        // crosses the line. A corner right on the line is kept, and its product of 0 adds no
        // second point there.
        Corners kept;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Corner& from = corners[i];
            const Corner& to = corners[(i + 1) % corners.size()];
            const float fromDepth = depthOf(from.position);
            const float toDepth = depthOf(to.position);
            if (fromDepth >= 0) {
                kept.push_back(from);
            }
            if (fromDepth * toDepth < 0) {
                // The signs differ, so the divisor is never 0. Depths of 3 and -1 cross at t = 3 /
                // 4, and every other value of the corner is blended by the same t.
                const float t = fromDepth / (fromDepth - toDepth);
                kept.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t),
                                Lerp(from.color, to.color, t), Lerp(from.maskUv, to.maskUv, t)});
            }
        }
        corners = kept;
    }
};

void DrawList::Reset(Vec2 screenSize, Patience patience) {
    _patience = patience;
    _screen = {{}, screenSize};
    _batches.Reset(screenSize);
    Begin({});
}

void DrawList::Begin(const Affine& view) {
    _view = view;
    _clips.clear();
}

void DrawList::AddQuad(const Affine& toWorld, const Rect& rect, const Rect& uv,
                       const Paint& paint) {
    const SpritePatch quad{rect, uv};
    Paint framed = paint;
    // Only this method fills in a missing frame. AddQuads uses the frame as given, since one quad
    // of several does not tell how far the whole reaches.
    if (framed.frame.IsEmpty()) {
        framed.frame = rect;
    }
    AddQuads(toWorld, {&quad, 1}, framed);
}

void DrawList::AddQuads(const Affine& toWorld, std::span<const SpritePatch> quads,
                        const Paint& paint) {
    if (quads.empty() || IsLeftOut(paint)) {
        return;
    }
    const Affine toScreen = _view * toWorld;
    const Shape shape = Describe(toScreen, paint);
    // The device itself cuts an upright rectangle to the screen as cheaply as one that is inside.
    const auto isUpright = [&] { return toScreen.xAxis.y == 0 && toScreen.yAxis.x == 0; };
    // Tested together first, so that a whole text inside the clips costs one test. If the bounds
    // only may show, each quad is judged by itself: a letter on the edge of a clip is cut while
    // its neighbours stay whole.
    if (const Rect bounds = toScreen.MapBounds(BoundsOf(quads));
        IsInsideClips(bounds) && (Encloses(_screen, bounds) || isUpright())) {
        AddUncut(toScreen, quads, bounds, shape);
    } else if (MayShow(bounds)) {
        for (const SpritePatch& quad : quads) {
            if (const Rect quadBounds = toScreen.MapBounds(quad.rect); IsUncut(quadBounds)) {
                AddUncut(toScreen, {&quad, 1}, quadBounds, shape);
            } else {
                AddCut(toScreen, CornersOf(quad), shape);
            }
        }
    }
}

void DrawList::AddPolygon(const Affine& toWorld, std::span<const Vertex> corners,
                          const Paint& paint) {
    if (!IsLeftOut(paint)) {
        const Affine toScreen = _view * toWorld;
        // Always the long way, because AddUncut knows only quads of a single colour.
        AddCut(toScreen, corners, Describe(toScreen, paint));
    }
}

void DrawList::AddSprite(const Affine& toWorld, const Sprite& sprite, const Rect& rect, Paint paint,
                         float borderScale) {
    paint.texture = sprite.GetTexture().get();
    // The frame is the whole rectangle, so a material runs across all the patches of a sliced
    // sprite and does not start anew in each.
    paint.frame = rect;
    const SpritePatches patches = sprite.Patches(rect, borderScale);
    AddQuads(toWorld, {patches.begin(), patches.end()}, paint);
}

void DrawList::SpriteRun::Add(const Affine& toWorld, const Texture* texture,
                              std::span<const SpritePatch> patches, Color color, bool additive) {
    if (!_isGathering) {
        _list.AddQuads(toWorld, patches,
                       {.texture = texture, .color = color, .additive = additive});
        return;
    }
    // As IsLeftOut, but with the texture asked about once.
    if (color.a < FaintestAlpha) {
        return;
    }
    // White and no texture look the same, so they are made one here and do not break the run.
    if (texture == Texture::White().get()) {
        texture = nullptr;
    }
    if (texture != _texture) {
        // Must come before the texture changes, as Send labels what was gathered with the current
        // one.
        Send();
        _texture = texture;
        _hasPixels.reset();
    }
    if (_list._patience == Patience::SkipWhileFadingIn && color.a < 1 && texture != nullptr) {
        if (!_hasPixels) {
            _hasPixels = texture->AskForPixels();
        }
        if (!*_hasPixels) {
            return;
        }
    }
    const Affine toScreen = _list._view * toWorld;
    const auto premultiplied = Premultiplied(color, additive);
    std::vector<ScreenVertex>& corners = _list._runCorners;
    const auto& [xAxis, yAxis, origin] = toScreen;
    // The determinant is the factor by which the transform scales areas, also when it rotates or
    // mirrors: stretching by 2 and by 3 gives 6.
    const float scale = std::abs(xAxis.x * yAxis.y - xAxis.y * yAxis.x);
    for (const SpritePatch& patch : patches) {
        std::array<ScreenVertex, 4> placed;
        const std::array<Vertex, 4> local = CornersOf(patch);
        for (std::size_t i = 0; i < local.size(); ++i) {
            placed[i] = {toScreen.Map(local[i].position), local[i].uv, ScreenVertex::Unmasked,
                         premultiplied};
        }
        Rect bounds{placed[0].position, placed[0].position};
        for (const ScreenVertex& corner : placed) {
            bounds = bounds.Including(corner.position);
        }
        if (Encloses(_list._screen, bounds)) {
            corners.insert(corners.end(), placed.begin(), placed.end());
            _area += std::abs(patch.rect.Width() * patch.rect.Height()) * scale;
        } else {
            // Cut to the screen, if any of it shows.
            Polygon polygon;
            for (const ScreenVertex& corner : placed) {
                polygon.corners.push_back({corner.position, corner.uv, color});
            }
            // The corners are already in screen pixels, so no transform is needed.
            if (!polygon.CutTo({}, _list._screen)) {
                continue;
            }
            const std::size_t first = corners.size();
            // Every corner has the sprite's one colour, which cutting cannot change, so the
            // premultiplied value still holds.
            for (const Polygon::Corner& corner : polygon.corners) {
                corners.push_back(
                    {corner.position, corner.uv, ScreenVertex::Unmasked, premultiplied});
            }
            // Measures only the corners just added, from `first` on.
            _area += AreaOf(std::span(corners).subspan(first));
        }
        // Ends count from the start of the run: two whole quads and then a triangle give 4, 8 and
        // 11.
        _list._runEnds.push_back(static_cast<std::uint32_t>(corners.size()));
    }
}

void DrawList::SpriteRun::Send() {
    // Also called when nothing was gathered, at the first texture and at the end of an empty run.
    // Clearing keeps the buffers' memory for the next run.
    if (!_list._runEnds.empty()) {
        _list._batches.AddShape(_list._runCorners, _list._runEnds, _area, {.texture = _texture});
    }
    _list._runCorners.clear();
    _list._runEnds.clear();
    _area = 0;
}

void DrawList::PushClip(const Affine& toWorld, const Rect& rect, Vec2 softness) {
    const Vec2 half = rect.Size() / 2;
    Clip& clip = _clips.emplace_back();
    // Fixed at the time of the push: a later SetView does not move a clip that is already open.
    clip.screenToLocal = (_view * toWorld).Inverse();
    clip.rect = rect;
    // At most half the size, so that the fades of opposite edges meet in the middle and do not
    // cross: a width of 10 turns a softness of 8 into 5.
    clip.softness = {std::min(softness.x, half.x), std::min(softness.y, half.y)};
}

void DrawList::PushMask(const Affine& toWorld, const Sprite& sprite, const Rect& rect,
                        float borderScale) {
    PushClip(toWorld, rect);
    _clips.back().mask = sprite;
    _clips.back().maskPatches = sprite.Patches(rect, borderScale);
}

void DrawList::Pop() {
    // There must be an open clip, as popping an empty vector is undefined. Begin drops all clips,
    // so a push and its Pop belong to the same drawable.
    _clips.pop_back();
}

bool DrawList::IsVisible(const Affine& toWorld, const Rect& rect) const {
    return MayShow((_view * toWorld).MapBounds(rect));
}

bool DrawList::IsTooFaint(float alpha) {
    return alpha < FaintestAlpha;
}

bool DrawList::IsLeftOut(const Paint& paint) const {
    if (paint.color.a < FaintestAlpha) {
        return true;
    }
    const bool maySkip = _patience == Patience::SkipWhileFadingIn && paint.color.a < 1;
    // The texture is asked last, and only when the answer can matter: an opaque shape is never
    // skipped for its pixels.
    return maySkip && paint.texture != nullptr && !paint.texture->AskForPixels();
}

// Compares bounds only. A false is final, but a rotated shape may pass here and still be cut away
// entirely.
bool DrawList::MayShow(const Rect& screenBounds) const {
    return screenBounds.Overlaps(_screen) && std::ranges::all_of(_clips, [&](const Clip& clip) {
               return clip.screenToLocal.MapBounds(screenBounds).Overlaps(clip.rect);
           });
}

bool DrawList::IsUncut(const Rect& screenBounds) const {
    return Encloses(_screen, screenBounds) && IsInsideClips(screenBounds);
}

bool DrawList::IsInsideClips(const Rect& screenBounds) const {
    return std::ranges::all_of(_clips, [&](const Clip& clip) {
        // Under a mask nothing counts as inside, since each shape needs its mask coordinates. The
        // soft border is left out as well, because alpha changes there.
        return !clip.mask && Encloses(clip.rect.Expanded(-clip.softness),
                                      clip.screenToLocal.MapBounds(screenBounds));
    });
}

void DrawList::AddCut(const Affine& toScreen, std::span<const Vertex> corners, const Shape& shape) {
    Polygon polygon;
    for (const Vertex& corner : corners) {
        polygon.corners.push_back(
            {toScreen.Map(corner.position), corner.uv, corner.color * shape.paint.color});
    }
    // The screen comes first, so that the clips split only what can be seen.
    if (polygon.CutTo({}, _screen)) {
        AddClipped(polygon, 0, shape);
    }
}

void DrawList::AddUncut(const Affine& toScreen, std::span<const SpritePatch> quads,
                        const Rect& screenBounds, const Shape& shape) {
    float area = 0;
    if (Encloses(_screen, screenBounds)) {
        for (const SpritePatch& quad : quads) {
            area += std::abs(quad.rect.Width() * quad.rect.Height());
        }
        const auto& [xAxis, yAxis, origin] = toScreen;
        // Local area times the determinant gives pixels: a quad of 10 by 10 at a scale of 2 has
        // 100 * 4 = 400.
        area *= std::abs(xAxis.x * yAxis.y - xAxis.y * yAxis.x);
    } else {
        // Upright, and partly beyond the screen: only what shows is drawn.
        for (const SpritePatch& quad : quads) {
            if (const Rect shown = toScreen.MapBounds(quad.rect).Intersection(_screen);
                !shown.IsEmpty()) {
                area += shown.Width() * shown.Height();
            }
        }
    }
    if (!_batches.BeginShape(screenBounds.Intersection(_screen), area, shape.surface)) {
        return;
    }
    const auto color = Premultiplied(shape.paint.color, shape.paint.additive);
    for (const SpritePatch& quad : quads) {
        for (const Vertex& corner : CornersOf(quad)) {
            _batches.AddCorner(
                {toScreen.Map(corner.position), corner.uv, ScreenVertex::Unmasked, color});
        }
        _batches.ClosePolygon();
    }
}

DrawList::Shape DrawList::Describe(const Affine& toScreen, const Paint& paint) const {
    Shape shape{paint, {}};
    const Texture* white = Texture::White().get();
    shape.surface.texture = paint.texture != white ? paint.texture : nullptr;
    if (paint.material != nullptr && !paint.material->IsPlain(paint.overrides)) {
        // A material gets the white texture itself in place of null, while plain shapes use null
        // for both and so share a surface.
        shape.surface.texture = paint.texture != nullptr ? paint.texture : white;
        // Both transforms start at screen pixels, one leading to fractions of the frame and the
        // other to the world. With a frame from 10 to 30, a pixel at local x 15 gets 0.25.
        shape.surface.shading = {paint.material, paint.overrides,
                                 ToFractionsOf(paint.frame) * toScreen.Inverse(), _view.Inverse()};
    }
    for (const Clip& clip : _clips) {
        if (clip.mask) {
            // Later clips overwrite earlier ones, which leaves the innermost mask. The pointer
            // leads into the clip stack, so nothing may be pushed while the shape is in use.
            shape.mask = &clip;
            shape.surface.mask = clip.mask.GetTexture().get();
        }
    }
    return shape;
}

// Plain clips, and masks other than the chosen one, only cut and let the loop go on. A soft clip
// or the chosen mask takes over instead, and calls back with the next index for each piece, so the
// recursion ends with the stack.
void DrawList::AddClipped(Polygon polygon, std::size_t clipIndex, const Shape& shape) {
    for (; clipIndex < _clips.size(); ++clipIndex) {
        const Clip& clip = _clips[clipIndex];
        if (!polygon.CutTo(clip.screenToLocal, clip.rect)) {
            return;
        }
        if (&clip == shape.mask) {
            AddMasked(polygon, clipIndex, shape);
            return;
        }
        if (clip.softness != Vec2{}) {
            AddSoftened(polygon, clipIndex, shape);
            return;
        }
    }
    Append(polygon, shape);
}

// The fade is straight within each band along an edge, so corners on the bands' limits carry it.
void DrawList::AddSoftened(const Polygon& polygon, std::size_t clipIndex, const Shape& shape) {
    const Clip& clip = _clips[clipIndex];
    const Rect& outer = clip.rect;
    const Rect inner = outer.Expanded(-clip.softness);
    const Rect bounds = polygon.BoundsIn(clip.screenToLocal);
    // These cut each axis into three bands: a span from 0 to 100 with a softness of 10 has limits
    // 0, 10, 90 and 100.
    const Vec2 limits[] = {outer.min, inner.min, inner.max, outer.max};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect band{{limits[column].x, limits[row].y},
                            {limits[column + 1].x, limits[row + 1].y}};
            if (!band.Overlaps(bounds)) {
                continue;
            }
            Polygon piece = polygon;
            if (!piece.CutTo(clip.screenToLocal, band)) {
                continue;
            }
            for (Polygon::Corner& corner : piece.corners) {
                const Vec2 local = clip.screenToLocal.Map(corner.position);
                // The two axes multiply, and so do nested soft clips, as each works on the alpha
                // that the last one left.
                corner.color.a *= EdgeFade(local.x, outer.min.x, outer.max.x, clip.softness.x) *
                                  EdgeFade(local.y, outer.min.y, outer.max.y, clip.softness.y);
            }
            AddClipped(piece, clipIndex + 1, shape);
        }
    }
}

void DrawList::AddMasked(const Polygon& polygon, std::size_t clipIndex, const Shape& shape) {
    const Clip& clip = _clips[clipIndex];
    // Each patch maps to its own part of the mask's picture, so the polygon is split among them.
    // What no patch covers is dropped.
    for (const SpritePatch& patch : clip.maskPatches) {
        Polygon piece = polygon;
        if (!piece.CutTo(clip.screenToLocal, patch.rect)) {
            continue;
        }
        const Affine toPatch = ToFractionsOf(patch.rect) * clip.screenToLocal;
        for (Polygon::Corner& corner : piece.corners) {
            // Halfway across a patch whose uv runs from 0.5 to 1, the mask is read at 0.75.
            corner.maskUv = patch.uv.PointAt(toPatch.Map(corner.position));
        }
        AddClipped(piece, clipIndex + 1, shape);
    }
}

void DrawList::Append(const Polygon& polygon, const Shape& shape) {
    boost::container::small_vector<ScreenVertex, UsualCornerCount> vertices;
    for (const Polygon::Corner& corner : polygon.corners) {
        vertices.push_back({corner.position, corner.uv, corner.maskUv,
                            Premultiplied(corner.color, shape.paint.additive)});
    }
    _batches.Add({vertices.data(), vertices.size()}, shape.surface);
}

} // namespace engine
