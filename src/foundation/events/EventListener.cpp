/*
 * Forwards the event chosen by name to a scene event without its payload, subscribing when enabled
 * and unsubscribing when disabled.
 */
#include "foundation/events/EventListener.h"

void EventListener::OnEnabled() {
    _eventType = EventDispatcher::Resolve(eventName);
    if (_eventType != EventName::NONE) {
        EventDispatcher::Instance().AddListener(_eventType, {this, &EventListener::OnEvent});
    }
}

void EventListener::OnDisabled() {
    EventDispatcher::Instance().RemoveListener(_eventType, {this, &EventListener::OnEvent});
}

void EventListener::OnEvent(EventName, const EventData&) {
    handler.Raise();
}
