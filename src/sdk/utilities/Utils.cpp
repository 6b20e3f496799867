#include "sdk/utilities/Utils.h"

#include "engine/system/Device.h"
#include "engine/time/WallClock.h"
#include "sdk/client/Constants.h"

namespace tvk::Utilities {
namespace {

constexpr std::pair<std::string_view, AdType> AdTypeNames[] = {
    {"rewarded_video", AdType::videoReward},
    {"reward", AdType::videoReward},
    {"rewarded", AdType::videoReward},
    {"interstitial", AdType::interstitial},
    {"inter", AdType::interstitial},
    {"banner", AdType::banner},
    {"leader", AdType::banner},
    {"banner300x250", AdType::banner300x250},
    {"interstitialreward", AdType::interstitialReward},
    {"rewardinterstitial", AdType::interstitialReward},
    {"interstitial_reward", AdType::interstitialReward},
    {"app_open", AdType::appOpenAd},
    {"appopenad", AdType::appOpenAd},
    {"native", AdType::native},
    {"native_ad", AdType::native},
    {"mrec", AdType::MREC},
    {"offerwall", AdType::offerWall},
    {"collapsiblebanner", AdType::collapsibleBanner},
    {"collapsible_banner", AdType::collapsibleBanner},
};

} // namespace

std::string Utils::GetBytesFromString(std::string_view jsonData) {
    return engine::EncodeUtf8(engine::DecodeUtf8(jsonData));
}

engine::TimeSpan Utils::GetUtcOffsetNow() {
    return engine::WallClock::UtcNow().LocalOffset();
}

std::string Utils::GetUtcOffsetString() {
    return std::to_string(GetUtcOffsetNow().Hours());
}

std::string Utils::GetPackageName() {
    return Platform::IsWebBuild() ? std::string() : engine::Device::Facts().appId;
}

std::string Utils::GetAppVersion() {
    return engine::Device::Facts().appVersion;
}

std::optional<AdType> Utils::GetAdType(std::string_view adTypeStr) {
    for (const auto& [name, type] : AdTypeNames) {
        if (engine::EqualsIgnoreCase(name, adTypeStr)) {
            return type;
        }
    }
    return std::nullopt;
}

} // namespace tvk::Utilities
