/*
 * Subscribes to the controller's five static events on the first frame. Clicks, openings and
 * closings are logged as the creative's JSON, and the two kinds of failure as errors. Each
 * subscription names this component as its owner, which ties the logging to its life.
 */
#include "sdk/ads/inhouse/TVKAdsEventController.h"

#include "engine/log/Log.h"
#include "sdk/ads/inhouse/AdInhouseController.h"

namespace tvk {

using engine::Log;

void TVKAdsEventController::OnFirstFrame() {
    // Makes one handler for each prefix. The pointer is captured as it is, so the prefix must
    // outlive the handler, as a string literal does.
    const auto logAs = [this](const char* prefix) -> CreativeCallback {
        return {this, [prefix](const TVKAdsData& creative) {
                    Log::Info(prefix + engine::ToJson(creative));
                }};
    };
    const auto logLoadFailure = [](const std::exception& error) { Log::Error(error.what()); };
    const auto logOpenFailure = [](const TVKAdsData& creative, const std::exception& error) {
        Log::Error("Open Ad {} fail: {}", creative.fileName, error.what());
    };
    AdInhouseController::OnAdClickEvent.Add(logAs("Click Ad: "));
    AdInhouseController::OnAdOpenedEvent.Add(logAs("Opened Ad: "));
    AdInhouseController::OnAdCloseEvent.Add(logAs("Close Ad: "));
    AdInhouseController::OnAdLoadFailEvent.Add({this, logLoadFailure});
    AdInhouseController::OnAdOpenFailEvent.Add({this, logOpenFailure});
}

} // namespace tvk
