/*
 * Fills the function slots of GameHooks and DataHooks, through which lower layers call code they
 * do not include. SetHooks runs at registration and groups the work by stream, tracking, closet
 * and story, then connects the settings for sound, music, vibration and ads. Most slots are
 * assigned, so setting them again replaces the old function; the two hype events are added to, and
 * rely on ResetGameStatics having cleared them.
 */
#include "app/Hooks.h"

#include "core/closet/ClosetDataSO.h"
#include "core/closet/ClosetService.h"
#include "core/game/GameController.h"
#include "core/gifts/GiftManager.h"
#include "core/visuals/IdolController.h"
#include "data/DataHooks.h"
#include "data/remote/FirebaseManager.h"
#include "data/save/StaticVariables.h"
#include "foundation/GameHooks.h"
#include "sdk/revenue/FirebaseImpressionTracking.h"
#include "services/notifications/NotificationManager.h"
#include "services/tracking/SessionTrackingService.h"
#include "services/tracking/TrackingManager.h"
#include "story/data/StoryLocaleProvider.h"
#include "story/data/StoryLogicLoader.h"
#include "story/data/SubStoryLogicLoader.h"
#include "story/quests/QuestConfigLoader.h"
#include "story/tutorial/OnboardingGate.h"
#include "story/tutorial/TutManager.h"

namespace {

void SetStreamHooks() {
    IdolController::OnHypeAnimPlay.Add([] { GameHooks::onHypeAnimPlay.Raise(); });
    IdolController::OnHypeAnimStop.Add([] { GameHooks::onHypeAnimStop.Raise(); });
    // The controller is looked up at each call and not captured here, because hooks are set before
    // the first scene, when there may be no stream yet. Without one, these calls do nothing.
    DataHooks::onEquippedClosetChanged = [] {
        if (auto* game = GameController::Instance()) {
            game->OnEquippedClosetChanged();
        }
    };
    DataHooks::updateSpriteData = [] {
        if (auto* game = GameController::Instance()) {
            game->UpdateSpriteData();
        }
    };
    // An empty optional tells the caller that there is no stream to ask, which differs from any
    // real closet type.
    DataHooks::displayedClosetType = [] {
        const auto* game = GameController::Instance();
        return game ? std::optional(game->DisplayedClosetType()) : std::nullopt;
    };
}

void SetTrackingHooks() {
    GameHooks::shouldTrackPopup = &SessionTrackingService::ShouldTrackPopup;
    GameHooks::logShowPopup = [](const std::string& name) { TrackingManager::LogShowPopup(name); };
    GameHooks::logClosePopup = [](const std::string& name) {
        TrackingManager::LogClosePopup(name);
    };
    tvk::FirebaseImpressionTracking::isFirebaseReady = &FirebaseManager::IsInitialized;
    DataHooks::startRemoteNotifications = &NotificationManager::OnFirebaseReady;
    DataHooks::markTrackingFirebaseReady = &TrackingManager::MarkFirebaseReady;
    DataHooks::logContentPackDownload = [](const std::string& pack, const std::string& status) {
        TrackingManager::LogContentPackDownload(pack, status);
    };
}

void SetClosetHooks() {
    DataHooks::closetLevel = &ClosetService::Level;
    DataHooks::isOutfitUnlocked = &ClosetService::IsUnlocked;
    // On offer means that an ad or a purchase unlocks the outfit. A type that ClosetDataSO does
    // not know gives a null pointer and so false, as does an outfit with any other kind of unlock.
    DataHooks::isOutfitOnOffer = [](TypeCloset type) {
        const ClosetOutfitInfo* outfit = ClosetDataSO::GetInfo(type);
        return outfit && (outfit->UnlockType == ClosetUnlockType::RewardedAd ||
                          outfit->UnlockType == ClosetUnlockType::Iap);
    };
    // Copies the type and the level out of the outfit found, so the data layer needs no knowledge
    // of ClosetOutfitInfo. With nothing left to unlock the pointer is null and the answer is
    // empty.
    DataHooks::findNextFreeUnlock = [](int level) -> std::optional<DataHooks::FreeUnlock> {
        if (const ClosetOutfitInfo* outfit = ClosetDataSO::FindNextFreeUnlock(level)) {
            return DataHooks::FreeUnlock{outfit->Type, outfit->UnlockLevel};
        }
        return std::nullopt;
    };
}

void SetStoryHooks() {
    DataHooks::resolveOnboardingGate = &OnboardingGate::EnsureResolved;
    DataHooks::isTutorialEnabled = &TutManager::IsTutorialEnabled;
    // Each of these four hooks pairs a loader with the question whether its data is ready. The two
    // are matched by position, so the loader stays first.
    DataHooks::storyLogic = {&StoryLogicLoader::CoLoadFromPackage, &StoryLogicLoader::IsReady};
    DataHooks::subStoryLogic = {&SubStoryLogicLoader::CoLoadFromPackage,
                                &SubStoryLogicLoader::IsReady};
    DataHooks::storyLocale = {&StoryLocaleProvider::CoLoadFromPackage,
                              &StoryLocaleProvider::IsReady};
    DataHooks::questConfig = {&QuestConfigLoader::CoLoadFromPackage, &QuestConfigLoader::IsReady};
}

} // namespace

void SetHooks() {
    SetStreamHooks();
    SetTrackingHooks();
    SetClosetHooks();
    SetStoryHooks();
    GameHooks::isSoundOn = &StaticVariables::IsSoundOn;
    GameHooks::isMusicOn = &StaticVariables::IsMusicOn;
    GameHooks::isVibrateOn = &StaticVariables::IsVibrateOn;
    // A running NoAds gift and the saved IsRemoveAds flag are separate answers; a caller that
    // cares about both has to ask both hooks.
    GameHooks::isNoAdsEffectActive = [] { return GiftManager::IsRunning(GiftType::NoAds); };
    GameHooks::isRemoveAds = &StaticVariables::IsRemoveAds;
}
