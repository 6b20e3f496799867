/*
 * Holds the single bus, created on first use, and turns event names into enum values.
 */
#include "foundation/events/EventDispatcher.h"

// Instantiated once here, matching the header's extern declaration.
template class PriorityEventDispatcher<EventName, EventData, EventTypeComparer>;

EventDispatcher& EventDispatcher::Instance() {
    static EventDispatcher instance;
    return instance;
}

EventName EventDispatcher::Resolve(std::string_view name) {
    for (const EventName event : engine::EnumValues<EventName>) {
        if (engine::EnumName(event) == name) {
            return event;
        }
    }
    return EventName::NONE;
}
