/*
 * Runs the quests of the gameplay scene. StartUp waits for the settings, the quest file, the saved
 * data and the game, in that order, and then Begin fills the slots. A claim grants the reward,
 * marks the saved record, fills the slots anew and announces them. A slot merely points to a
 * config entry and a saved record, so the loader and StaticVariables own the data, and the saved
 * states decide which quests hold a slot.
 */
#include "story/quests/QuestManager.h"

#include "core/game/GameController.h"
#include "data/DataManager.h"
#include "data/remote/RemoteConfig.h"
#include "data/save/StaticVariables.h"
#include "engine/log/Log.h"
#include "services/tracking/TrackingManager.h"
#include "story/quests/QuestConfigLoader.h"
#include "story/quests/QuestRewardGranter.h"
#include "story/quests/QuestRules.h"
#include "story/quests/QuestTutorialFlow.h"
#include "story/quests/TaskPopup.h"

#include <algorithm>

using engine::Decimal;
using engine::Log;

namespace {

// A quest without a record has never started and counts as inactive.
QuestState SavedState(int questId) {
    const UserQuestState* record = StaticVariables::FindQuestState(questId);
    return record ? record->state : QuestState::Inactive;
}

// A finished quest keeps its slot until its reward is claimed.
bool HoldsSlot(QuestState state) {
    return state == QuestState::Activate || state == QuestState::BeClaimed;
}

// An entry without an id of its own could never be claimed, and would keep its slot for ever.
bool HasOwnId(const QuestConfigEntry& config) {
    // GetById gives the first entry with an id, so a repeated entry fails this comparison, and so
    // does an id of 0 or less.
    return QuestConfigLoader::GetById(config.id) == &config;
}

// The quest before it must be claimed; being ready to claim is not enough. A quest that was
// claimed once does not start again.
bool CanStart(const QuestConfigEntry& config) {
    const QuestState state = SavedState(config.id);
    const bool isPreconditionMet =
        config.preconditionId <= 0 || SavedState(config.preconditionId) == QuestState::Claim;
    return HasOwnId(config) && !HoldsSlot(state) && state != QuestState::Claim && isPreconditionMet;
}

Decimal IncomeSnapshot() {
    try {
        // An income of 1 is used when the data is not ready or the call fails, so that a quest can
        // still start.
        return DataManager::IsInitialDataReady() ? DataManager::GetSubStoryPassiveGps() : 1;
    } catch (const std::exception& error) {
        Log::Warning("[QuestManager] GetPassGps failed: {}", error.what());
        return 1;
    }
}

bool IsGameRunning() {
    return GameController::Exists() && GameController::Instance()->IsInitialized();
}

} // namespace

QuestManager* QuestManager::FindReady() {
    return Exists() && Instance()->IsReady() ? Instance() : nullptr;
}

void QuestManager::OnFirstFrame() {
    StartTask(StartUp());
}

void QuestManager::ReleaseInstance() {
    // Removes the callback only if it is this manager's own, so one set by another object
    // survives.
    if (TaskPopup::OnTaskComplete == engine::Callback<int>(this, &QuestManager::OnTaskPopupClaim)) {
        TaskPopup::OnTaskComplete = nullptr;
    }
    UnbindListeners();
    Singleton::ReleaseInstance();
}

engine::Task QuestManager::StartUp() {
    co_await engine::Until(&RemoteConfig::Exists);
    // Read once. When quests are switched off, the manager stays unready for its whole life.
    if (!RemoteConfig::Instance()->OnOffQuest) {
        Log::Info("[QuestManager] OnOffQuest=false — skip init.");
        co_return;
    }
    co_await QuestConfigLoader::CoLoadFromPackage();
    if (!QuestConfigLoader::IsReady()) {
        Log::Warning("[QuestManager] Config not ready.");
        co_return;
    }
    // A plain wait for readiness would never end after a failed load, so each frame checks for
    // both.
    while (!DataManager::IsInitialDataReady()) {
        if (DataManager::IsInitialDataLoadFailed()) {
            Log::Error("[QuestManager] Initial data failed — skip init.");
            co_return;
        }
        co_await engine::NextFrame();
    }
    co_await engine::Until(&IsGameRunning);
    Begin();
}

// The announcement also repairs the saved slot ids.
void QuestManager::Begin() {
    BindListeners();
    TaskPopup::OnTaskComplete = {this, &QuestManager::OnTaskPopupClaim};
    _cachedCoin = StaticVariables::Coin();
    FillNormalSlots();
    MeasureAllThresholds();
    // Set before the announcement, because FindReady and FindSlot give null until then and
    // listeners would find no quests.
    _isReady = true;
    AnnounceSlots();
}

bool QuestManager::HasClaimableQuest() const {
    return std::ranges::any_of(_normalActive, [this](const QuestSlotRuntime& slot) {
        return IsQuestClaimable(slot.Id());
    });
}

