/*
 * Runs the rating prompt from its showing to its close, and reports each outcome once. A rating
 * and a plain close both end in the hide step, so three flags keep the close from being logged
 * after a rating and the prompt manager from being told twice. Show clears the flags, since one
 * popup can be shown again.
 */
#include "ui/screens/prompts/RatePopup.h"

#include "engine/ui/Image.h"
#include "foundation/audio/SoundSystem.h"
#include "foundation/audio/Vibration.h"
#include "foundation/ui/UIManager.h"
#include "services/rating/InAppReviewManager.h"
#include "services/rating/RatePromptManager.h"
#include "services/tracking/SessionTrackingService.h"
#include "services/tracking/TrackingManager.h"

#include <algorithm>
#include <utility>

void RatePopup::Show(bool isDoAnimation, float delay) {
    _notifiedClose = false;
    _didRate = false;
    _loggedRatingClose = false;
    BasePopup::Show(isDoAnimation, delay);
    TrackingManager::LogRatingShow(SessionTrackingService::SessionInDay());
    // All five stars are lit at first, so pressing Rate without touching them counts as 5 and
    // qualifies for the store review.
    SetRateStar(MaxStars);
}

void RatePopup::SetRateStar(int count) {
    const int imageCount = static_cast<int>(imageStars.size());
    // With five images, 0 becomes 1 and 7 becomes 5. Without images the limit is MaxStars, because
    // std::clamp needs an upper bound no lower than 1.
    countStart = std::clamp(count, 1, imageCount > 0 ? imageCount : MaxStars);
    for (int index = 0; index < imageCount; ++index) {
        if (const auto& star = imageStars[index]) {
            star->SetSprite(index < countStart ? starOn : starOff);
        }
    }
}

void RatePopup::OnButtonRate() {
    // The button can still be hit while the popup fades out.
    if (!IsPresented()) {
        return;
    }
    SoundSystem::PlayUI();
    Vibration::Haptic(PresetType::Light);
    // Must be set before Hide, since OnHideStarted reads it to decide whether to log a close.
    _didRate = true;
    TrackingManager::LogRatingRate(SessionTrackingService::SessionInDay(), countStart);
    if (RatePromptManager* prompts = RatePromptManager::Instance()) {
        prompts->NotifyUserRated();
    } else {
        InAppReviewManager::SetIsShowReview(true);
    }
    InAppReviewManager* review = InAppReviewManager::Instance();
    if (review && countStart >= MinStarsForStoreReview) {
        review->RequestReview();
    }
    NotifyClosedOnce();
    Hide();
    UIManager::Instance()->ShowPopup(PopupId::RateThanksPopup);
}

void RatePopup::OnButtonClose() {
    if (IsPresented()) {
        OnClickCloseListenerMethod();
    }
}

void RatePopup::OnHideStarted() {
    if (!_didRate && !std::exchange(_loggedRatingClose, true)) {
        TrackingManager::LogRatingClose(SessionTrackingService::SessionInDay());
    }
    NotifyClosedOnce();
    BasePopup::OnHideStarted();
}

void RatePopup::NotifyClosedOnce() {
    // The exchange returns the old value, so only the first call after a Show gets past it.
    if (std::exchange(_notifiedClose, true)) {
        return;
    }
    if (RatePromptManager* prompts = RatePromptManager::Instance()) {
        prompts->NotifyRatePopupClosed();
    }
}
