#include "engine/render/DrawList.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

#include <boost/container/small_vector.hpp>

#include <algorithm>

namespace engine {

namespace {

constexpr std::size_t UsualCornerCount = 8;
constexpr float FaintestAlpha = 0.5f / 255;

std::array<std::uint8_t, 4> Premultiplied(Color color, bool isAdditive) {
    const float alpha = Clamp01(color.a);
    const auto level = [alpha](float channel) {
        return static_cast<std::uint8_t>(Clamp01(channel) * alpha * 255 + 0.5f);
    };
    return {level(color.r), level(color.g), level(color.b), level(isAdditive ? 0 : 1)};
}

// From a rectangle to the square between 0 and 1.
Affine ToFractionsOf(const Rect& rect) {
    return Affine::From(rect.min, 0, rect.Size()).Inverse();
}

// 0 at the ends of a span, rising to 1 at `softness` inside them.
float EdgeFade(float place, float min, float max, float softness) {
    return softness > 0 ? Clamp01(std::min(place - min, max - place) / softness) : 1;
}

} // namespace

// A convex polygon in screen pixels.
class DrawList::Polygon {
public:
    // Keeps the part that lies inside a rectangle of another space, and says whether there is any.
    bool CutTo(const Affine& screenToLocal, const Rect& rect) {
        Rect bounds;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vec2 local = screenToLocal.Map(corners[i].position);
            bounds = i == 0 ? Rect{local, local} : bounds.Including(local);
        }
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
                const float t = fromDepth / (fromDepth - toDepth);
                kept.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t),
                                Lerp(from.color, to.color, t), Lerp(from.maskUv, to.maskUv, t)});
            }
        }
        corners = kept;
    }
};

void DrawList::Reset(Vec2 screenSize) {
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
    const Vertex corners[] = {
        {rect.min, uv.min},
        {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}},
        {rect.max, uv.max},
        {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}},
    };
    Paint framed = paint;
    if (framed.frame.IsEmpty()) {
        framed.frame = rect;
    }
    AddPolygon(toWorld, corners, framed);
}

void DrawList::AddPolygon(const Affine& toWorld, std::span<const Vertex> corners,
                          const Paint& paint) {
    if (paint.color.a < FaintestAlpha) {
        return;
    }
    const Affine toScreen = _view * toWorld;
    Polygon polygon;
    for (const Vertex& corner : corners) {
        polygon.corners.push_back(
            {toScreen.Map(corner.position), corner.uv, corner.color * paint.color});
    }
    if (polygon.CutTo({}, _screen)) {
        AddClipped(polygon, 0, Describe(toScreen, paint));
    }
}

void DrawList::AddSprite(const Affine& toWorld, const Sprite& sprite, const Rect& rect, Paint paint,
                         float borderScale) {
    paint.texture = sprite.GetTexture().get();
    paint.frame = rect;
    for (const SpritePatch& patch : sprite.Patches(rect, borderScale)) {
        AddQuad(toWorld, patch.rect, patch.uv, paint);
    }
}

void DrawList::PushClip(const Affine& toWorld, const Rect& rect, Vec2 softness) {
    const Vec2 half = rect.Size() / 2;
    Clip& clip = _clips.emplace_back();
    clip.screenToLocal = (_view * toWorld).Inverse();
    clip.rect = rect;
    clip.softness = {std::min(softness.x, half.x), std::min(softness.y, half.y)};
}

void DrawList::PushMask(const Affine& toWorld, const Sprite& sprite, const Rect& rect,
                        float borderScale) {
    PushClip(toWorld, rect);
    _clips.back().mask = sprite;
    _clips.back().maskPatches = sprite.Patches(rect, borderScale);
}

void DrawList::Pop() {
    _clips.pop_back();
}

bool DrawList::IsVisible(const Affine& toWorld, const Rect& rect) const {
    const Rect bounds = (_view * toWorld).MapBounds(rect);
    return bounds.Overlaps(_screen) && std::ranges::all_of(_clips, [&](const Clip& clip) {
               return clip.screenToLocal.MapBounds(bounds).Overlaps(clip.rect);
           });
}

DrawList::Shape DrawList::Describe(const Affine& toScreen, const Paint& paint) const {
    Shape shape{paint, {}};
    const Texture* white = Texture::White().get();
    shape.surface.texture = paint.texture != white ? paint.texture : nullptr;
    if (paint.material != nullptr && !paint.material->IsPlain(paint.overrides)) {
        shape.surface.texture = paint.texture != nullptr ? paint.texture : white;
        shape.surface.shading = {paint.material, paint.overrides,
                                 ToFractionsOf(paint.frame) * toScreen.Inverse(), _view.Inverse()};
    }
    for (const Clip& clip : _clips) {
        if (clip.mask) {
            shape.mask = &clip;
            shape.surface.mask = clip.mask.GetTexture().get();
        }
    }
    return shape;
}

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
    const Vec2 limits[] = {outer.min, inner.min, inner.max, outer.max};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect band{{limits[column].x, limits[row].y},
                            {limits[column + 1].x, limits[row + 1].y}};
            if (band.IsEmpty()) {
                continue;
            }
            Polygon piece = polygon;
            if (!piece.CutTo(clip.screenToLocal, band)) {
                continue;
            }
            for (Polygon::Corner& corner : piece.corners) {
                const Vec2 local = clip.screenToLocal.Map(corner.position);
                corner.color.a *= EdgeFade(local.x, outer.min.x, outer.max.x, clip.softness.x) *
                                  EdgeFade(local.y, outer.min.y, outer.max.y, clip.softness.y);
            }
            AddClipped(piece, clipIndex + 1, shape);
        }
    }
}

void DrawList::AddMasked(const Polygon& polygon, std::size_t clipIndex, const Shape& shape) {
    const Clip& clip = _clips[clipIndex];
    for (const SpritePatch& patch : clip.maskPatches) {
        Polygon piece = polygon;
        if (!piece.CutTo(clip.screenToLocal, patch.rect)) {
            continue;
        }
        const Affine toPatch = ToFractionsOf(patch.rect) * clip.screenToLocal;
        for (Polygon::Corner& corner : piece.corners) {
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
