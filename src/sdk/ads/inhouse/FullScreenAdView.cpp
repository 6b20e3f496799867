/*
 * Runs the life of a full-screen ad, whatever its kind. Init stores the creative and the
 * callbacks, CountDown holds back the close button, and a click or a close goes to the stored
 * callback or else to the in-house controller.
 */
#include "sdk/ads/inhouse/FullScreenAdView.h"

#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "sdk/ads/inhouse/AdInhouseController.h"

namespace tvk {

void FullScreenAdView::Init(OptionalCreative creative, engine::Callback<> onClose,
                            CreativeCallback onClickAdCallback,
                            CreativeCallback onCloseAdCallback) {
    adsData = std::move(creative);
    this->onClose = std::move(onClose);
    onClickAd = std::move(onClickAdCallback);
    onCloseAd = std::move(onCloseAdCallback);
}

void FullScreenAdView::OnClickAds() {
    if (!adsData) {
        return;
    }
    TVKAds::ActionAds(ActionAdsData::AdsActionType::Click, adsData->type, adsData->id);
    if (onClickAd) {
        onClickAd(*adsData);
    } else if (AdInhouseController* controller = AdInhouseController::Instance()) {
        controller->OnClickAd(*adsData);
    }
}

void FullScreenAdView::OnClickClose() {
    // A second tap while the view is going away would report the close twice.
    if (Owner().IsBeingDestroyed()) {
        return;
    }
    // This comes before the callbacks, so one that throws cannot keep the view open. The members
    // are still read below, which relies on the object not vanishing at once.
    Owner().Destroy();
    AdInhouseController* controller = AdInhouseController::Instance();
    if (adsData && onCloseAd) {
        onCloseAd(*adsData);
    } else if (adsData && controller) {
        controller->OnCLoseAd(*adsData);
    }
    CallIgnoringErrors(onClose);
}

engine::Task FullScreenAdView::CountDown() {
    closeBtn->SetActive(false);
    countDownCircle->Owner().SetActive(true);
    // With a waitTime of 5 the labels get 5, 4, 3, 2, 1 and the circle 1, 0.8, 0.6, 0.4, 0.2. A
    // waitTime of 2.5 takes three steps, so three seconds. At 0 the loop is skipped, and with it
    // the division.
    for (eslapseTime = 0.0f; eslapseTime < waitTime; eslapseTime += 1.0f) {
        countDownText->SetText(CountDownLabel(waitTime - eslapseTime));
        countDownCircle->SetFillAmount(1.0f - eslapseTime / waitTime);
        co_await engine::RealSeconds(1.0f);
    }
    countDownCircle->Owner().SetActive(false);
    closeBtn->SetActive(true);
}

void FullScreenAdView::CallIgnoringErrors(const engine::Callback<>& callback) {
    try {
        callback();
    } catch (const std::exception&) {
        // The app's to handle.
    }
}

} // namespace tvk
