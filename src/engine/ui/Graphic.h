#pragma once

#include "engine/scene/Component.h"
#include "engine/values/Color.h"
#include "engine/values/Vec2.h"

#include <memory>
#include <utility>

namespace engine {

class DrawList;
class Material;
struct Paint;

// Something that a canvas draws in its object's rectangle, and that pointers may hit.
class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    // Null draws the ordinary way.
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

    // Adds light to what is behind instead of covering it.
    void SetAdditive(bool isAdditive) { _isAdditive = isAdditive; }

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

protected:
    // The colour, material and frame of this graphic, without a texture.
    Paint MakePaint(float opacity) const;

private:
    Color _color;
    bool _isAdditive = false;
    bool _isHitTarget = false;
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
