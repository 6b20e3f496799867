/*
 * Covers the game with a layer and plays it the signals of a phone. Open takes the focus away;
 * Close removes the layer and has InterruptGame pause, resume and refocus the game.
 */
#include "desktop/SystemScreen.h"

#include "desktop/SystemWidgets.h"
#include "engine/app/Application.h"

using engine::Application;
using engine::Object;

namespace desktop {

SystemScreen& SystemScreen::Open(std::string name, engine::Color backdrop,
                                 const engine::Template& build) {
    const Object& screen = system::AddLayer(std::move(name), [&](Object& root) {
        root.Add<SystemScreen>();
        auto& cover = root.AddChild("Backdrop").Add<engine::Image>();
        cover.GetTransform().Stretch();
        cover.SetColor(backdrop);
        cover.SetHitTarget(true);
        build(root);
    });
    Application::Current().SetFocus(false);
    return *screen.Get<SystemScreen>();
}

void SystemScreen::Close() {
    if (Owner().IsBeingDestroyed()) {
        return;
    }
    Owner().SetActive(false);
    // This must come before InterruptGame: AppStateWatcher ignores a pause while a screen is being
    // destroyed.
    Owner().Destroy();
    InterruptGame();
}

void SystemScreen::InterruptGame() {
    Application& application = Application::Current();
    application.SetFocus(false);
    application.SetPaused(true);
    application.SetPaused(false);
    application.SetFocus(true);
}

} // namespace desktop
