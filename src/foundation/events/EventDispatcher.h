#pragma once

#include "foundation/events/EventName.h"
#include "foundation/events/PriorityEventDispatcher.h"

#include <any>

// The payload of an event, empty for most; EventName.h lists the types. Send text as std::string.
using EventData = std::any;

// Hashes and compares event names by their numbers.
struct EventTypeComparer {
    std::size_t operator()(EventName name) const { return static_cast<std::size_t>(name); }
    bool operator()(EventName left, EventName right) const { return left == right; }
};

extern template class PriorityEventDispatcher<EventName, EventData, EventTypeComparer>;

// The game's one event bus.
//
//     void Shop::OnCoins(EventName, const EventData& data);
//     EventDispatcher::Instance().AddListener(EventName::OnChangeCoin, {this, &Shop::OnCoins});
class EventDispatcher final
    : public PriorityEventDispatcher<EventName, EventData, EventTypeComparer> {
public:
    static EventDispatcher& Instance();

    // The event of exactly that name, or NONE.
    static EventName Resolve(std::string_view name);

private:
    EventDispatcher() = default;
};
