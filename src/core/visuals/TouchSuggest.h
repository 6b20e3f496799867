#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ParticleEmitter;
}

// Invites an idle player to tap: a hand that lifts and presses, with a ring where it lands.
class TouchSuggest final : public engine::Component {
public:
    engine::Ref<engine::ParticleEmitter> _ringPS;
    // The hand, shown while either of its two pictures is: as it is lifted, and as it presses.
    engine::Ref<engine::Object> _hand;
    engine::Ref<engine::Object> _hand1;
    engine::Ref<engine::Object> _hand2;
    // Seconds of game time.
    float _timeBetweenState = 0.5f;

    void PlaySuggestEffect();
    void EndSuggest();

private:
    engine::Task Suggest();
    void ShowHand(const engine::Object* shown);

    engine::TaskHandle _suggestTask;
    // Whether the hands or the ring may be showing: so they may be, as the scene left them, until
    // the first end.
    bool _mayShow = true;
};
