#pragma once

#include "engine/values/Affine.h"

namespace engine {

class Object;

// Where an object is: a rectangle anchored in its parent's, turned and scaled about its pivot.
// Anchors and pivot are fractions from the bottom left. World objects leave their size at zero,
// and their position is then simply the offset from the parent.
class Transform {
public:
    explicit Transform(Object& owner) : _owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& Owner() const { return _owner; }

    // The anchored position: from the anchor point to the pivot.
    Vec2 Position() const { return _placement.position; }
    void SetPosition(Vec2 position) { Set(_placement.position, position); }
    void SetX(float x) { SetPosition({x, Position().y}); }
    void SetY(float y) { SetPosition({Position().x, y}); }

    Vec2 Scale() const { return _placement.scale; }
    void SetScale(Vec2 scale) { Set(_placement.scale, scale); }
    void SetScale(float scale) { SetScale({scale, scale}); }

    // Degrees, anticlockwise.
    float Rotation() const { return _placement.rotation; }
    void SetRotation(float degrees) { Set(_placement.rotation, degrees); }

    // Anchors that lie apart stretch the rectangle with its parent.
    Vec2 AnchorMin() const { return _placement.anchorMin; }
    Vec2 AnchorMax() const { return _placement.anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Vec2 anchor) { SetAnchors(anchor, anchor); }
    Vec2 Pivot() const { return _placement.pivot; }
    void SetPivot(Vec2 pivot) { Set(_placement.pivot, pivot); }

    // The size beyond the span of the anchors.
    Vec2 SizeDelta() const { return _placement.sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta) { Set(_placement.sizeDelta, sizeDelta); }

    // The whole size, whatever the anchors.
    Vec2 Size() const { return Resolved().size; }
    void SetSize(Vec2 size);
    void SetWidth(float width);
    void SetHeight(float height);

    // The corners, measured from their anchors.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsets(Vec2 min, Vec2 max);

    // Covers the parent but for these margins.
    void Stretch(float left = 0.0f, float bottom = 0.0f, float right = 0.0f, float top = 0.0f);

    // The pivot as seen from the parent's pivot.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);

    // The rectangle in the object's own space, whose origin is the pivot.
    Rect LocalRect() const;

    const Affine& LocalToWorld() const { return Resolved().toWorld; }
    Vec2 ToWorld(Vec2 localPoint) const { return LocalToWorld().Map(localPoint); }
    Vec2 ToLocal(Vec2 worldPoint) const { return LocalToWorld().Inverse().Map(worldPoint); }
    Vec2 WorldPosition() const { return LocalToWorld().origin; }
    void SetWorldPosition(Vec2 position);
    Rect WorldBounds() const { return LocalToWorld().MapBounds(LocalRect()); }

    void CopyFrom(const Transform& other);

private:
    friend class Object;

    struct Placement {
        Vec2 position;
        Vec2 sizeDelta;
        Vec2 anchorMin{0.5f, 0.5f};
        Vec2 anchorMax{0.5f, 0.5f};
        Vec2 pivot{0.5f, 0.5f};
        Vec2 scale{1.0f, 1.0f};
        float rotation = 0.0f;
    };

    struct Resolution {
        Vec2 size;
        Affine toWorld;
    };

    template <class T>
    void Set(T& field, T value) {
        if (field != value) {
            field = value;
            Invalidate();
        }
    }

    const Resolution& Resolved() const {
        if (_isStale) {
            Resolve();
        }
        return _resolution;
    }

    void Resolve() const;
    void Invalidate();
    const Transform* Parent() const;
    Rect AnchorRect() const;

    Object& _owner;
    Placement _placement;
    mutable Resolution _resolution;
    mutable bool _isStale = true;
};

} // namespace engine
