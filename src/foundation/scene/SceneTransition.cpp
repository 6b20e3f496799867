/*
 * Runs the scene change as a detached task that fades in a full-screen image, loads the scene
 * behind it, fades the image out and destroys it.
 */
#include "foundation/scene/SceneTransition.h"

#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

using engine::Object;

namespace {

constexpr int CurtainSortingOrder = 30000;

engine::Task Fade(std::string sceneName, float seconds, engine::Color color) {
    // The curtain hangs under the persistent root, because a load in Single mode would otherwise
    // remove it halfway through the change.
    Object& curtain = engine::Scenes::Persistent().AddChild("SceneTransition");
    curtain.Add<engine::Canvas>(CurtainSortingOrder);
    Object& cloth = curtain.AddChild("Curtain");
    cloth.GetTransform().Stretch();
    auto& image = cloth.Add<engine::Image>();
    image.SetColor(color.WithAlpha(0.0f));
    image.SetHitTarget(true);

    co_await engine::TweenAlpha(image, color.a, seconds).InRealTime();
    const auto load = engine::Scenes::Load(sceneName, engine::SceneMode::Single);
    // A null load ends the wait at once, so the curtain still lifts when there is nothing to wait
    // for.
    co_await engine::Until([&] { return !load || load->isDone; });
    co_await engine::TweenAlpha(image, 0.0f, seconds).InRealTime();
    curtain.Destroy();
}

} // namespace

void SceneTransition::LoadLevel(std::string sceneName, float duration, engine::Color color) {
    // Each fade gets half: a duration of 1 means 0.5 seconds each way, with the load time on top.
    engine::StartDetached(Fade(std::move(sceneName), duration / 2.0f, color));
}
