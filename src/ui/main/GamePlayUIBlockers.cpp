#include "ui/main/GamePlayUI.h"

#include "core/game/DailyRewardManager.h"
#include "core/game/GameController.h"
#include "data/save/StaticVariables.h"
#include "engine/scene/Scenes.h"
#include "foundation/ui/BasePopupSO.h"
#include "foundation/ui/UIManager.h"
#include "services/ads/AdsManager.h"
#include "story/scheduler/StoryManager.h"
#include "story/tutorial/TutManager.h"
#include "story/tutorial/TutorialPopup.h"

#include <algorithm>

// The chat, the away income, the daily reward and the rank-up each have a rule of their own for
// what is in their way. They differ on purpose.
namespace {

constexpr char SplashSceneName[] = "Splash";

// Every screen that opens over the main one, as each is registered (app/Popups.cpp), in the order
// that decides which one is named as the reason.
std::span<const PopupId> OverlayPopupIds() {
    return ZORTool::UI::BasePopupSO::OverlayIds();
}

// The reason named for each screen, at the place of its id, so that it holds however the overlay
// list is registered.
const std::vector<std::string>& RankUpBlockingOverlayReasons() {
    static const std::vector<std::string> reasons = [] {
        std::vector<std::string> texts;
        for (const PopupId id : engine::EnumValues<PopupId>) {
            texts.push_back("Overlay " + engine::EnumName(id));
        }
        return texts;
    }();
    return reasons;
}

bool IsPopupPresented(PopupId id) {
    const BasePopup* popup = UIManager::FindPopup(id);
    return popup && popup->IsPresented();
}

bool IsSoftHint() {
    const auto* overlay = UIManager::FindPopup<TutorialPopup>(PopupId::TutorialPopup);
    return overlay && overlay->IsSoftTutorialActive();
}

bool IsHardTutorialPresented() {
    return IsPopupPresented(PopupId::TutorialPopup) && !IsSoftHint();
}

bool HasEntryRewardBlockingOverlay() {
    return std::ranges::any_of(OverlayPopupIds(), &GamePlayUI::IsEntryPopupVisible) ||
           (GamePlayUI::IsEntryPopupVisible(PopupId::TutorialPopup) && !IsSoftHint());
}

bool IsFirstTutorialInTheWay() {
    const TutManager* tutorial = TutManager::Exists() ? TutManager::Instance() : nullptr;
    return tutorial && (!tutorial->IsTutorialInitialized() || tutorial->IsShowingTutorial());
}

} // namespace

bool GamePlayUI::ShouldDeferFreeGiftForAfk() const {
    return awaitingAfkDecision || isAfkPopupPending || DailyRewardManager::CanClaim() ||
           IsDailyRewardVisible() || HasPriorityStories();
}

// The away reward comes first on a return, also during the first lessons.
bool GamePlayUI::ShouldDeferHomeTutorialForStartupRewards() const {
    return DailyRewardManager::CanClaim() || IsDailyRewardVisible() || IsAfkRewardComing();
}

bool GamePlayUI::ShouldDeferAutomaticPopupsForStartupRewards() const {
    return DailyRewardManager::CanClaim() || IsDailyRewardVisible() ||
           (ZORTool::StaticVariables::IsUpgradeTutorial2() && IsAfkRewardComing()) ||
           HasPriorityStories();
}

bool GamePlayUI::IsAfkRewardComing() const {
    return awaitingAfkDecision || isAfkPopupPending;
}

std::optional<std::string_view> GamePlayUI::GetRankUpBlockReason() const {
    if (!IsPresentedAndReady()) {
        return "GamePlayUI not presented/ready";
    }
    if (IsSplashLoaded()) {
        return "Splash loaded";
    }
    if (ShouldDeferFreeGiftForAfk()) {
        return "AFK popup pending";
    }
    if (IsGameplayPkActive()) {
        return "PK active";
    }
    if (StoryManager::IsStoryPresenting()) {
        return "Story presenting";
    }
    if (!GameController::TryCanInteractWithGameplayUI()) {
        return "Cannot interact (Hype)";
    }
    if (IsFirstTutorialInTheWay()) {
        return "Gameplay tutorial";
    }
    if (!UIManager::Exists()) {
        return "UIManager null";
    }
    if (IsHardTutorialPresented()) {
        return "Hard TutorialPopup";
    }
    const auto overlays = OverlayPopupIds();
    const auto overlay = std::ranges::find_if(overlays, &IsEntryPopupVisible);
    if (overlay != overlays.end()) {
        return RankUpBlockingOverlayReasons().at(static_cast<std::size_t>(*overlay));
    }
    return std::nullopt;
}

bool GamePlayUI::IsEntryPopupVisible(PopupId popupId) {
    const BasePopup* popup = UIManager::FindPopup(popupId);
    return popup && (popup->IsPresented() || popup->IsHiding());
}

bool GamePlayUI::IsDailyRewardVisible() {
    return IsEntryPopupVisible(PopupId::DailyRewardPopup);
}

bool GamePlayUI::HasPriorityStories() {
    return StoryManager::IsStoryPending();
}

std::span<const PopupId> GamePlayUI::RankUpBlockingOverlayPopupIds() {
    return OverlayPopupIds();
}

bool GamePlayUI::IsSplashLoaded() {
    return engine::Scenes::Find(SplashSceneName) != nullptr;
}

// The chat runs again as soon as a popup starts to hide.
bool GamePlayUI::IsChatCoveredByOverlay() {
    return StoryManager::IsStoryPresenting() || IsHardTutorialPresented() ||
           std::ranges::any_of(OverlayPopupIds(), &IsPopupPresented);
}

// Any other popup at all, even a soft hint.
bool GamePlayUI::IsDailyRewardBlockedByPopup() {
    return !UIManager::Exists() || std::ranges::any_of(engine::EnumValues<PopupId>, [](PopupId id) {
        return id != PopupId::None && id != PopupId::GamePlayUI && IsEntryPopupVisible(id);
    });
}

// The player is looking at the finished screen, and no story is about to take it over.
bool GamePlayUI::IsOnStage() const {
    return !isApplicationPaused && IsPresentedAndReady() && !IsSplashLoaded() &&
           !HasPriorityStories();
}

// No ad, first tutorial, duel, story or hype has the player's attention.
bool GamePlayUI::IsStreamUndisturbed() const {

    return !AdsManager::IsAnyFullScreenAdShowing() && !IsFirstTutorialInTheWay() &&
           !IsGameplayPkActive() && GameController::TryCanInteractWithGameplayUI();
}

// The away reward outwaits these, however long they last. A calendar day that the first lessons
// do not let the player claim yet would hold it back behind the hints, which wait for it.
bool GamePlayUI::IsAfkPopupHardBlocked() const {
    return !IsOnStage() || DailyRewardManager::CanClaim() || HasEntryRewardBlockingOverlay();
}

bool GamePlayUI::CanShowAfkPopupNow() const {
    return !IsAfkPopupHardBlocked() && IsStreamUndisturbed() &&
           TutorialPopup::CurrentTypeUpgradeTutorial == TypeUpgradeTutorial::None;
}

bool GamePlayUI::CanShowDailyRewardNow() const {
    const bool isPastFirstDelay = DailyRewardManager::ClaimedDays() > 0 ||
                                  (dailyRewardPostTutorialShowTime &&
                                   engine::Time::Real() >= *dailyRewardPostTutorialShowTime);
    return isPastFirstDelay && IsOnStage() && IsStreamUndisturbed() &&
           !IsDailyRewardBlockedByPopup();
}
