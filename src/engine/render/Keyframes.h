#pragma once

#include "engine/tween/Ease.h"
#include "engine/values/JsonMapping.h"

#include <initializer_list>
#include <vector>

namespace engine {

// A value over time, given by keys in the order of their times. In JSON it is a list of
// [time, value] or [time, value, "OutBack"].
class Keyframes {
public:
    struct Key {
        float time = 0;
        float value = 0;
        // How the value arrives here from the key before.
        Ease ease = Ease::Linear;
    };

    Keyframes() = default;
    Keyframes(std::initializer_list<Key> keys) : _keys(keys) {}
    explicit Keyframes(std::vector<Key> keys) : _keys(std::move(keys)) {}

    // Holds the first and last value outside the keys, and gives `fallback` when there are none.
    float At(float time, float fallback) const;

    const std::vector<Key>& Keys() const { return _keys; }

private:
    std::vector<Key> _keys;
};

template <>
struct JsonMapping<Keyframes> {
    static void Write(JsonWriter& writer, const Keyframes& keyframes);
    static void Read(const Json& node, Keyframes& keyframes, const JsonContext& context);
};

} // namespace engine
