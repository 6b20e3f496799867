#pragma once

#include "engine/values/Fields.h"
#include "engine/values/Json.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tvk {

// One named value of an event. Whatever it was, it travels as text.
struct Parameter {
    Parameter() = default;
    Parameter(std::string name, std::string text);
    Parameter(std::string name, std::integral auto number)
        : Parameter(std::move(name), std::to_string(number)) {}
    Parameter(std::string name, double number);

    engine::Json ToJson() const;
    bool operator==(const Parameter&) const = default;

    std::string name;
    std::string value;
    ENGINE_FIELDS(name, value)
};

// One counter of a counter event.
struct CounterItem {
    CounterItem(std::string name, std::int64_t value);

    Parameter ToParamter() const;

    std::string paramterName;
    std::int64_t value;
};

// One analytics event. A name or list that is missing, not just empty, is nil on the wire.
struct EventItem {
    EventItem() = default;
    explicit EventItem(std::string eventName);
    EventItem(std::optional<std::string> eventName,
              std::optional<std::vector<Parameter>> parameters);

    // A parameter of the same name gives way, and the new one goes to the end.
    void AddParameter(Parameter parameter);

    // With the parameters as one object, from name to value.
    engine::Json ToJson() const;
    // With the parameters as a list.
    std::string ToJsonString() const;

    std::optional<std::string> eventName;
    std::optional<std::vector<Parameter>> parameters{std::in_place};
    ENGINE_FIELDS(eventName, parameters)
};

using EventBatch = std::vector<EventItem>;

} // namespace tvk
