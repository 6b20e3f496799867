/*
 * Evaluates a value over time from its keys, and writes and reads those keys as JSON arrays.
 */
#include "engine/render/Keyframes.h"

#include "engine/values/EnumNames.h"
#include "engine/values/Math.h"

#include <algorithm>

namespace engine {

float Keyframes::At(float time, float fallback) const {
    if (_keys.empty()) {
        return fallback;
    }
    // Finds the first key later than `time`, which needs sorted keys. Past both early returns,
    // previous.time <= time < next->time, so the span is never zero. With linear keys (0, 10) and
    // (2, 20), time 0.5 gives progress 0.25 and value 12.5.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) {
        return next->value;
    }
    const Key& previous = *std::prev(next);
    if (next == _keys.end()) {
        return previous.value;
    }
    const float progress = Evaluate(next->ease, InverseLerp(previous.time, next->time, time));
    // Unclamped, so an ease that overshoots can carry the value past its key.
    return LerpUnclamped(previous.value, next->value, progress);
}

void JsonMapping<Keyframes>::Write(JsonWriter& writer, const Keyframes& keyframes) {
    writer.BeginArray();
    for (const Keyframes::Key& key : keyframes.Keys()) {
        writer.Value(Json::Array{key.time, key.value, EnumName(key.ease)});
    }
    writer.EndArray();
}

void JsonMapping<Keyframes>::Read(const Json& node, Keyframes& keyframes, const JsonContext&) {
    std::vector<Keyframes::Key> keys;
    for (const Json& key : node.Items()) {
        const Json::Array& parts = key.Items();
        if (parts.size() < 2) {
            throw JsonError("a key needs a time and a value");
        }
        const auto ease = parts.size() > 2 ? TryParseEnum<Ease>(parts[2].AsString()) : Ease::Linear;
        if (!ease) {
            throw JsonError("there is no ease named " + parts[2].AsString());
        }
        keys.push_back({parts[0].AsFloat(), parts[1].AsFloat(), *ease});
    }
    // Assigned only once every key has been read, so an error leaves the old keys.
    keyframes = Keyframes(std::move(keys));
}

} // namespace engine
