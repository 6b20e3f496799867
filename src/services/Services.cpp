/*
 * Adds the game's services to a scene as child objects, in three independent groups. The roots of
 * the ad group and of the tracking and store group carry KeepObjects, which lets them outlive the
 * scene, while the rating objects go without it and end with the scene.
 */
#include "services/Services.h"

#include "engine/system/Device.h"
#include "engine/ui/Canvas.h"
#include "foundation/scene/KeepObjects.h"
#include "services/ads/AdsManager.h"
#include "services/rating/InAppReviewManager.h"
#include "services/rating/RatePromptManager.h"
#include "services/store/IAPManager.h"
#include "services/tracking/AppsFlyerController.h"
#include "services/tracking/TrackingManager.h"
#include "ui/kit/Kit.h"

using engine::Object;

namespace {

// Above everything of the game's.
constexpr int AdCoverSortingOrder = 31000;

// The shape is a hit target, so that touches stop at the cover instead of reaching the game
// beneath it.
void BuildAdCover(Object& root) {
    root.Add<engine::Canvas>(AdCoverSortingOrder);
    kit::Shape(root, "Cover", "", kit::color::Ink).SetHitTarget(true);
}

} // namespace

void AddAdService(Object& sceneRoot) {
    sceneRoot.AddChild("AdsManager", [](Object& root) {
        root.Add<KeepObjects>();
        auto& ads = root.Add<AdsManager>();
        ads._maxRewardedAndroid = "max-rewarded";
        ads._maxInterstitialAndroid = "max-interstitial";
        ads._maxBannerAndroid = "max-banner";
        ads._admobAppOpenAndroid = "admob-app-open";
        ads._admobNativeAppOpenAndroid = "admob-native-app-open";
        ads._admobNativeEndcardAndroid = "admob-native-endcard";
        // The cover hangs under the kept root, so it lasts as long as the AdsManager that refers
        // to it.
        ads._aoaBg = root.AddChild("AdCover", BuildAdCover);
    });
}

void AddTrackingAndStore(Object& sceneRoot) {
    sceneRoot.AddChild("TrackingAndStore", [](Object& services) {
        services.Add<KeepObjects>();
        services.AddChild("TrackingManager").Add<TrackingManager>();
        auto& attribution = services.AddChild("AppsFlyerController").Add<AppsFlyerController>();
        // The id is set after the component has been added, so the constructor of
        // AppsFlyerController cannot rely on it.
        attribution.appId = engine::Device::Facts().appId;
        services.AddChild("IAPManager").Add<IAPManager>();
    });
}

void AddRatingServices(Object& sceneRoot) {
    sceneRoot.AddChild("RatePromptManager").Add<RatePromptManager>();
    sceneRoot.AddChild("InAppReviewManager").Add<InAppReviewManager>();
}
