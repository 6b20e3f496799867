#pragma once

#include "engine/scene/Component.h"
#include "foundation/events/EventDispatcher.h"

namespace engine {
class Text;
}

// Keeps a text at the number of tickets that the player holds.
class FrameTicket final : public engine::Component {
public:
    engine::Ref<engine::Text> textCount;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnChangeTicket(EventName, const EventData&) { Refresh(); }
    void Refresh();
};
