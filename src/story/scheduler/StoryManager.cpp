/*
 * Connects the game's moments to the story queue. Some calls first look for chapters that have
 * come due and then try to present, while others only try to present what is already queued.
 * OnFrame repeats the attempt while a chapter waits, and evaluates or dismisses when the story
 * system is switched on or off. The event handlers are added on registration and removed on
 * release.
 */
#include "story/scheduler/StoryManager.h"

#include "core/visuals/IdolController.h"
#include "data/DataManager.h"
#include "data/remote/RemoteConfig.h"
#include "data/save/StaticVariables.h"
#include "foundation/localization/GameLocalization.h"
#include "story/data/StoryChapterRuntime.h"
#include "story/scheduler/RoomProgress.h"

#include <algorithm>

using engine::BigInteger;

bool StoryManager::IsStoryEnabled() {
    const StoryManager* manager = ResolveInstance();
    return manager && manager->IsStorySystemActive();
}

bool StoryManager::IsRemoteStoryOn() {
    return RemoteConfig::Values().OnOffStory;
}

bool StoryManager::HasSeenChapter(std::string_view chapterId) {
    return StaticVariables::HasSeenStory(chapterId) ||
           (chapterId == IntroChapterId && StaticVariables::HasSeenStory(LegacyIntroId));
}

void StoryManager::MarkChapterSeen(std::string_view chapterId, bool saveImmediately) {
    if (chapterId.empty()) {
        return;
    }
    // Neither mark saves by itself, so the intro's two ids go out in one save. With
    // saveImmediately false the saving is left to the caller.
    StaticVariables::MarkStorySeen(chapterId, false);
    if (chapterId == IntroChapterId) {
        StaticVariables::MarkStorySeen(LegacyIntroId, false);
    }
    if (saveImmediately) {
        StaticVariables::SaveData(true);
    }
}

BigInteger StoryManager::ResolveChoiceReward(const StoryChoiceRuntime& choice) {
    // The income is looked up only when some reward depends on it. For rewards with PassiveSeconds
    // of 0 and 60 it is fetched once and passed to both; an empty list adds nothing.
    const bool needsRate = std::ranges::any_of(
        choice.Rewards, [](const StoryRewardSpec& reward) { return reward.PassiveSeconds > 0; });
    const engine::Decimal passivePerSecond = needsRate ? DataManager::GetSubStoryPassiveGps() : 0;
    BigInteger total;
    for (const StoryRewardSpec& reward : choice.Rewards) {
        total += reward.ResolveCoins(passivePerSecond);
    }
    return total;
}

void StoryManager::RegisterInstance() {
    Singleton::RegisterInstance();
    // A duplicate that was not registered must not subscribe, or each event would be handled
    // twice.
    if (IsRegistered()) {
        Subscribe();
    }
}

void StoryManager::ReleaseInstance() {
    // The handlers go before the instance does, so no event reaches a manager that has been
    // released.
    Unsubscribe();
    Singleton::ReleaseInstance();
}

void StoryManager::Subscribe() {
    if (std::exchange(_eventsSubscribed, true)) {
        return;
    }
    IdolController::OnHypeAnimPlay.Add({this, &StoryManager::OnHypeAnimPlay});
    IdolController::OnHypeAnimStop.Add({this, &StoryManager::OnHypeAnimStop});
    GameLocalization::LanguageChanged().Add({this, &StoryManager::OnGameLanguageChanged});
    EventDispatcher& events = EventDispatcher::Instance();
    events.AddListener(EventName::OnUpdateItemRoom, {this, &StoryManager::OnUpdateItemRoom});
    // Shares the handler of OnUpdateItemRoom, so Unsubscribe has to remove both pairs.
    events.AddListener(EventName::OnAddFollower, {this, &StoryManager::OnUpdateItemRoom});
    events.AddListener(EventName::OnCompleteStepTutorial,
                       {this, &StoryManager::OnTutorialStepCompleted});
}

void StoryManager::Unsubscribe() {
    if (!std::exchange(_eventsSubscribed, false)) {
        return;
    }
    IdolController::OnHypeAnimPlay.Remove({this, &StoryManager::OnHypeAnimPlay});
    IdolController::OnHypeAnimStop.Remove({this, &StoryManager::OnHypeAnimStop});
    GameLocalization::LanguageChanged().Remove({this, &StoryManager::OnGameLanguageChanged});
    EventDispatcher& events = EventDispatcher::Instance();
    events.RemoveListener(EventName::OnUpdateItemRoom, {this, &StoryManager::OnUpdateItemRoom});
    events.RemoveListener(EventName::OnAddFollower, {this, &StoryManager::OnUpdateItemRoom});
    events.RemoveListener(EventName::OnCompleteStepTutorial,
                          {this, &StoryManager::OnTutorialStepCompleted});
    _localeReload.Stop();
}

void StoryManager::OnFrame() {
    if (!IsStorySystemActive()) {
        // Lowering the flag makes the next active frame evaluate again. The dismissal runs on
        // every inactive frame, so it has to cope with nothing being shown.
        _storyWasActive = false;
        DismissActiveStoryWithoutSeen();
        return;
    }
    if (!std::exchange(_storyWasActive, true)) {
        EvaluateAndEnqueueDueChapters();
    }
    // Tried each frame, since what holds a chapter back may end without an event.
    if (!_pendingIds.empty()) {
        TryPresentNext();
    }
}

void StoryManager::EvaluateAndPresent(int unlockRoomJustEntered) {
    // Queued first, so a chapter that has just come due can be shown by the same call.
    EvaluateAndEnqueueDueChapters(unlockRoomJustEntered);
    TryPresentNext();
}

void StoryManager::NotifyGamePlayReady() {
    _gameplayReady = true;
    EvaluateAndPresent();
}

void StoryManager::NotifyDonateClaimed(const BigInteger& /*claimedAmount*/) {
    TryPresentNext();
}

void StoryManager::NotifyItemPurchasedOrUpgraded(TypeItemRoom /*itemType*/, int /*levelBefore*/,
                                                 int /*levelAfter*/, bool /*crossedVisual*/) {
    EvaluateAndPresent();
}

void StoryManager::NotifyOutfitPurchasedOrUpgraded(TypeCloset /*closetType*/, int /*levelBefore*/) {
    TryPresentNext();
}

void StoryManager::NotifyAfkClaimed() {
    TryPresentNext();
}

void StoryManager::NotifyEnteredHouse(HouseType houseType) {
    EvaluateAndPresent(RoomProgress::HouseTypeToUnlockRoomIndex(houseType));
}

void StoryManager::NotifyHousePopupClosed() {
    EvaluateAndPresent();
}

void StoryManager::NotifyRankChanged(int /*newRankIndex*/) {
    TryPresentNext();
}

void StoryManager::OnHypeAnimPlay() {
    _hypePlaying = true;
}

void StoryManager::OnHypeAnimStop() {
    // Cleared before the attempt, so that the hype that has just ended does not count as still
    // playing.
    _hypePlaying = false;
    TryPresentNext();
}

void StoryManager::OnUpdateItemRoom(EventName, const EventData&) {
    EvaluateAndPresent();
}

void StoryManager::OnTutorialStepCompleted(EventName, const EventData&) {
    TryPresentNext();
}

void StoryManager::OnGameLanguageChanged() {
    _localeReloadRequested = true;
    // A further change during a reload only raises the flag; a second task is not started beside
    // the first.
    if (!_localeReload.IsRunning()) {
        _localeReload = StartTask(CoReloadStoryLocale());
    }
}