bool QuestManager::IsQuestClaimable(int questId) const {
    const QuestSlotRuntime* slot = FindSlot(questId);
    return slot && slot->State() == QuestState::BeClaimed;
}

void QuestManager::OnTaskPopupClaim(int questId) {
    TryClaim(questId);
}

bool QuestManager::TryClaim(int questId) {
    if (!IsQuestClaimable(questId)) {
        return false;
    }
    // A copy, so that it does not depend on the slot list while the reward is granted. Its
    // pointers still lead to the saved record, which the next lines change.
    const QuestSlotRuntime slot = *FindSlot(questId);
    QuestRewardGranter::Grant(slot.Config, slot.Persist);
    slot.Persist->progress = slot.Persist->targetSnapshot;
    // Has to be set before the refill, which reads the saved states: it frees this slot and lets
    // quests that waited for this one start.
    slot.Persist->state = QuestState::Claim;
    QuestTutorialFlow::OnQuestClaimed();
    StaticVariables::SaveQuestStates(false);
    FillNormalSlots();
    AnnounceSlots();
    return true;
}

void QuestManager::CollectActiveSlots(std::vector<QuestSlotRuntime>& results) const {
    results = _normalActive;
}

// Finds the quest that takes the place of a claimed one: the first active quest that is not yet
// among the given ids. With 4, 5 and 6 given, 5 claimed and 4, 6 and 7 active, it is 7.
std::optional<int> QuestManager::TryGetReplacementQuestId(std::span<const int> currentProgress,
                                                          int claimedQuestId) const {
    for (const QuestSlotRuntime& slot : _normalActive) {
        if (slot.Id() != claimedQuestId && std::ranges::count(currentProgress, slot.Id()) == 0) {
            return slot.Id();
        }
    }
    return std::nullopt;
}

// The pointer leads into the slot list and holds until the slots are next filled.
const QuestSlotRuntime* QuestManager::FindSlot(int questId) const {
    const auto found = std::ranges::find(_normalActive, questId, &QuestSlotRuntime::Id);
    return _isReady && found != _normalActive.end() ? &*found : nullptr;
}

// Builds the list anew from the saved states in two passes. Quests already under way go first; in
// a single pass, a new quest earlier in the file could take the slot of a running one.
void QuestManager::FillNormalSlots() {
    const auto hasRoom = [this] { return _normalActive.size() < NormalActiveSlotCap; };
    _normalActive.clear();
    for (const QuestConfigEntry& config : QuestConfigLoader::GetNormalAll()) {
        if (hasRoom() && HasOwnId(config) && HoldsSlot(SavedState(config.id))) {
            _normalActive.push_back({&config, StaticVariables::FindQuestState(config.id)});
        }
    }
    for (const QuestConfigEntry& config : QuestConfigLoader::GetNormalAll()) {
        if (hasRoom() && CanStart(config)) {
            Activate(config);
        }
    }
}

void QuestManager::Activate(const QuestConfigEntry& config) {
    // Taken once, so that the target and the saved income rest on the same value.
    const Decimal income = IncomeSnapshot();
    UserQuestState& record = StaticVariables::GetOrCreateQuestState(config.id);
    // Replaces the whole record, so progress left from before does not carry over.
    record = {.id = config.id,
              .state = QuestState::Activate,
              .targetSnapshot = QuestRules::TargetFor(config, income),
              .gpsSnapshot = QuestRewardGranter::SerializeDecimal(income)};
    // The slot keeps the address of the stored record, so the record must stay in place while the
    // slot exists.
    const QuestSlotRuntime slot{&config, &record};
    _normalActive.push_back(slot);

    TrackingManager::LogQuestReceive(config.id);
    if (QuestRules::IsThreshold(config.Type())) {
        // Done before the save, so that whatever it changes in the record is saved with it.
        QuestRules::Measure(slot);
    }
    StaticVariables::SaveQuestStates(false);
}

void QuestManager::AnnounceSlots() const {
    // Free slots are saved as 0: quests 7 and 9 give 7, 9 and then zeros. The list has the size of
    // the limit, and FillNormalSlots never exceeds it, so the transform cannot write past the end.
    std::vector<int> ids(NormalActiveSlotCap, 0);
    std::ranges::transform(_normalActive, ids.begin(), &QuestSlotRuntime::Id);
    if (ids != StaticVariables::TaskProgress()) {
        StaticVariables::SetTaskProgress(std::move(ids));
    }
    // Sent even when the ids are the same, because a quest's state may have changed without its
    // slot changing.
    EventDispatcher::Instance().Dispatch(EventName::OnQuestSlotsChanged);
}

void QuestManager::SaveAndAnnounce() const {
    StaticVariables::SaveQuestStates(false);
    AnnounceSlots();
}
