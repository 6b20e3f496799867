/*
 * Decides which chapters are due, keeps them in a queue and records those that are finished.
 * `_pendingIds` is the working copy of the save's `pendingStoryIds`: EnsureProgressLoaded fills it
 * from the save, and SyncPendingSave sorts it and writes it back. Both filling and picking follow
 * StoryPriorityOrder, so a chapter has its turn only when the ones listed before it are seen,
 * skipped or without data.
 */
#include "data/save/StaticVariables.h"
#include "services/ads/AdsManager.h"
#include "story/data/StoryLogicLoader.h"
#include "story/data/StoryPriorityOrder.h"
#include "story/data/StoryTriggerParser.h"
#include "story/scheduler/RoomProgress.h"
#include "story/scheduler/StoryManager.h"

#include <algorithm>

using engine::BigInteger;

namespace {

// Sub-stories came in an update. Those that lie before the furthest main chapter which a save had
// seen by then are never shown.
void InitializeBranchBaseline(ZORTool::UserData& save) {
    save.branchStoryBaselinePriority = 0;
    for (const std::string_view id : StoryPriorityOrder::Ids()) {
        if (!StoryPriorityOrder::IsSubStory(id) && StoryManager::HasSeenChapter(id)) {
            // The last seen chapter in the order wins, whatever gaps lie before it. With main
            // chapters seen at priorities 3 and 7 the baseline is 7, so a sub-story at 5 is
            // skipped and one at 9 can still come.
            save.branchStoryBaselinePriority = StoryPriorityOrder::GetPriority(id);
        }
    }
    save.branchStoryInitialized = true;
}

void AddOnce(std::vector<std::string>& ids, std::string_view id) {
    if (std::ranges::find(ids, id) == ids.end()) {
        ids.emplace_back(id);
    }
}

} // namespace

bool StoryManager::HasPendingStories() {
    // The chapter on screen counts as pending too.
    return IsStorySystemActive() && (_isPresenting || GetNextChapter());
}

// More than a question: it also queues and saves what entering the room makes due. The answer is
// true only if the very next chapter belongs to this room, so an earlier chapter that is still to
// be played gives false.
bool StoryManager::WillPresentUnlockRoomStory(HouseType houseType) {
    const int room = RoomProgress::HouseTypeToUnlockRoomIndex(houseType);
    if (!IsStorySystemActive() || room == 0) {
        return false;
    }
    EvaluateAndEnqueueDueChapters(room);
    const StoryChapterJson* next = GetNextChapter();
    if (!next || _isPresenting) {
        return false;
    }
    const StoryTriggerSpec trigger = StoryTriggerParser::Parse(next->trigger);
    return trigger.Kind == StoryTriggerKind::UnlockRoom && trigger.RoomIndex == room;
}

bool StoryManager::IsFinishedOrSkipped(std::string_view chapterId) {
    if (HasSeenChapter(chapterId)) {
        return true;
    }
    return StoryPriorityOrder::IsSubStory(chapterId) &&
           StoryPriorityOrder::GetPriority(chapterId) <=
               StaticVariables::UserData().branchStoryBaselinePriority;
}

bool StoryManager::CanSchedule() const {
    return _gameplayReady && IsStorySystemActive() && StoryLogicLoader::IsReady();
}

bool StoryManager::IsQueued(std::string_view chapterId) const {
    return std::ranges::find(_pendingIds, chapterId) != _pendingIds.end();
}

void StoryManager::EnsureProgressLoaded() {
    ZORTool::UserData& save = StaticVariables::UserData();
    // Every change to the queue is saved, so they differ only when the save has just been loaded.
    if (save.branchStoryInitialized && save.pendingStoryIds == _pendingIds) {
        return;
    }
    if (!save.branchStoryInitialized) {
        InitializeBranchBaseline(save);
    }
    // Rebuilt from the save, leaving out ids that are no longer listed, are finished or skipped,
    // or occur twice.
    _pendingIds.clear();
    for (const std::string& id : save.pendingStoryIds) {
        if (StoryPriorityOrder::GetPriority(id) != StoryPriorityOrder::NotListed &&
            !IsFinishedOrSkipped(id)) {
            AddOnce(_pendingIds, id);
        }
    }
    // Stores the filtered queue, so that the comparison at the top holds on the next call.
    SyncPendingSave();
}

