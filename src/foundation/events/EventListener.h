#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "foundation/events/EventDispatcher.h"

#include <string>

// Lets a scene react to an event of the bus without a class of its own. It listens while enabled;
// a name that is no event's is ignored.
class EventListener final : public engine::Component {
public:
    std::string eventName;
    engine::Event<> handler;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnEvent(EventName, const EventData&);

    EventName _eventType = EventName::NONE;
};
