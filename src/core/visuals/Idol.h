#pragma once

#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"

// The idol as she stands in the scene. IdolController decides what she shows.
class Idol final : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    // Optional, both.
    engine::Ref<engine::Animator> _upgradeAnimator;
    engine::Ref<engine::Object> _halloweenEffect;

    engine::SpriteRenderer* GetIdolSpriteRenderer() const { return _spriteRenderer.Get(); }
    engine::Animator* UpgradeAnimator() const { return _upgradeAnimator.Get(); }

    void SetSprite(engine::Sprite sprite);
    void SetHalloweenEffectActive(bool isActive);
    void SetRoomLayout(float localPositionY, int sortingOrder);
    void SetSortingOrder(int sortingOrder);
};
