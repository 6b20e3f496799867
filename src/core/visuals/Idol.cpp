/*
 * Passes the idol's looks on to her renderer and effect, and skips a reference that is empty.
 */
#include "core/visuals/Idol.h"

#include "engine/scene/Object.h"

void Idol::SetSprite(engine::Sprite sprite) {
    if (_spriteRenderer) {
        _spriteRenderer->SetSprite(std::move(sprite));
    }
}

void Idol::SetHalloweenEffectActive(bool isActive) {
    if (_halloweenEffect) {
        _halloweenEffect->SetActive(isActive);
    }
}

void Idol::SetRoomLayout(float localPositionY, int sortingOrder) {
    // The height applies even without a renderer; only the order needs one.
    GetTransform().SetY(localPositionY);
    SetSortingOrder(sortingOrder);
}

void Idol::SetSortingOrder(int sortingOrder) {
    if (_spriteRenderer) {
        _spriteRenderer->SetSortingOrder(sortingOrder);
    }
}
