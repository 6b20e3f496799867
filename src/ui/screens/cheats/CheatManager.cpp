/*
 * Decides, when the backend's configuration arrives, whether this run gets the developer tools,
 * and then starts the SDK core. OnCreated registers the handler, which sets the cheat flag and
 * shows or hides the logger and the console to match.
 */
#include "ui/screens/cheats/CheatManager.h"

#include "data/remote/RemoteConfig.h"
#include "engine/ui/DebugConsole.h"
#include "foundation/tools/ZORDebug.h"
#include "sdk/client/TVKCore.h"

using engine::DebugConsole;

void CheatManager::ShowDebugConsole() const {
    // The check lets this run again, for a later configuration or another caller, without
    // initialising the console twice.
    if (!DebugConsole::IsInitialized()) {
        DebugConsole::Initialize();
    }
    DebugConsole::SetGestureEnabled(true);
    if (openConsolePanelOnCheat) {
        DebugConsole::ShowPanel();
    }
}

void CheatManager::HideDebugConsole() const {
    DebugConsole::SetGestureEnabled(false);
    DebugConsole::HidePanel();
}

void CheatManager::OnCreated() {
    tvk::TVKClientBase::OnGetConfig.Add({this, &CheatManager::OnGetConfig});
}

void CheatManager::OnGetConfig(tvk::ConfigResponse& config) {
    engine::Log::Info("Environment: {}", engine::EnumName(config.environment));
    isCheat = alwaysShowCheat || config.environment == tvk::Environment::Development;
    if (isCheat) {
        // The handlers after this one get the same record.
        config.environment = tvk::Environment::Development;
        ZORDebug::Show();
        ShowDebugConsole();
    } else {
        ZORDebug::Hide();
        HideDebugConsole();
    }

    const std::string group = RemoteConfig::Values().AbTestGroup;
    ZORDebug::Log("AbTestGroup: " + group);
    // The group is handed over before Init, so that the core already has it when it starts.
    tvk::TVKCore::Instance().SetUserClassify(group);
    tvk::TVKCore::Instance().Init();
}
