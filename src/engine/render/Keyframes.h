#pragma once

#include "engine/tween/Ease.h"
#include "engine/values/JsonMapping.h"

#include <boost/container/small_vector.hpp>

#include <initializer_list>
#include <span>
#include <vector>

namespace engine {

// A value over time, given by keys in the order of their times. In JSON it is a list of
// [time, value] or [time, value, "OutBack"]. A few keys are kept in the object itself, since a
// frame may read the curves of a few dozen emitters and animators.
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
    explicit Keyframes(const std::vector<Key>& keys) : _keys(keys.begin(), keys.end()) {}

    // Holds the first and last value outside the keys, and gives `fallback` when there are none.
    float At(float time, float fallback) const;

    std::span<const Key> Keys() const { return {_keys.data(), _keys.size()}; }

private:
    static constexpr std::size_t UsualKeyCount = 4;

    boost::container::small_vector<Key, UsualKeyCount> _keys;
};

template <>
struct JsonMapping<Keyframes> {
    static void Write(JsonWriter& writer, const Keyframes& keyframes);
    static void Read(const Json& node, Keyframes& keyframes, const JsonContext& context);
};

} // namespace engine
