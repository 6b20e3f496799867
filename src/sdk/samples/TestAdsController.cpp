#include "sdk/samples/TestAdsController.h"

#include "engine/log/Log.h"
#include "engine/text/Text.h"
#include "sdk/ads/facade/TVKAdManager.h"
#include "sdk/client/TVKClientBase.h"

namespace tvk {
namespace {

using engine::Log;

engine::Ref<CustomAdsController> Facade() {
    return CustomAdsController::Instance();
}

} // namespace

void TestAdsController::ShowInterstitial() {
    const auto onClosed = [] {
        Log::Info("Ad Interstitial closed");
        TVKClientBase::NotifyResume();
        Log::Info("CurrentTime: {0}", TVKClientBase::GetTotalTimePlay());
    };
    TVKClientBase::NotifyPause();
    Facade()->ShowInterstitial([] { Log::Info("Ad Interstitial completed"); }, onClosed);
}

void TestAdsController::ShowVideoAds() {
    const auto onClosed = [] {
        Log::Info("Video Ad closed");
        TVKClientBase::NotifyResume();
    };
    TVKClientBase::NotifyPause();
    Facade()->ShowVideoAds([] { Log::Info("User nhan thuong"); }, onClosed);
}

engine::Task TestAdsController::ShowPlayTime() {
    while (true) {
        textTime->SetText(std::to_string(TVKClientBase::GetTotalTimePlay()));
        co_await engine::RealSeconds(1.0f);
    }
}

} // namespace tvk
