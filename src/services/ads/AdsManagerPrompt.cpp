/*
 * Offers the remove-ads popup after an ad break, once a short delay has passed and no overlay
 * blocks it. Showing or closing the popup starts a cooldown that holds back the next offer.
 */
#include "data/save/StaticVariables.h"
#include "services/ads/AdOverlays.h"
#include "services/ads/AdSupport.h"
#include "services/ads/AdsManager.h"
#include "ui/screens/offers/RemoveAdsPopup.h"

namespace {

constexpr float RemoveAdsPromptDelaySeconds = 0.5f;

} // namespace

bool AdsManager::CanOfferRemoveAds() const {
    return !_isDisposed && !ZORTool::StaticVariables::IsRemoveAds() &&
           !IsRemoveAdsUiBlockedForCountry();
}

void AdsManager::TryScheduleRemoveAdsPromptAfterAdBreak() {
    // The first prompt of a session skips the cooldown. With a cooldown of 120 and a popup closed
    // at 300, the next can be scheduled from 420.
    const bool isCoolingDown = _hasShownRemoveAdsPromptThisSession &&
                               ads::SecondsSince(_lastRemoveAdsPromptShownAtUnscaledTime) <
                                   RemoteConfig::Values().RemoveAdsPopupCooldown;
    if (CanOfferRemoveAds() && !isCoolingDown) {
        // A new request replaces the pending one and restarts its delay.
        _removeAdsPromptTask.Stop();
        _removeAdsPromptTask = StartTask(ShowRemoveAdsPromptWhenClear());
    }
}

engine::Task AdsManager::ShowRemoveAdsPromptWhenClear() {
    co_await engine::RealSeconds(RemoveAdsPromptDelaySeconds);
    // Also ends when the offer lapses, so the wait cannot outlast it; hence the second check
    // below.
    co_await engine::Until(
        [&] { return !CanOfferRemoveAds() || !ads::HasBlockingOverlayForRemoveAdsPrompt(); });
    if (CanOfferRemoveAds()) {
        RemoveAdsPopup::SetPendingOpenSource(RemoveAdsPopup::OpenSource::Inter);
        ads::OpenPopup(PopupId::RemoveAdsPopup);
    }
}

void AdsManager::NotifyRemoveAdsPopupShown() {
    if (!ZORTool::StaticVariables::IsRemoveAds()) {
        StartRemoveAdsPromptCooldown();
    }
}

void AdsManager::NotifyRemoveAdsPopupClosed() {
    // Counts the cooldown from the close, not from the opening.
    StartRemoveAdsPromptCooldown();
}

void AdsManager::StartRemoveAdsPromptCooldown() {
    _hasShownRemoveAdsPromptThisSession = true;
    _lastRemoveAdsPromptShownAtUnscaledTime = engine::Time::Real();
}

void AdsManager::ResetRemoveAdsPrompt() {
    _hasShownRemoveAdsPromptThisSession = false;
    _lastRemoveAdsPromptShownAtUnscaledTime = Never;
    _removeAdsPromptTask.Stop();
}
