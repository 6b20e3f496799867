#include "app/Hooks.h"

#include "core/closet/ClosetDataSO.h"
#include "core/closet/ClosetService.h"
#include "core/gifts/GiftManager.h"
#include "data/DataHooks.h"
#include "data/save/StaticVariables.h"
#include "foundation/GameHooks.h"
#include "services/notifications/NotificationManager.h"
#include "services/tracking/SessionTrackingService.h"
#include "services/tracking/TrackingManager.h"
#include "story/data/StoryLocaleProvider.h"
#include "story/data/StoryLogicLoader.h"
#include "story/data/SubStoryLogicLoader.h"

using ZORTool::StaticVariables;

namespace {

void SetTrackingHooks() {
    GameHooks::shouldTrackPopup = &SessionTrackingService::ShouldTrackPopup;
    GameHooks::logShowPopup = [](const std::string& name) { TrackingManager::LogShowPopup(name); };
    GameHooks::logClosePopup = [](const std::string& name) {
        TrackingManager::LogClosePopup(name);
    };
    DataHooks::startRemoteNotifications = &NotificationManager::OnFirebaseReady;
    DataHooks::markTrackingFirebaseReady = &TrackingManager::MarkFirebaseReady;
    DataHooks::logContentPackDownload = [](const std::string& pack, const std::string& status) {
        TrackingManager::LogContentPackDownload(pack, status);
    };
}

void SetClosetHooks() {
    DataHooks::closetLevel = &ClosetService::Level;
    DataHooks::isOutfitUnlocked = &ClosetService::IsUnlocked;
    DataHooks::isOutfitOnOffer = [](TypeCloset type) {
        const ClosetOutfitInfo* outfit = ClosetDataSO::GetInfo(type);
        return outfit && (outfit->UnlockType == ClosetUnlockType::RewardedAd ||
                          outfit->UnlockType == ClosetUnlockType::Iap);
    };
    DataHooks::findNextFreeUnlock = [](int level) -> std::optional<DataHooks::FreeUnlock> {
        if (const ClosetOutfitInfo* outfit = ClosetDataSO::FindNextFreeUnlock(level)) {
            return DataHooks::FreeUnlock{outfit->Type, outfit->UnlockLevel};
        }
        return std::nullopt;
    };
}

void SetStoryHooks() {
    DataHooks::storyLogic = {&StoryLogicLoader::CoLoadFromPackage, &StoryLogicLoader::IsReady};
    DataHooks::subStoryLogic = {&SubStoryLogicLoader::CoLoadFromPackage,
                                &SubStoryLogicLoader::IsReady};
    DataHooks::storyLocale = {&StoryLocaleProvider::CoLoadFromPackage,
                              &StoryLocaleProvider::IsReady};
}

} // namespace

void SetHooks() {
    SetTrackingHooks();
    SetClosetHooks();
    SetStoryHooks();
    GameHooks::isSoundOn = &StaticVariables::IsSoundOn;
    GameHooks::isMusicOn = &StaticVariables::IsMusicOn;
    GameHooks::isVibrateOn = &StaticVariables::IsVibrateOn;
    GameHooks::isNoAdsEffectActive = [] { return GiftManager::IsRunning(GiftType::NoAds); };
    GameHooks::isRemoveAds = &StaticVariables::IsRemoveAds;
}
