#pragma once

#include "engine/assets/Sprite.h"
#include "engine/render/Batches.h"
#include "engine/values/Affine.h"
#include "engine/values/Color.h"
#include "engine/values/Rect.h"
#include "engine/values/Vec2.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class Material;
class MaterialProperties;
class Texture;

// How a shape is coloured. What it points to must live until the frame is drawn.
struct Paint {
    // Plain white when null.
    const Texture* texture = nullptr;
    Color color{1, 1, 1, 1};
    // Adds light to what is behind instead of covering it.
    bool additive = false;
    const Material* material = nullptr;
    const MaterialProperties* overrides = nullptr;
    // The local rectangle across which a material's `vLocal` runs from 0 to 1.
    Rect frame{};
};

// A corner of a polygon, in local space.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color{1, 1, 1, 1};
};

// The corner at a fraction of a picture's patch, for a shape cut out of it.
inline Vertex VertexAt(const SpritePatch& patch, Vec2 fraction) {
    return {patch.rect.PointAt(fraction), patch.uv.PointAt(fraction)};
}

// What becomes of a shape whose picture is still being decoded. One that is see-through is most
// likely fading in, and nobody misses it for a frame or two.
enum class Patience { WaitForAll, SkipWhileFadingIn };

// Collects the shapes of one frame, back to front, and groups them into few draw calls. Clips and
// masks cut the shapes as they are added, so they cost no draw calls of their own.
class DrawList {
public:
    // Empties the list for a screen of that many pixels.
    void Reset(Vec2 screenSize, Patience patience);
    // Starts a drawable: with this view, and no clip that another may have left behind.
    void Begin(const Affine& view);

    // How the world of the shapes that follow maps to screen pixels. Every drawable starts with
    // the camera's view; a canvas sets its own.
    void SetView(const Affine& worldToScreen) { _view = worldToScreen; }
    const Affine& View() const { return _view; }

    void AddQuad(const Affine& toWorld, const Rect& rect, const Rect& uv, const Paint& paint);
    // Several of one paint, such as the letters of a text, at little more than the cost of one.
    void AddQuads(const Affine& toWorld, std::span<const SpritePatch> quads, const Paint& paint);
    // The polygon must be convex. Its corners' colours multiply the paint's.
    void AddPolygon(const Affine& toWorld, std::span<const Vertex> corners, const Paint& paint);
    // Stretches the sprite over the rectangle, nine-sliced when `borderScale` (local units for a
    // unit of its border) is above 0. The paint's texture and frame are taken from the arguments.
    void AddSprite(const Affine& toWorld, const Sprite& sprite, const Rect& rect, Paint paint,
                   float borderScale = 0);

    // Gathers sprites that differ only in their places and colours, such as the particles of an
    // emitter, into shapes that the batches sort among the draw calls once, rather than one by
    // one. Nothing else may be added to the list while it lives; it adds what it holds when it
    // ends.
    class SpriteRun {
    public:
        explicit SpriteRun(DrawList& list) : _list(list), _isGathering(list._clips.empty()) {}
        SpriteRun(const SpriteRun&) = delete;
        SpriteRun& operator=(const SpriteRun&) = delete;
        ~SpriteRun() { Send(); }

        // As AddSprite without borders or a material, of the patches that the caller took from
        // the sprite, and its texture (null for plain white): the caller can take them once for
        // a rectangle one unit wide, and let each place scale them.
        void Add(const Affine& toWorld, const Texture* texture,
                 std::span<const SpritePatch> patches, Color color, bool additive);

    private:
        void Send();

        DrawList& _list;
        // Under a clip each sprite is added on its own.
        const bool _isGathering;
        const Texture* _texture = nullptr;
        // Whether the texture's pixels are there, once asked.
        std::optional<bool> _hasPixels;
        float _area = 0;
    };

    // Until the matching Pop, shapes are cut to the rectangle and fade out over `softness` local
    // units inside its edges. Clips nest.
    void PushClip(const Affine& toWorld, const Rect& rect, Vec2 softness = {});
    // Until the matching Pop, shapes take on the opacity of the sprite, placed as by AddSprite.
    // Of nested masks only the innermost shapes; the others cut to their rectangles.
    void PushMask(const Affine& toWorld, const Sprite& sprite, const Rect& rect,
                  float borderScale = 0);
    void Pop();

    // Whether any of the rectangle may show, given the screen and the clips: lets a caller skip
    // costly work.
    bool IsVisible(const Affine& toWorld, const Rect& rect) const;
    // Whether a shape of this opacity would be left out, whatever its paint: lets a caller skip
    // placing it.
    static bool IsTooFaint(float alpha);

    const Batches& GetBatches() const { return _batches; }

private:
    class Polygon;

    struct Clip {
        Affine screenToLocal;
        Rect rect;
        Vec2 softness;
        Sprite mask;
        SpritePatches maskPatches;
    };

    // What the pieces of one shape share on their way through the clips.
    struct Shape {
        const Paint& paint;
        Surface surface;
        const Clip* mask = nullptr;
    };

    bool IsLeftOut(const Paint& paint) const;
    bool MayShow(const Rect& screenBounds) const;
    bool IsUncut(const Rect& screenBounds) const;
    bool IsInsideClips(const Rect& screenBounds) const;
    void AddCut(const Affine& toScreen, std::span<const Vertex> corners, const Shape& shape);
    // The quads lie inside the clips, and inside the screen unless they are upright.
    void AddUncut(const Affine& toScreen, std::span<const SpritePatch> quads,
                  const Rect& screenBounds, const Shape& shape);
    Shape Describe(const Affine& toScreen, const Paint& paint) const;
    void AddClipped(Polygon polygon, std::size_t clipIndex, const Shape& shape);
    void AddSoftened(const Polygon& polygon, std::size_t clipIndex, const Shape& shape);
    void AddMasked(const Polygon& polygon, std::size_t clipIndex, const Shape& shape);
    void Append(const Polygon& polygon, const Shape& shape);

    Rect _screen;
    Patience _patience = Patience::WaitForAll;
    Affine _view;
    std::vector<Clip> _clips;
    Batches _batches;
    // What a sprite run has gathered: its corners, and where each polygon ends among them.
    std::vector<ScreenVertex> _runCorners;
    std::vector<std::uint32_t> _runEnds;
};

} // namespace engine
