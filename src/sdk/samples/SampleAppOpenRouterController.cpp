/*
 * Adds log lines around three of the base router's steps and leaves their results as they are.
 */
#include "sdk/samples/SampleAppOpenRouterController.h"

#include "engine/log/Log.h"

namespace tvk {

using engine::Log;

bool SampleAppOpenRouterController::ExecuteShowAppOpenAd() {
    // Logged before the call, so the attempt shows up even when the base returns false.
    Log::Info("[SampleAppOpenRouterController] ExecuteShowAppOpenAd");
    return AppOpenRouter::ExecuteShowAppOpenAd();
}

void SampleAppOpenRouterController::OnAdFullScreenContentClosed(AdType adType, Unit adUnitId) {
    // The base handles the event first, and the log line follows once that is done; the failure
    // handler keeps the same order.
    AppOpenRouter::OnAdFullScreenContentClosed(adType, adUnitId);
    Log::Info("[SampleAppOpenRouterController] Ad closed: {0}", engine::EnumName(adType));
}

void SampleAppOpenRouterController::OnAdFullScreenContentFailed(AdType adType, Unit adUnitId,
                                                                const platform::AdError& error) {
    AppOpenRouter::OnAdFullScreenContentFailed(adType, adUnitId, error);
    Log::Warning("[SampleAppOpenRouterController] Ad failed: {0} - {1}", engine::EnumName(adType),
                 error.ToString());
}

} // namespace tvk
