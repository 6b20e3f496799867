#pragma once

#include "engine/scene/Component.h"
#include "foundation/events/EventDispatcher.h"

// Shows the glitter of the x10 income gift while it runs. It lives on the game controller's object.
class X10IncomeFxController final : public engine::Component {
public:
    // The object that holds the emitters.
    engine::Ref<engine::Object> _x10Fx;

    // Hides it for as long as a story is presented.
    void SetSuppressedByStory(bool isSuppressed);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnGiftEffectChanged(EventName, const EventData&) { Refresh(); }
    engine::Task RefreshWhenReady();
    void Refresh();

    engine::TaskHandle _waitReadyRoutine;
    bool _isShowing = false;
    bool _suppressedByStory = false;
};
