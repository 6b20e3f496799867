/*
 * Answers hit tests from the target's current bounds, so the opening moves with it.
 */
#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHandlers.h"

// Lets pointers through the graphic on its object, over one target only.
class TutorialRaycastFilter final : public engine::Component, public engine::HitFilter {
public:
    void SetAllowedTarget(engine::Ref<engine::Object> target) { _allowedTarget = target; }
    void ClearAllowedTarget() { _allowedTarget = nullptr; }

    // True means the graphic takes the hit, so without a target, or with an inactive one, it
    // blocks everywhere.
    bool AcceptsHit(engine::Vec2 screenPoint) override {
        return !_allowedTarget || !_allowedTarget->IsActiveInTree() ||
               !engine::ContainsScreenPoint(_allowedTarget->GetTransform(), screenPoint);
    }

private:
    engine::Ref<engine::Object> _allowedTarget;
};
