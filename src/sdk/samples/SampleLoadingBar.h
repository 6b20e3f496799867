#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
}

namespace tvk {

class AppOpenRouter;

// A host for the app-open router's launch: its object is the loading screen, which goes once the
// launch's ad is over.
class SampleLoadingBar final : public engine::Component {
public:
    engine::Ref<AppOpenRouter> router;
    engine::Ref<engine::Image> fill;

private:
    void OnFirstFrame() override { StartTask(Launch()); }

    engine::Task Launch();
    void ApplyProgress(float target, float seconds, engine::Callback<> onDone);

    engine::Tween _motion;
};

} // namespace tvk
