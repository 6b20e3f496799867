/*
 * Fills one queue per tag with inactive objects on the first frame, then serves every spawn by
 * rotating through that queue. Spawning creates nothing, so the queue's length limits how many
 * objects can be in use.
 */
#include "foundation/scene/ObjectPooler.h"

using engine::Object;

Object* ObjectPooler::SpawnFromPool(std::string_view tag, engine::Vec2 position) {
    const auto pool = _poolDictionary.find(tag);
    if (pool == _poolDictionary.end()) {
        return nullptr;
    }
    auto& queue = pool->second;
    // Objects that were destroyed elsewhere leave empty references. They are dropped and not
    // replaced, so the pool shrinks.
    std::erase_if(queue, [](const auto& object) { return !object; });
    if (queue.empty()) {
        return nullptr;
    }
    Object& spawned = *queue.front();
    queue.pop_front();
    // It goes to the back at once: with A, B and C pooled, the fourth spawn returns A again.
    queue.emplace_back(spawned);
    spawned.SetActive(true);
    spawned.GetTransform().SetWorldPosition(position);
    return &spawned;
}

void ObjectPooler::MoveToPool() {
    for (const auto& [tag, queue] : _poolDictionary) {
        for (const engine::Ref<Object>& object : queue) {
            if (object) {
                object->SetActive(false);
            }
        }
    }
}

void ObjectPooler::OnFirstFrame() {
    for (const Pool& pool : Pools) {
        for (int count = 0; count < pool.Size; ++count) {
            Object& object = Owner().AddChild(pool.Tag, pool.Prefab);
            object.SetActive(false);
            _poolDictionary[pool.Tag].emplace_back(object);
        }
    }
}
