#include "desktop/Install.h"

#include "desktop/DesktopAttribution.h"
#include "desktop/DesktopHosts.h"
#include "desktop/DesktopInAppReview.h"
#include "desktop/DesktopMessaging.h"
#include "desktop/DesktopNotificationCenter.h"
#include "desktop/Journal.h"
#include "desktop/RecordingVibrator.h"
#include "desktop/Settings.h"
#include "desktop/SimulatedAssetPacks.h"
#include "desktop/SimulatedFirebase.h"
#include "desktop/ads/DesktopAdMediation.h"
#include "desktop/ads/DesktopAdMob.h"
#include "desktop/ads/DesktopNativeAdPlugin.h"
#include "desktop/backend/LocalBackend.h"
#include "desktop/store/DesktopStore.h"
#include "engine/log/Log.h"
#include "engine/net/Network.h"
#include "engine/system/Device.h"

namespace desktop {
namespace {

using platform::Service;

// Each fact falls back on the value the device already has, so a setting that is left out changes
// nothing.
void ApplyDeviceSettings() {
    engine::DeviceFacts& device = engine::Device::Override();
    device.language = Settings::Text("device.language", device.language);
    device.memoryMegabytes =
        static_cast<int>(Settings::Number("device.memory", device.memoryMegabytes));

    // Empty when the setting is absent, which leaves the network as it is. Upper and lower case
    // count the same, so "Mobile" and "mobile" choose the same value; an unknown name is reported
    // and changes nothing.
    const std::string network = Settings::Text("device.network");
    if (const auto chosen =
            engine::TryParseEnum<engine::Reachability>(network, engine::Case::Ignore)) {
        engine::Network::Set(*chosen);
    } else if (!network.empty()) {
        engine::Log::Error(R"([Settings] "device.network" must be "none", "mobile" or "wifi")");
    }
}

void InstallStandIns() {
    Service<platform::Hosts>::Install<DesktopHosts>();
    Service<platform::AdMediation>::Install<DesktopAdMediation>();
    Service<platform::AdMob>::Install<DesktopAdMob>();
    Service<platform::NativeAdPlugin>::Install<DesktopNativeAdPlugin>();
    Service<platform::Attribution>::Install<DesktopAttribution>();
    Service<platform::InAppReview>::Install<DesktopInAppReview>();
    Service<platform::Messaging>::Install<DesktopMessaging>();
    Service<platform::NotificationCenter>::Install<DesktopNotificationCenter>();
    Service<platform::Store>::Install<DesktopStore>();
    Service<platform::VibratorProvider>::Install<RecordingVibratorProvider>();
    Service<platform::AssetPacks>::Install<SimulatedAssetPacks>();
    Service<platform::Firebase>::Install<SimulatedFirebase>();
    Service<platform::Crashlytics>::Install<RecordingCrashlytics>();
    Service<platform::FirebaseAnalytics>::Install<RecordingFirebaseAnalytics>();
    Service<platform::FirebaseRemoteConfig>::Install<SettingsRemoteConfig>();
}

} // namespace

void Install() {
    Settings::Load();
    ApplyDeviceSettings();
    LocalBackend::Start();
    InstallStandIns();
}

void Shutdown() {
    LocalBackend::Stop();
}

void ForgetEarlierRun() {
    engine::Device::Forget();
    LocalBackend::Stop();
    Settings::Forget();
    Journal::Clear();
}

} // namespace desktop
