/*
 * Lets the app-open router drive a loading bar during launch, and hides the bar's object when the
 * flow ends.
 */
#include "sdk/samples/SampleLoadingBar.h"

#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "sdk/ads/appopen/AppOpenRouter.h"

namespace tvk {

engine::Task SampleLoadingBar::Launch() {
    // The router reads its tuning in its own first frame.
    co_await engine::NextFrame();
    router->BeginOpenAppAdLoadingFlow(1.0f, {this, &SampleLoadingBar::ApplyProgress},
                                      {this, [this] { Owner().SetActive(false); }});
}

void SampleLoadingBar::ApplyProgress(float target, float seconds, engine::Callback<> onDone) {
    // Stops the tween still running, so that two never move the fill at once.
    _motion.Kill();
    _motion = engine::TweenFill(*fill, target, seconds).Eased(engine::Ease::Linear).Then(onDone);
}

} // namespace tvk