void StoryManager::EvaluateAndEnqueueDueChapters(int unlockRoomJustEntered) {
    if (!CanSchedule()) {
        return;
    }
    EnsureProgressLoaded();
    const RoomProgress progress{
        .currentRoom = RoomProgress::HouseTypeToRoomIndex(StaticVariables::HouseTypeCurrent()),
        .minLevel = RoomProgress::TryGetMinHouseDisplayItemLevel(),
        .enteredRoom = unlockRoomJustEntered,
    };
    if (progress.currentRoom == 0) {
        return;
    }
    bool hasAdded = false;
    for (const std::string_view id : StoryPriorityOrder::Ids()) {
        if (IsFinishedOrSkipped(id) || IsQueued(id)) {
            continue;
        }
        const StoryChapterJson* chapter = StoryPriorityOrder::GetChapter(id);
        if (chapter && progress.IsChapterDue(StoryTriggerParser::Parse(chapter->trigger))) {
            // `|=` calls TryEnqueue for each due chapter, where `||` would stop queuing after the
            // first one added.
            hasAdded |= TryEnqueue(*chapter);
        }
    }
    // One save covers the whole pass, and a pass that adds nothing does not write.
    if (hasAdded) {
        SyncPendingSave();
    }
}

bool StoryManager::TryEnqueue(const StoryChapterJson& chapter) {
    if (!IsStorySystemActive() || chapter.id.empty() || IsFinishedOrSkipped(chapter.id) ||
        IsQueued(chapter.id)) {
        return false;
    }
    // Start-up shows the intro.
    if (StoryTriggerParser::Parse(chapter.trigger).Kind == StoryTriggerKind::StartGame) {
        return false;
    }
    // Added at the end and only in memory. The caller has to run SyncPendingSave, which sorts and
    // stores the queue.
    _pendingIds.push_back(chapter.id);
    return true;
}

const StoryChapterJson* StoryManager::GetNextChapter() {
    if (!CanSchedule()) {
        return nullptr;
    }
    EnsureProgressLoaded();
    if (_pendingIds.empty()) {
        return nullptr;
    }
    // Goes through the whole order and not just the queue, since the first unfinished chapter
    // decides. With the order A, B, C, where A is seen and only C is queued, the result is null: C
    // waits until B has been played. An id without a chapter is passed over, so it does not hold
    // up the rest.
    for (const std::string_view id : StoryPriorityOrder::Ids()) {
        if (IsFinishedOrSkipped(id)) {
            continue;
        }
        if (const StoryChapterJson* chapter = StoryPriorityOrder::GetChapter(id)) {
            return IsQueued(id) ? chapter : nullptr;
        }
    }
    return nullptr;
}

void StoryManager::RemoveFromPending(std::string_view chapterId) {
    // Changes only the queue in memory; saving is left to the caller.
    std::erase(_pendingIds, chapterId);
}

void StoryManager::SyncPendingSave() {
    std::ranges::stable_sort(_pendingIds, {}, StoryPriorityOrder::GetPriority);
    StaticVariables::UserData().pendingStoryIds = _pendingIds;
    StaticVariables::SaveData(true);
}

void StoryManager::CompleteChapter(std::string_view chapterId, const BigInteger& reward) {
    // Straight into the document, so that one save holds both the reward and the mark that keeps
    // it from being paid again.
    ZORTool::UserData& save = StaticVariables::UserData();
    const BigInteger previous = StaticVariables::Coin();
    save.coin = (previous + reward).ToString();
    AddOnce(save.seenStoryIds, chapterId);
    if (chapterId == IntroChapterId) {
        AddOnce(save.seenStoryIds, LegacyIntroId);
    }
    RemoveFromPending(chapterId);
    // Has to come after the coins, the seen mark and the removal, since this is the save that
    // stores all three.
    SyncPendingSave();

    AdsManager::TryProtectAdBreak(AdBreakProtectionReason::StoryCompleted);
    // Sent after the save and with the amount from before the reward. A reward of zero sends
    // nothing.
    if (reward > 0) {
        EventDispatcher::Instance().Dispatch(EventName::OnChangeCoin, previous);
    }
}
