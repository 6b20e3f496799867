#pragma once

#include "foundation/events/EventDispatcher.h"

#include <initializer_list>

// Adds one handler to several events of the bus, or removes it from them, so that a class names
// its subscriptions once for both directions.
inline void ListenTo(bool listens, std::initializer_list<EventName> names,
                     const EventDispatcher::Handler& handler) {
    for (const EventName name : names) {
        if (listens) {
            EventDispatcher::Instance().AddListener(name, handler);
        } else {
            EventDispatcher::Instance().RemoveListener(name, handler);
        }
    }
}
