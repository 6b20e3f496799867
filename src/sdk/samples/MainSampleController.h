#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace tvk {

struct ConfigResponse;
struct UpdateInfo;

// The widgets of the main sample.
class MainGameUI final : public engine::Component {
public:
    engine::Ref<engine::Text> txtLoginStatus;
    engine::Ref<engine::Text> txtUpdateMessage;
    engine::Ref<engine::Text> txtDeviceId;
    engine::Ref<engine::Text> txtOS;
    engine::Ref<engine::Text> txtVersion;
    engine::Ref<engine::Text> txtPackageName;
    engine::Ref<engine::Text> txtSdkVersion;
    engine::Ref<engine::Text> txtIAPRevenue;
    engine::Ref<engine::Text> txtLog;
    engine::Ref<engine::Button> btnAdsInhouse;
    engine::Ref<engine::Button> btnLeaderboard;
    engine::Ref<engine::Button> btnNotification;
};

// Starts the SDK as an app would: the configuration, the check for an update, then the login.
class MainSampleController final : public engine::Component {
public:
    engine::Ref<MainGameUI> gameUI;

    // For the button.
    void GetTVKConfig();
    static void InitTVK();

    // Would suit TVKClientBase::OnGetConfig.
    static void LogEnvironment(ConfigResponse& config);

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

    void OnConfig(const ConfigResponse& config);
    void CheckForUpdate();
    void OnUpdate(const UpdateInfo& update);
    void EndUpdateCheck(const std::string& message);
    void OnLoginSuccess();
};

} // namespace tvk
