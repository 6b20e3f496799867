/*
 * Answers which stories were seen, which quests fill the slots and how far each quest has come,
 * all from the save document. Story ids and quest states are found by a linear search and added on
 * first use, which also calls SaveData.
 */
#include "data/save/StaticVariables.h"

#include "data/save/SavedRecords.h"

namespace ZORTool {

bool StaticVariables::HasSeenStory(std::string_view storyId) {
    const std::vector<std::string>& seen = UserData().seenStoryIds;
    return !storyId.empty() && std::ranges::find(seen, storyId) != seen.end();
}

void StaticVariables::MarkStorySeen(std::string_view storyId, bool saveImmediately) {
    // An empty id is never recorded, and a repeated one neither grows the list nor saves again.
    if (!storyId.empty() && !HasSeenStory(storyId)) {
        UserData().seenStoryIds.emplace_back(storyId);
        SaveData(saveImmediately);
    }
}

std::vector<int> StaticVariables::TaskProgress() {
    const std::vector<int>& stored = UserData().TaskProgress;
    // An empty stored list gives a new document's {1, 2, 3}. The namespace is spelled out because
    // plain UserData here means the member function, not the struct.
    return stored.empty() ? ZORTool::UserData().TaskProgress : stored;
}

void StaticVariables::SetTaskProgress(std::vector<int> questIds) {
    Store(UserData().TaskProgress, std::move(questIds));
}

UserQuestState* StaticVariables::FindQuestState(int questId) {
    return FindRecord(GetQuestStates(), &UserQuestState::id, questId);
}

UserQuestState& StaticVariables::GetOrCreateQuestState(int questId) {
    if (UserQuestState* found = FindQuestState(questId)) {
        return *found;
    }
    // The new state starts as Inactive with progress "0".
    GetQuestStates().push_back({.id = questId});
    SaveData();
    return GetQuestStates().back();
}

bool StaticVariables::HasClaimedAnyNormalQuest() {
    // A quest in BeClaimed does not count, as its reward is still waiting.
    return FindRecord(GetQuestStates(), &UserQuestState::state, QuestState::Claim) != nullptr;
}

} // namespace ZORTool
