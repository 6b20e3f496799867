/*
 * Registers a builder function under the name of each of the game's three scenes. A builder fills
 * the empty root it is given by calling the set-up functions of the other layers. The splash
 * builder also reads the desktop settings, because the data services take them when they are
 * built; SplashSceneName is shared with GameProgram, which starts there.
 */
#include "app/GameScenes.h"

#include "core/game/GameplayScene.h"
#include "core/gifts/GiftManager.h"
#include "core/startup/Splash.h"
#include "data/DataServices.h"
#include "desktop/Settings.h"
#include "engine/log/Log.h"
#include "engine/scene/Scenes.h"
#include "foundation/FoundationSetup.h"
#include "services/Services.h"
#include "story/quests/QuestLayouts.h"
#include "story/scheduler/StoryManager.h"
#include "story/tutorial/TutorialLayouts.h"
#include "ui/screens/cheats/CheatManager.h"

using engine::Object;

namespace {

// A missing or unknown backend leaves the default of DataSettings in place. The match is exact:
// "store" selects Pad, an empty text is accepted silently, and "Store" logs an error and start-up
// goes on.
DataSettings ReadDataSettings() {
    DataSettings settings;
    settings.enableOnlineSheetData = desktop::Settings::Flag("sheets.online", false);
    const std::string backend = desktop::Settings::Text("delivery.backend");
    if (backend == "local") {
        settings.deliveryBackend = ContentDeliveryBackend::Local;
    } else if (backend == "store") {
        settings.deliveryBackend = ContentDeliveryBackend::Pad;
    } else if (!backend.empty()) {
        engine::Log::Error(R"([Settings] "delivery.backend" must be "local" or "store")");
    }
    return settings;
}

void BuildSplashScene(Object& root) {
    BuildDataServices(root, ReadDataSettings());
    AddFoundationServices(root);
    AddTrackingAndStore(root);
    AddAdService(root);
    AddDebugTools(root);
    root.AddChild("Splash", BuildSplash);
}

void BuildInterfaceScene(Object& root) {
    AddPopupManager(root);
}

void BuildGameplayScene(Object& root) {
    AddStream(root);
    AddGifts(root);
    AddRatingServices(root);
    root.AddChild("StoryManager").Add<StoryManager>();
    AddQuestService(root);
    AddTutorial(root);
}

} // namespace

void RegisterGameScenes() {
    engine::Scenes::Register(SplashSceneName, BuildSplashScene);
    engine::Scenes::Register("UIStreamerScene", BuildInterfaceScene);
    engine::Scenes::Register("Gameplay", BuildGameplayScene);
}
