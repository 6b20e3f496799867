#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"
#include "engine/values/Color.h"
#include "engine/values/Vec2.h"

#include <cstdint>
#include <memory>

namespace engine {

class Material;

// Something that a canvas draws in its object's rectangle, and that pointers may hit.
class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { Change(_color, color); }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { Change(_color.a, alpha); }

    // Null draws the ordinary way.
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material);

    // Adds light to what is behind instead of covering it.
    void SetAdditive(bool isAdditive) { Change(_isAdditive, isAdditive); }

    // Pointers pass through a graphic until it is made a target. A target is hit however
    // transparent it is, in its rectangle and as far around it as the margin says.
    bool IsHitTarget() const { return _isHitTarget; }
    void SetHitTarget(bool isHitTarget);
    Vec2 HitMargin() const { return _hitMargin; }
    void SetHitMargin(Vec2 margin) { _hitMargin = margin; }

    // The size that the content asks for when it may be this wide. A SizeFitter asks in every
    // frame, so a costly answer must be remembered.
    virtual Vec2 PreferredSize(float maxWidth);

    // `opacity` is that of the canvas groups above. Must not change the tree of objects.
    virtual void Draw(DrawList& list, float opacity) = 0;
    // The same, but a graphic that can name all that its drawing depends on gives the shapes of
    // its last drawing again while none of that has changed.
    void DrawOrReplay(DrawList& list, float opacity);
    // Asks the processor early for what DrawOrReplay reads first of the transform and of the
    // recorded shapes, which lie elsewhere.
    void FetchEarly() const;

protected:
    // Writes all that Draw's shapes are made from, besides the list's own state, and says whether
    // it could; one that cannot is drawn afresh in every frame. A class that overrides Draw must
    // override this too. A value that Draw reads and this leaves out gives a stale picture, which
    // ReplayMode::Checked finds.
    //
    // A graphic whose transform, opacity, epoch and fields are as when it last described itself
    // is not asked again: so whatever changes a field that this writes must call NoteChange
    // (or Change), and ReplayMode::Checked stops the program if one did not.
    virtual bool DescribeDrawing(DrawInputs& inputs, float opacity);
    // A count that moves when something beyond the graphic's own fields and transform, which
    // DescribeDrawing writes, has changed; such as the glyph atlas that a text's letters are in.
    virtual std::uint64_t DrawingEpoch() const { return 0; }
    // What every graphic's paint is made from.
    // False for a material, whose values may change behind its pointer.
    bool DescribePaint(DrawInputs& inputs, float opacity) const;

    // The colour, material and frame of this graphic, without a texture.
    Paint MakePaint(float opacity) const;

    // Says that something that DescribeDrawing writes has changed.
    void NoteChange() { ++_revision; }
    template <class T>
    void Change(T& field, const T& value) {
        if (field != value) {
            field = value;
            NoteChange();
        }
    }

private:
    // Whether the last description still holds, as far as the graphic can tell without making it.
    bool IsAsDescribed(float opacity) const;
    void NoteDescribed(float opacity);
    // Whether the transform may have moved since the last drawing.
    bool HasMoved() const;

    // First, beside the flags of the component: all that a replay of an unchanged graphic reads
    // of it, but for its recording.
    Color _color;
    std::uint32_t _revision = 0;
    std::uint32_t _describedRevision = 0;
    std::uint32_t _describedPlacement = 0;
    float _describedOpacity = 0;
    std::uint64_t _describedEpoch = 0;
    bool _isDescribed = false;
    // Whether it had moved when last drawn.
    bool _isMoving = false;
    bool _isAdditive = false;
    bool _isHitTarget = false;
    DrawRecording _recording;
    std::shared_ptr<Material> _material;
    Vec2 _hitMargin;
};

// Catches pointers in its rectangle and draws nothing.
class HitArea final : public Graphic {
public:
    HitArea() { SetHitTarget(true); }

    void Draw(DrawList&, float) override {}
};

} // namespace engine
