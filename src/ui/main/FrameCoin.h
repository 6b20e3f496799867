#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/values/BigInteger.h"
#include "foundation/events/EventDispatcher.h"

namespace engine {
class Text;
}

// Shows the coin balance, and counts up or down to it in real time when it changes.
class FrameCoin final : public engine::Component {
public:
    engine::Ref<engine::Text> textCount;
    // The seconds that one count takes.
    float speed = 0.3f;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void OnChangeCoin(EventName, const EventData&);
    void Show(const engine::BigInteger& amount);

    engine::BigInteger coinCurrent;
    double coinTweenValue = 0.0;
    engine::Tween _count;
};
