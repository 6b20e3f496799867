#pragma once

#include "data/save/TypeCloset.h"
#include "engine/scene/Delegate.h"
#include "engine/tasks/Task.h"

#include <optional>
#include <string>

// The data layer's few calls into the game above it. The application sets them at start-up; one
// that is not set does nothing, and answers false, 0 or none.
struct DataHooks {
    // An outfit that comes free at a closet level.
    struct FreeUnlock {
        TypeCloset outfit;
        int level;
    };

    // Something that reads its packaged files during the start-up load.
    struct Loader {
        engine::Task (*load)();
        engine::Delegate<bool()> isReady;
    };

    // The tutorial. The gate is asked while the save is still being repaired.
    static inline engine::Callback<> resolveOnboardingGate;
    static inline engine::Delegate<bool()> isTutorialEnabled;

    // The game controller. No outfit is on display while there is no controller.
    static inline engine::Callback<> onEquippedClosetChanged;
    static inline engine::Delegate<std::optional<TypeCloset>()> displayedClosetType;
    static inline engine::Callback<> updateSpriteData;

    // The closet.
    static inline engine::Delegate<int()> closetLevel;
    static inline engine::Delegate<bool(TypeCloset)> isOutfitUnlocked;
    // Whether it is unlocked by rewarded ads or by a purchase.
    static inline engine::Delegate<bool(TypeCloset)> isOutfitOnOffer;
    static inline engine::Delegate<std::optional<FreeUnlock>(int level)> findNextFreeUnlock;

    // Stories and quests.
    static inline Loader storyLogic;
    static inline Loader subStoryLogic;
    static inline Loader storyLocale;
    static inline Loader questConfig;

    // Notifications and tracking.
    static inline engine::Callback<> startRemoteNotifications;
    static inline engine::Callback<> markTrackingFirebaseReady;
    static inline engine::Callback<const std::string& /*pack*/, const std::string& /*status*/>
        logContentPackDownload;

    // Back to how they are before the application sets them.
    static void Reset() {
        resolveOnboardingGate = {};
        isTutorialEnabled = {};
        onEquippedClosetChanged = {};
        displayedClosetType = {};
        updateSpriteData = {};
        closetLevel = {};
        isOutfitUnlocked = {};
        isOutfitOnOffer = {};
        findNextFreeUnlock = {};
        storyLogic = {};
        subStoryLogic = {};
        storyLocale = {};
        questConfig = {};
        startRemoteNotifications = {};
        markTrackingFirebaseReady = {};
        logContentPackDownload = {};
    }
};
