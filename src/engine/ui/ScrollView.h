#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/ui/Axis.h"
#include "engine/ui/PointerHandlers.h"

#include <optional>

namespace engine {

// Slides its content by drag and wheel, glides on after a flick and springs back from the ends, in
// real time. Disabling it locks the content in place, though code can still move it.
class ScrollView final : public Component, public DragHandler, public WheelHandler {
public:
    Event<> onScrolled;

    Axis axis = Axis::Vertical;
    // The masked window, and the child of it that slides. The content is anchored and pivoted at
    // the viewport's top, or at its left when scrolling sideways.
    Ref<Object> viewport;
    Ref<Object> content;

    // How far the content has moved from its start, in canvas units.
    float Offset() const;
    float MaxOffset() const;
    // Jumps there, within the ends, and stops any glide.
    void SetOffset(float offset);
    void ScrollToEnd();

    void StopMovement();

private:
    struct Drag {
        int pointerId;
        float startOffset;
        float startPoint;
    };

    void OnDisabled() override;
    void OnFrame() override;
    void OnDragPossible(const Pointer&) override { StopMovement(); }
    void OnDragStarted(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnded(const Pointer& pointer) override;
    void OnWheel(Vec2 notches) override;

    float Forward(Vec2 offset) const;
    float WithinEnds(float offset) const;
    void Glide(float seconds);
    void Place(float offset);

    std::optional<Drag> _drag;
    std::optional<float> _wheelTarget;
    float _velocity = 0.0f;
};

} // namespace engine
