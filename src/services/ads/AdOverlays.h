#pragma once

// Whether something on screen holds back what the ad service would open by itself.
namespace ads {

// Any other popup that is shown or still hiding.
bool HasBlockingOverlayForAdBreak();
// Any other popup that is shown; of those still hiding, only the daily reward.
bool HasBlockingOverlayForRemoveAdsPrompt();

} // namespace ads
