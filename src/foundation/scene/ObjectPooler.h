#pragma once

#include "engine/scene/Object.h"

#include <deque>
#include <map>

// Fixed sets of objects that are handed out in rotation, so that the oldest is reused even while
// it is still active.
class ObjectPooler final : public engine::Component {
public:
    struct Pool {
        std::string Tag;
        engine::Template Prefab;
        int Size = 0;
    };

    // The pooler that was created last.
    static inline engine::Ref<ObjectPooler> Instance;

    // For callers that want to know where the pooled objects belong.
    engine::Ref<engine::Object> Root;
    // They are filled on the first frame.
    std::vector<Pool> Pools;

    // Null for an unknown tag or an empty pool.
    engine::Object* SpawnFromPool(std::string_view tag, engine::Vec2 position);
    // Deactivates every pooled object.
    void MoveToPool();

private:
    void OnCreated() override { Instance = this; }
    void OnFirstFrame() override;

    std::map<std::string, std::deque<engine::Ref<engine::Object>>, std::less<>> _poolDictionary;
};
