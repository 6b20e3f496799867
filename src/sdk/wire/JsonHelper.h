#pragma once

#include "engine/values/JsonMapping.h"

#include <string>
#include <vector>

namespace tvk {

// Lists as the services exchange them: read from a bare JSON array, written inside a wrapper.
class JsonHelper final {
public:
    // Throws engine::JsonError.
    template <class T>
    static std::vector<T> ArrayFromJson(std::string_view json) {
        return engine::FromJson<Wrapper<T>>("{ \"Items\": " + std::string(json) + "}").Items;
    }

    template <class T>
    static std::vector<T> FromJsonString(std::string_view json) {
        return ArrayFromJson<T>(json);
    }

    template <class T>
    static std::string ArrayToJsonString(std::vector<T> array, bool prettyPrint = false) {
        return engine::ToJson(Wrapper<T>{std::move(array)}, prettyPrint
                                                                ? engine::JsonStyle::Indented
                                                                : engine::JsonStyle::Compact);
    }

private:
    template <class T>
    struct Wrapper {
        std::vector<T> Items;
        ENGINE_FIELDS(Items)
    };
};

} // namespace tvk
