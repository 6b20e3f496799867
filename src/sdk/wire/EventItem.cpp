#include "sdk/wire/EventItem.h"

#include "engine/values/JsonMapping.h"
#include "engine/values/NumberText.h"

#include <algorithm>

namespace tvk {

using engine::Json;

Parameter::Parameter(std::string name, std::string text)
    : name(std::move(name)), value(std::move(text)) {}

Parameter::Parameter(std::string name, double number)
    : Parameter(std::move(name), engine::FormatNumber(number)) {}

Json Parameter::ToJson() const {
    return Json::Object{{"name", name}, {"value", value}};
}

CounterItem::CounterItem(std::string name, std::int64_t value)
    : paramterName(std::move(name)), value(value) {}

Parameter CounterItem::ToParamter() const {
    return {paramterName, value};
}

EventItem::EventItem(std::string eventName) : eventName(std::move(eventName)) {}

EventItem::EventItem(std::optional<std::string> eventName,
                     std::optional<std::vector<Parameter>> parameters)
    : eventName(std::move(eventName)), parameters(std::move(parameters)) {}

void EventItem::AddParameter(Parameter parameter) {
    if (!parameters) {
        parameters.emplace();
    }
    const auto earlier = std::ranges::find(*parameters, parameter.name, &Parameter::name);
    if (earlier != parameters->end()) {
        parameters->erase(earlier);
    }
    parameters->push_back(std::move(parameter));
}

Json EventItem::ToJson() const {
    Json values = Json::Object();
    if (parameters) {
        for (const Parameter& parameter : *parameters) {
            values.Set(parameter.name, parameter.value);
        }
    }
    return Json::Object{{"eventName", eventName ? Json(*eventName) : Json()},
                        {"parameters", values}};
}

std::string EventItem::ToJsonString() const {
    return engine::ToJson(*this);
}

} // namespace tvk
