#pragma once

#include "engine/scene/Component.h"

namespace tvk {
struct ConfigResponse;
}

// Turns cheats, debug logging and the console on for the development environment and off for any
// other, and then starts the game's only login. It must exist before the backend's configuration
// arrives.
class CheatManager final : public engine::Component {
public:
    // While set, the settings screen shows the cheat panel.
    static inline bool isCheat = false;

    // Takes every environment for development.
    bool alwaysShowCheat = false;
    bool openConsolePanelOnCheat = false;

    void ShowDebugConsole() const;
    void HideDebugConsole() const;

private:
    void OnCreated() override;
    void OnGetConfig(tvk::ConfigResponse& config);
};

// The cheat manager and the hidden frame-rate overlay, on an object that outlives its scene.
void AddDebugTools(engine::Object& sceneRoot);
