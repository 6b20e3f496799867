/*
 * Decides whether a popup that the ad service would open by itself has to wait. Both questions
 * share one scan, which blocks at once without a popup manager or while the main screen defers
 * popups or hides, and otherwise puts each remaining popup to the caller's test.
 */
#include "services/ads/AdOverlays.h"

#include "foundation/ui/UIManager.h"
#include "services/ads/AdSupport.h"
#include "story/tutorial/TutorialPopup.h"
#include "ui/main/GamePlayUI.h"

namespace ads {

namespace {

bool IsSoftHint(const BasePopup& popup) {
    const auto* tutorial = dynamic_cast<const TutorialPopup*>(&popup);
    return tutorial && tutorial->IsSoftTutorialActive();
}

bool HasBlockingOverlay(PopupId ownPopup, bool (*blocks)(const BasePopup&)) {
    const GamePlayUI* mainScreen = GamePlayUI::Find();
    if (!UIManager::Exists() ||
        (mainScreen && mainScreen->ShouldDeferAutomaticPopupsForStartupRewards())) {
        return true;
    }
    // It makes way for a shop, which would open over whatever came up now.
    if (mainScreen && mainScreen->IsHiding()) {
        return true;
    }
    return std::ranges::any_of(engine::EnumValues<PopupId>, [&](PopupId id) {
        // The main screen was dealt with above, and a popup must not block itself.
        if (id == PopupId::None || id == PopupId::GamePlayUI || id == ownPopup) {
            return false;
        }
        const BasePopup* popup = UIManager::FindPopup(id);
        return popup && blocks(*popup);
    });
}

} // namespace

bool HasBlockingOverlayForAdBreak() {
    return HasBlockingOverlay(PopupId::AdBreakPopup, [](const BasePopup& popup) {
        // A soft tutorial never blocks here, even while it hides.
        return (popup.IsPresented() || popup.IsHiding()) && !IsSoftHint(popup);
    });
}

bool HasBlockingOverlayForRemoveAdsPrompt() {
    return HasBlockingOverlay(PopupId::RemoveAdsPopup, [](const BasePopup& popup) {
        // A presented popup is settled here, so the hiding test below applies only to one no
        // longer presented.
        if (popup.IsPresented()) {
            return !IsSoftHint(popup);
        }
        return popup.Id() == PopupId::DailyRewardPopup && popup.IsHiding();
    });
}

} // namespace ads
