#pragma once

#include "foundation/ui/PopupId.h"

namespace engine {
class Object;
}

namespace ZORTool::UI {
class BasePopup;
}

// Binds texts that a layout wrote in plain English, by finding them in the English column.
// It keeps out of duels, stories, chat and notifications, whose texts come from their own data:
// nothing is bound under an object whose name contains "pk", "story", "chat" or "notification".
class RuntimeLocalizationBinder final {
public:
    // Start-up hooks: at registration, and after the first scene.
    static void ResetStatics();
    static void Initialize();

    static void BindScene(engine::Object& sceneRoot);
    static void BindPopup(const ZORTool::UI::BasePopup* popup, PopupId popupId);
    static void BindHierarchy(const engine::Object* root);

    // Binds what is still unbound, and refreshes every text and font, in inactive objects too.
    static void RefreshAllLoaded();
};
