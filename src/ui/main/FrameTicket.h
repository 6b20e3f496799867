/*
 * Answers a ticket change by refreshing the label as a whole, so neither the event's name nor its
 * data matters.
 */
#pragma once

#include "engine/scene/Component.h"
#include "foundation/events/EventDispatcher.h"

namespace engine {
class Text;
}

// Shows how many tickets the player has.
class FrameTicket final : public engine::Component {
public:
    engine::Ref<engine::Text> textCount;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void OnChangeTicket(EventName, const EventData&) { Refresh(); }
    void Refresh();
};
