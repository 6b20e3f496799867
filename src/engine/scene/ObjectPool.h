#pragma once

#include "engine/scene/Object.h"

namespace engine {

// Reuses short-lived objects of one template, such as hearts and flying coins.
class ObjectPool {
public:
    ObjectPool() = default;
    ObjectPool(std::string name, Template build);

    // An active object, as the last child of the parent. A reused one keeps the state in which it
    // was given back.
    Object& Take(Object& parent);

    // Deactivates the object where it is. Giving it back twice does no harm.
    void GiveBack(Object& object);

private:
    std::string _name;
    Template _build;
    std::vector<Ref<Object>> _idle;
};

} // namespace engine
