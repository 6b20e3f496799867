#pragma once

#include "engine/scene/Component.h"
#include "engine/values/Vec2.h"
#include "foundation/events/EventDispatcher.h"

namespace engine {
class Text;
}

// Shows how many viewers are watching: a share of the followers, drawn anew now and then.
class FrameView final : public engine::Component {
public:
    engine::Ref<engine::Text> textView;
    // The range of that share in percent, and the range for up to `followerMin` followers.
    engine::Vec2 duringRate{18.0f, 30.0f};
    engine::Vec2 duringMinRate{100.0f, 120.0f};
    int followerMin = 10;
    // The range of seconds between two draws.
    engine::Vec2 timeDelay{60.0f, 300.0f};

    // Screens call this once they have shown; the counter keeps itself current without it.
    void Init() {}

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void OnChangeView(EventName, const EventData&) { Refresh(); }
    engine::Task RefreshLoop();
    void Refresh();

    engine::TaskHandle _refreshLoop;
};
