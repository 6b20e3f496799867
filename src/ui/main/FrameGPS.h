#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/values/Decimal.h"
#include "foundation/events/EventDispatcher.h"

namespace engine {
class Text;
}

// Shows the passive income per second, and counts up or down to it in real time when it changes.
class FrameGPS final : public engine::Component {
public:
    engine::Ref<engine::Text> textCount;
    // The seconds that one count takes.
    float speed = 0.3f;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void OnChangeView(EventName, const EventData&);
    void Show(engine::Decimal income);
    std::string FormattedIncome() const;

    engine::Decimal coinCurrent;
    double coinTweenValue = 0.0;
    engine::Tween _count;
};
