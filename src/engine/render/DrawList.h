#pragma once

#include "engine/assets/Sprite.h"
#include "engine/render/Batches.h"
#include "engine/values/Affine.h"
#include "engine/values/Color.h"
#include "engine/values/Rect.h"
#include "engine/values/Vec2.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <type_traits>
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

// What a graphic's shapes are made from, besides the list's view, screen, patience and clips:
// written out value by value, so that two frames compare as bytes. Only values without padding
// go in. A sprite goes in by its identity, and a recording keeps the sprite alive, so that no
// other can come to the same address while the recording stands for it.
class DrawInputs {
public:
    // Enough for any graphic of the engine; one that writes more is simply drawn afresh.
    static constexpr std::size_t Capacity = 192;

    template <class T>
    DrawInputs& operator<<(const T& value) {
        static_assert(std::is_trivially_copyable_v<T> && !std::is_pointer_v<T>);
        if (_size + sizeof(T) <= Capacity) {
            std::memcpy(_bytes.data() + _size, &value, sizeof(T));
        }
        _size += sizeof(T);
        return *this;
    }
    DrawInputs& operator<<(const Sprite& sprite);
    // For something whose owner keeps it alive and never at another address for as long as the
    // recording can be replayed, such as an atlas's page within one generation.
    DrawInputs& Address(const void* address) {
        return *this << reinterpret_cast<std::uintptr_t>(address);
    }

    void Clear();
    bool IsComplete() const { return _size <= Capacity; }
    std::span<const std::byte> Bytes() const { return std::span(_bytes).first(_size); }

private:
    friend class DrawList;

    std::array<std::byte, Capacity> _bytes;
    std::size_t _size = 0;
    std::vector<const Sprite*> _sprites;
};

// How the list deals with recordings. Checked draws every graphic afresh and stops the program
// when a recording that would have been replayed differs from what was drawn; the environment
// variable RINGLIGHT_CHECK_REPLAYS sets it from the start.
enum class ReplayMode { On, Off, Checked };

// The shapes that a graphic last drew, with all that they were drawn from, so that an unchanged
// graphic costs the list no more than copying them. A copy starts out empty.
class DrawRecording {
public:
    DrawRecording() = default;
    DrawRecording(const DrawRecording&) {}
    DrawRecording& operator=(const DrawRecording&) = delete;
    ~DrawRecording() = default;

    // Asks the processor early for what a replay reads first.
    void FetchEarly() const { packed.FetchEarly(); }

private:
    friend class DrawList;

    // Whether the shapes are those of the inputs. Only a graphic whose inputs stay as they were
    // for two frames running is recorded, so that one that moves in every frame costs little.
    bool isKept = false;
    bool isSteady = false;
    // Set in a checked list when the recording would have been replayed.
    bool wasDue = false;
    // The number of the list's state, its view, screen, patience and clips, that it was made in.
    std::uint64_t state = 0;
    // The inputs, and behind them the shapes.
    Batches::PackedRecording packed;
    // The frame of the list whose batches read its corners, while they may.
    std::uint64_t lentInFrame = 0;
    // Only kept alive, and so last, after all that a replay reads.
    std::vector<Sprite> sprites;
};

// Collects the shapes of one frame, back to front, and groups them into few draw calls. Clips and
// masks cut the shapes as they are added, so they cost no draw calls of their own. A replayed
// recording is read again when the batches' vertices are, so its graphic must live until then.
class DrawList {
public:
    // Empties the list for a screen of that many pixels.
    void Reset(Vec2 screenSize, Patience patience);
    // Starts a drawable: with this view, and no clip that another may have left behind.
    void Begin(const Affine& view);

    // How the world of the shapes that follow maps to screen pixels. Every drawable starts with
    // the camera's view; a canvas sets its own.
    void SetView(const Affine& worldToScreen) {
        _view = worldToScreen;
        _state = 0;
    }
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

    // Gives the batches again what the recording holds, if it was drawn from these very inputs
    // in the state that the list is in now, and says whether it did. If not, the caller draws
    // afresh while a Recorder writes it down.
    bool Replay(DrawRecording& recording, const DrawInputs& inputs);
    // The same for a caller that knows its inputs to be those that it gave last time, without
    // comparing them. A checked list replays nothing, and the caller should then give the inputs
    // to Replay and ask IsKeptFromOther whether it was right.
    bool ReplayUnchanged(DrawRecording& recording);
    // Whether the recording holds shapes that were drawn from inputs other than these.
    static bool IsKeptFromOther(const DrawRecording& recording, const DrawInputs& inputs);

    // Writes down what is drawn while it lives. Only a drawing that is finished is kept, and
    // not one that left out a shape whose picture was still being decoded.
    class Recorder {
    public:
        Recorder(DrawList& list, DrawRecording& recording);
        // Whether it writes anything down.
        bool IsRecording() const { return _isRecording; }
        Recorder(const Recorder&) = delete;
        Recorder& operator=(const Recorder&) = delete;
        ~Recorder();

        void Finish(const DrawInputs& inputs);

    private:
        DrawList& _list;
        DrawRecording& _recording;
        Batches::PackedRecording _due;
        bool _isRecording = false;
        bool _isFinished = false;
    };

    static ReplayMode GetReplayMode();
    static void SetReplayMode(ReplayMode mode);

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

    // The view, the screen, the patience and the clips, as a recording was made in them.
    struct State {
        std::uint64_t number = 0;
        std::uint64_t hash = 0;
        Affine view;
        Rect screen;
        Patience patience = Patience::WaitForAll;
        std::vector<Clip> clips;
    };

    bool IsLeftOut(const Paint& paint);
    void Unlend(DrawRecording& recording);
    bool IsInState(const DrawRecording& recording);
    // The number of the state that the list is in. A state that the last frame was in at the same
    // point, or anywhere, keeps its number, so a recording compares one number to know that it was
    // made in this state; any other state takes a number that no list has given before.
    std::uint64_t StateNumber();
    std::uint64_t HashOfState() const;
    bool IsIn(const State& state) const;
    void Hold(DrawRecording& recording, const DrawInputs& inputs);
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
    // Unique among all lists' frames.
    std::uint64_t _frame = 0;
    Patience _patience = Patience::WaitForAll;
    Affine _view;
    std::vector<Clip> _clips;
    // The number of the present state, or 0 until it is asked for after a change.
    std::uint64_t _state = 0;
    // The states that were asked for in this frame and the last, of whichever list, in order.
    // Those beyond the counts are kept for their memory.
    static std::vector<State> _states;
    static std::size_t _stateCount;
    static std::vector<State> _lastStates;
    static std::size_t _lastStateCount;
    Batches _batches;
    // What the recorder writes down, before it is packed.
    Batches::Recording _recorded;
    // Whether a shape was left out while its picture was decoded, since the recording began.
    bool _hasSkippedAny = false;
    // What a sprite run has gathered: its corners, and where each polygon ends among them.
    std::vector<ScreenVertex> _runCorners;
    std::vector<std::uint32_t> _runEnds;
};

} // namespace engine
