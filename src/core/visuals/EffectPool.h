#pragma once

#include "engine/scene/ObjectPool.h"

#include <vector>

// Shows short effects of one kind as the children of its object, and reuses those that are over.
class EffectPool final : public engine::Component {
public:
    explicit EffectPool(engine::Template effect, int startCount = 0);

    // For an effect that is over. One that came from no pool is only deactivated.
    static void Recycle(engine::Object& effect);

    engine::Object& Spawn(engine::Vec2 worldPosition);
    // The effects that are showing, the newest last.
    std::vector<engine::Object*> Spawned() const;
    void RecycleAll();

private:
    void OnCreated() override;

    engine::ObjectPool _pool;
    int _startCount;
};
