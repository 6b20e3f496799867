/*
 * Finds a mediation source that has an ad ready and starts the ad there. Sources are asked in the
 * order of the model's list, through HasVideo and HasInterstitial, which turn an exception into a
 * plain no. What a source throws is reported to TVKAdManagerTracking and goes no further, so
 * callers learn of it through onShowFail and the returned bool.
 */
#include "sdk/ads/facade/AdOuthousePresenter.h"

#include "sdk/ads/TVKAdManagerTracking.h"

#include <algorithm>

namespace tvk {
namespace {

using engine::Callback;
using engine::Ref;

// An empty reference counts as not ready. So does a source that throws, which lets the search go
// on to the others.
bool HasVideo(const Ref<IAdsInterface>& controller) {
    try {
        return controller && controller->IsVideoRewardAdsReady();
    } catch (const std::exception& error) {
        TVKAdManagerTracking::Report("out_is_reward_video_ready_ex",
                                     "[AdOuthousePresenter] IsVideoRewardAdsReady: ", error);
        return false;
    }
}

bool HasInterstitial(const Ref<IAdsInterface>& controller) {
    try {
        return controller && controller->IsInterstitialAdsReady();
    } catch (const std::exception& error) {
        TVKAdManagerTracking::Report("out_is_interstitial_ready_ex",
                                     "[AdOuthousePresenter] IsInterstitialAdsReady: ", error);
        return false;
    }
}

} // namespace

void AdOuthouseModel::AddOutHouseController(Ref<IAdsInterface> controller) {
    // With A and B listed, adding A again leaves A, B, so a search does not ask the same source
    // twice.
    if (std::ranges::count(outHouseControllers, controller) == 0) {
        outHouseControllers.push_back(std::move(controller));
    }
}

bool AdOuthousePresenter::IsVideoRewardAdsReady() {
    return std::ranges::any_of(_model.GetOutHouseControllers(), HasVideo);
}

bool AdOuthousePresenter::IsInterstitialAdsReady() {
    return std::ranges::any_of(_model.GetOutHouseControllers(), HasInterstitial);
}

bool AdOuthousePresenter::ShowVideoAds(Callback<> onUserEarnedReward, Callback<> onAdClosed,
                                       Callback<> onShowFail) {
    // A copy, since onShowFail may register another source.
    const AdOuthouseModel::Controllers controllers = _model.GetOutHouseControllers();
    bool hasReportedFailure = false;
    for (const Ref<IAdsInterface>& controller : controllers) {
        if (!HasVideo(controller)) {
            continue;
        }
        try {
            controller->ShowVideoAds(onUserEarnedReward, onAdClosed, onShowFail);
            // True means that the call returned without an exception. If the source runs
            // onShowFail later, no other source is tried.
            return true;
        } catch (const std::exception& error) {
            TVKAdManagerTracking::Report("out_reward_video_show_ex",
                                         "ShowVideoAds Exception: ", error);
            onShowFail();
            hasReportedFailure = true;
        }
    }
    // Covers the case where no source was ready. If A and B were both ready and both threw,
    // onShowFail has run twice in the loop and does not run a third time here.
    if (!hasReportedFailure) {
        onShowFail();
    }
    return false;
}

bool AdOuthousePresenter::ShowInterstitial(Callback<> onShowCompleted, Callback<> onAdClosed,
                                           Callback<> onShowFail) {
    const AdOuthouseModel::Controllers& controllers = _model.GetOutHouseControllers();
    const auto ready = std::ranges::find_if(controllers, HasInterstitial);
    if (ready == controllers.end()) {
        onShowFail();
        return false;
    }
    try {
        (*ready)->ShowInterstitial(onAdClosed, onShowFail);
    } catch (const std::exception& error) {
        TVKAdManagerTracking::Report("out_interstitial_sdk_show_ex",
                                     "Hàm Show SDK bị crash: ", error);
        onShowFail();
        return false;
    }
    // This has its own try because the ad has been started by now: an exception from
    // onShowCompleted is reported, but it neither runs onShowFail nor turns the result into false.
    try {
        onShowCompleted();
    } catch (const std::exception& error) {
        TVKAdManagerTracking::Report("out_interstitial_on_completed_ex",
                                     "Lỗi logic sau khi Show (OnShowCompleted): ", error);
    }
    return true;
}

void AdOuthousePresenter::AddAdOutHouseController(Ref<IAdsInterface> controller) {
    _model.AddOutHouseController(std::move(controller));
}

} // namespace tvk
