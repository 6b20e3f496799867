#pragma once

#include "data/save/TypeCloset.h"
#include "data/save/TypeItemRoom.h"
#include "engine/values/BigInteger.h"
#include "foundation/content/HouseType.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/singletons/Singleton.h"
#include "ui/ScreenNames.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct StoryChapterJson;
struct StoryChapterRuntime;
struct StoryChoiceRuntime;

// Decides when a chapter is shown. The game reports its moments; chapters that have come due wait
// in a saved queue, and play strictly in their order as soon as nothing on screen holds them back.
// It also runs the last steps of start-up: the idol's name, the intro and the main screen.
class StoryManager final : public Singleton<StoryManager> {
public:
    static constexpr char IntroChapterId[] = "1-1";
    // What earlier versions called the intro. Having seen either counts as having seen it.
    static constexpr char LegacyIntroId[] = "intro_velmae_lite";
    // Real time between choosing a queued chapter and showing it.
    static constexpr float NonIntroPresentDelaySeconds = 1.0f;

    bool enableStorySystem = true;

    static bool IsAvailable() { return Exists(); }
    static StoryManager* ResolveInstance() { return Instance(); }
    static bool IsStoryEnabled();
    static bool IsRemoteStoryOn();
    // IsPresenting and HasPendingStories, and false when there is no manager.
    static bool IsStoryPresenting() { return Exists() && Instance()->IsPresenting(); }
    static bool IsStoryPending() { return Exists() && Instance()->HasPendingStories(); }

    static bool HasSeenChapter(std::string_view chapterId);
    static void MarkChapterSeen(std::string_view chapterId, bool saveImmediately);
    // What the branch would pay at the present income.
    static engine::BigInteger ResolveChoiceReward(const StoryChoiceRuntime& choice);

    bool EnableStorySystem() const { return enableStorySystem; }
    bool IsStorySystemActive() const { return enableStorySystem && IsRemoteStoryOn(); }
    // From the moment that a chapter is chosen until its presenter has closed.
    bool IsPresenting() const { return _isPresenting; }
    // A chapter is on screen, or waits only for the screen to be free.
    bool HasPendingStories();
    // Whether the next chapter is the one about moving into that house. It may queue and save.
    bool WillPresentUnlockRoomStory(HouseType houseType);

    // The game's moments.
    void NotifyGamePlayReady();
    void NotifyDonateClaimed(const engine::BigInteger& claimedAmount);
    void NotifyItemPurchasedOrUpgraded(TypeItemRoom itemType, int levelBefore, int levelAfter,
                                       bool crossedVisual);
    void NotifyOutfitPurchasedOrUpgraded(TypeCloset closetType, int levelBefore);
    void NotifyAfkClaimed();
    void NotifyEnteredHouse(HouseType houseType);
    void NotifyHousePopupClosed();
    void NotifyRankChanged(int newRankIndex);
    void TryPresentNext();

    // A presenter's report. The id is empty when it had no chapter, the index -1 without a choice.
    void OnStoryPopupClosed(std::string_view scenarioId, bool markSeen, int selectedChoiceIndex);

    // For the splash: manager->StartTask(manager->CoFinishBootAfterSplash(0)).
    engine::Task CoFinishBootAfterSplash(float delaySeconds);
    engine::Task CoPresentIntroBeforeTutorial();

protected:
    void RegisterInstance() override;
    void ReleaseInstance() override;

private:
    using Chapter = std::shared_ptr<const StoryChapterRuntime>;

    void OnFrame() override;
    void Subscribe();
    void Unsubscribe();
    void OnHypeAnimPlay();
    void OnHypeAnimStop();
    void OnUpdateItemRoom(EventName, const EventData&);
    void OnTutorialStepCompleted(EventName, const EventData&);
    void OnGameLanguageChanged();
    void EvaluateAndPresent(int unlockRoomJustEntered = 0);

    // The queue: StoryManagerQueue.cpp.
    static bool IsFinishedOrSkipped(std::string_view chapterId);
    bool CanSchedule() const;
    bool IsQueued(std::string_view chapterId) const;
    void EnsureProgressLoaded();
    void EvaluateAndEnqueueDueChapters(int unlockRoomJustEntered = 0);
    bool TryEnqueue(const StoryChapterJson& chapter);
    const StoryChapterJson* GetNextChapter();
    void RemoveFromPending(std::string_view chapterId);
    void SyncPendingSave();
    void CompleteChapter(std::string_view chapterId, const engine::BigInteger& reward);

    // Taking the screen and giving it back: StoryManagerPresenting.cpp.
    static bool HasBlockingOverlayForStory();
    static bool IsWaitingForGameplayTutorial();
    static StoryLitePopup* GetPresenter();
    bool CanPresentStory() const;
    void SuppressTutorials(bool isSuppressed);
    void ReleaseOwnTutorialSuppression();
    void DismissTutorialForStory();
    void RestoreTutorialAfterStory();
    void BeginChapter(Chapter chapter);
    void PresentImmediate(const StoryChapterJson& chapter);
    engine::Task CoPresentQueued(StoryChapterJson chapter);
    engine::TaskOf<bool> CoTryPresentQueued(StoryChapterJson chapter);
    void ContinueQueueAfterFailedPresent();
    void FinishChapter(const StoryChapterRuntime& chapter, int selectedChoiceIndex);
    void DismissActiveStoryWithoutSeen();
    engine::Task CoReloadStoryLocale();

    // Start-up: StoryManagerBoot.cpp.
    engine::Task CoPresentSetNameAtBoot();
    engine::Task CoPresentIntroAtBoot(float delaySeconds);
    std::optional<StoryChapterJson> ChooseIntro() const;

    // Chapters that are due and not finished, earliest first.
    std::vector<std::string> _pendingIds;
    Chapter _activeChapter;
    engine::TaskHandle _localeReload;
    engine::TaskHandle _queuedPresent;
    // In real time.
    double _nextPresentAttemptAt = 0.0;
    bool _isPresenting = false;
    bool _eventsSubscribed = false;
    bool _hypePlaying = false;
    bool _gameplayReady = false;
    bool _storyWasActive = false;
    bool _dismissRequested = false;
    bool _localeReloadRequested = false;
    bool _isSuppressingTutorials = false;
};
