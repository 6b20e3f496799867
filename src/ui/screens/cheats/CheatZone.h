#pragma once

#include "engine/scene/Component.h"

namespace engine {
class TextInput;
}

// What the buttons of the cheat panel do.
class CheatZone final : public engine::Component {
public:
    // Start-up hook: forgets what an earlier run in the same process left.
    static void ResetStatics() { _isUIOn = true; }
    // The amount for AddMoney.
    engine::Ref<engine::TextInput> _inputField;

    void AddMoney();
    void RemoveAds();
    // Hides the main screen's interface, or brings it back.
    void TurnUI();
    void FullOutfit();
    void ToggleFPS();

private:
    static inline bool _isUIOn = true;
};

// Makes the object the cheat panel. It needs about 800 by 380 units.
void BuildCheatPanel(engine::Object& root);
