/*
 * Keeps a stock of effect objects as children of the owner: spawning takes one from the pool, and
 * recycling gives it back.
 */
#include "core/visuals/EffectPool.h"

using engine::Object;

EffectPool::EffectPool(engine::Template effect, int startCount)
    : _pool("Effect", std::move(effect)), _startCount(startCount) {}

void EffectPool::OnCreated() {
    // All are taken before any goes back, so that the pool cannot hand out the same object twice.
    for (int count = 0; count < _startCount; ++count) {
        _pool.Take(Owner());
    }
    RecycleAll();
}

void EffectPool::Recycle(Object& effect) {
    if (auto* pool = effect.Parent()->Get<EffectPool>()) {
        pool->_pool.GiveBack(effect);
    } else {
        effect.SetActive(false);
    }
}

Object& EffectPool::Spawn(engine::Vec2 worldPosition) {
    Object& effect = _pool.Take(Owner());
    effect.GetTransform().SetWorldPosition(worldPosition);
    return effect;
}

std::vector<Object*> EffectPool::Spawned() const {
    std::vector<Object*> effects = Owner().Children();
    std::erase_if(effects, [](const Object* effect) { return !effect->IsActiveSelf(); });
    return effects;
}

void EffectPool::RecycleAll() {
    // Spawned builds its own list, so giving effects back does not disturb this loop.
    for (Object* effect : Spawned()) {
        _pool.GiveBack(*effect);
    }
}
