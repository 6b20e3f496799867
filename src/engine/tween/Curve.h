#pragma once

#include "engine/tween/Ease.h"

#include <initializer_list>
#include <vector>

namespace engine {

// A smooth line through keys, for state that no named ease describes.
class Curve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        // Change of value per unit of time, arriving at the key and leaving it.
        float inSlope = 0.0f;
        float outSlope = 0.0f;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys);
    explicit Curve(std::vector<Key> keys);

    // The straight line from (0, 0) to (1, 1).
    static Curve Linear();
    // Follows a named ease closely.
    static Curve From(Ease ease);

    // Holds the first and last value outside the keys; 0 when there are none.
    float Evaluate(float time) const;

    bool HasKeys() const { return !_keys.empty(); }
    const std::vector<Key>& Keys() const { return _keys; }

private:
    std::vector<Key> _keys;
};

} // namespace engine
