/*
 * Carries event payloads into a member looked up by name. Enabling resolves the event and the
 * member, and subscribes only if both are found; each event then writes its payload, either raw or
 * as text made by the formatter.
 */
#include "foundation/events/EventDataBinder.h"

#include "engine/scene/Object.h"
#include "foundation/content/GiftType.h"
#include "foundation/content/HouseType.h"

namespace {

// Tries the types in order. The cast needs the exact type, so an int fails as std::string and bool
// before it matches. An empty payload gives empty text.
template <class Type, class... Others>
engine::FormatArgument ArgumentOf(const EventData& data) {
    if (const Type* value = std::any_cast<Type>(&data)) {
        return *value;
    }
    if constexpr (sizeof...(Others) > 0) {
        return ArgumentOf<Others...>(data);
    } else {
        return data.has_value() ? engine::TypeName(data.type()) : std::string();
    }
}

} // namespace

EventData EventDataBinder::StringFilter::Filter(const EventData& data) const {
    return engine::Format(format,
                          ArgumentOf<std::string, bool, int, float, double, engine::BigInteger,
                                     engine::Decimal, GiftType, HouseType>(data));
}

void EventDataBinder::OnEnabled() {
    _eventType = EventDispatcher::Resolve(eventName);
    if (_eventType == EventName::NONE || !component || field.empty()) {
        ZORDebug::LogError("Either event type, component or target field is not valid");
        return;
    }
    try {
        // Built anew at each enabling, so a field changed in between is picked up.
        _member.emplace(*component, field, true);
    } catch (const std::invalid_argument& error) {
        ZORDebug::LogErrorFormat("Cannot find member: {0} {1}", error.what(),
                                 "(bound on " + Owner().Path() + ")");
        return;
    }
    EventDispatcher::Instance().AddListener(_eventType, {this, &EventDataBinder::OnEvent});
}

void EventDataBinder::OnDisabled() {
    EventDispatcher::Instance().RemoveListener(_eventType, {this, &EventDataBinder::OnEvent});
}

void EventDataBinder::OnEvent(EventName, const EventData& data) {
    // The component is checked again, as it may have gone since enabling.
    if (_member && component) {
        _member->SetValue(*component, format && formatter ? formatter->Filter(data) : data);
    }
}
