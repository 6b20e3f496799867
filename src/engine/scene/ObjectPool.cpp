/*
 * Lends objects from a list of idle ones, the last returned first, and builds from the template
 * when none is left. The tree keeps ownership; the pool holds only Refs.
 */
#include "engine/scene/ObjectPool.h"

#include <algorithm>

namespace engine {

ObjectPool::ObjectPool(std::string name, Template build)
    : _name(std::move(name)), _build(std::move(build)) {}

Object& ObjectPool::Take(Object& parent) {
    // Idle objects can die with their parents, so the dead and the doomed are dropped first.
    std::erase_if(_idle, [](const Ref<Object>& idle) { return !idle || idle->IsBeingDestroyed(); });
    if (_idle.empty()) {
        _idle.emplace_back(parent.AddChild(_name, _build));
    }
    Object& object = *_idle.back();
    _idle.pop_back();
    object.SetParent(parent);
    object.SetAsLastSibling();
    // Comes last, so that the enabled hooks of a reused object see its new place.
    object.SetActive(true);
    return object;
}

void ObjectPool::GiveBack(Object& object) {
    object.SetActive(false);
    if (std::find(_idle.begin(), _idle.end(), &object) == _idle.end()) {
        _idle.emplace_back(object);
    }
}

} // namespace engine
