#include "services/Services.h"

#include "engine/system/Device.h"
#include "foundation/scene/KeepObjects.h"
#include "services/rating/InAppReviewManager.h"
#include "services/rating/RatePromptManager.h"
#include "services/store/IAPManager.h"
#include "services/tracking/AppsFlyerController.h"
#include "services/tracking/TrackingManager.h"

using engine::Object;

void AddTrackingAndStore(Object& sceneRoot) {
    sceneRoot.AddChild("TrackingAndStore", [](Object& services) {
        services.Add<KeepObjects>();
        services.AddChild("TrackingManager").Add<TrackingManager>();
        auto& attribution = services.AddChild("AppsFlyerController").Add<AppsFlyerController>();
        attribution.appId = engine::Device::Facts().appId;
        services.AddChild("IAPManager").Add<IAPManager>();
    });
}

void AddRatingServices(Object& sceneRoot) {
    sceneRoot.AddChild("RatePromptManager").Add<RatePromptManager>();
    sceneRoot.AddChild("InAppReviewManager").Add<InAppReviewManager>();
}
