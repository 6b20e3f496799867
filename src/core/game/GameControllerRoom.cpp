/*
 * Moves the player on to the next house and keeps the room on screen in step with the saved one.
 * UpdateData commits the purchase and calls EnterHouse, which starts the preloads, informs stories
 * and quests, and loads the room prefab or leaves that to ApplyDeferredRoomVisual. A load runs
 * from BeginRoomPrefabLoad through CompleteRoomPrefabLoad to PresentRoom, and its version number
 * tells a current answer from an outdated one. _isRoomReady means that nothing needs to wait for
 * the room any longer, so failures and the timeout set it too.
 */
#include "core/game/GameController.h"

#include "core/visuals/IdolController.h"
#include "core/visuals/RoomPrefab.h"
#include "core/visuals/RoomVisualController.h"
#include "data/DataManager.h"
#include "data/content/ContentDeliveryManager.h"
#include "data/content/ContentKeys.h"
#include "data/resources/ResourceManager.h"
#include "data/save/StaticVariables.h"
#include "engine/log/Log.h"
#include "services/ads/AdsManager.h"
#include "services/tracking/TrackingManager.h"
#include "story/quests/QuestManager.h"
#include "story/scheduler/StoryManager.h"
#include "ui/main/GamePlayUI.h"

using engine::Log;
using engine::Task;

namespace {

// Game time.
constexpr float RoomLoadTimeout = 4.0f;
// Real time.
constexpr float RoomContentRetryDelay = 3.0f;

// One attempt to get the pack of that key.
engine::TaskOf<bool> FetchUrgently(ContentDeliveryManager& content, std::string key) {
    // Shared, because the answer may come after this task has been stopped.
    const auto answer = std::make_shared<std::optional<bool>>();
    const auto onDone =
        engine::Callback<bool>::Unowned([answer](bool isAvailable) { *answer = isAvailable; });
    content.EnsureAvailable(key, onDone, /*urgent=*/true);
    // The wait tests that there is an answer, not that it is a good one, so a failed download ends
    // it as well.
    co_await engine::Until([&] { return answer->has_value(); });
    co_return answer->value();
}

void ReleaseContent(const std::string& key) {
    // The key is empty as long as no room has been put in place, and then there is nothing to give
    // back.
    if (auto* content = ContentDeliveryManager::Instance(); content && !key.empty()) {
        content->ReleaseAsset(key);
    }
}

} // namespace

// Returns once the pack of the saved house is there, however many attempts that takes. Its two
// flags show the wait and the pause after a failed attempt to whoever reads them.
Task GameController::WaitForRequiredRoomContent() {
    const engine::Ref<ContentDeliveryManager> content = ContentDeliveryManager::Instance();
    if (!content) {
        Log::Error("[GameController] ContentDeliveryManager missing; "
                   "room content cannot be verified.");
        co_return;
    }
    // The catalog questions below come after the initialization, so that they are answered from a
    // finished catalog.
    co_await engine::Until([&] { return content->IsInitialized(); });

    const std::string key = ContentKeys::RoomPrefab(StaticVariables::HouseTypeCurrent());
    _requiredRoomContentKey = key;
    // A key that the catalog does not know ends the wait too, since the loop below has no other
    // way out than a successful download. BeginRoomPrefabLoad logs that case.
    if (!content->HasKey(key) || content->IsReady(key)) {
        co_return;
    }

    _isWaitingForRoomContent = true;
    while (true) {
        // Taken back at the start of each attempt, so the failure shows during the delay and not
        // during the new download.
        _hasRoomContentDownloadFailed = false;
        const bool isAvailable = co_await FetchUrgently(*content, key);
        if (isAvailable) {
            break;
        }
        _hasRoomContentDownloadFailed = true;
        Log::Warning("[GameController] Required room pack '{0}' failed, retrying in {1}s.",
                     content->GetPackName(key), RoomContentRetryDelay);
        co_await engine::RealSeconds(RoomContentRetryDelay);
    }
    _isWaitingForRoomContent = false;
}

bool GameController::UpdateData() {
    const HouseType current = StaticVariables::HouseTypeCurrent();
    const auto economy = DataManager::TryGetRoomCompletionEconomy(current);
    if (!economy) {
        return false;
    }
    const auto [income, passRate, tapRate] = *economy;
    // Read ahead of the promotion, which makes the next room's table the current one.
    const engine::BigInteger followers = DataManager::GetRemainingUnupgradedRoomFollowers();

    // The save is asked first, because a table that has been promoted cannot be taken back.
    if (!StaticVariables::CanCompleteRoomTransition(current, DataManager::NextRoomDataHouseType(),
                                                    income, passRate, tapRate)) {
        return false;
    }
    const std::optional<HouseType> next = DataManager::TryPromoteNextRoomToCurrent();
    if (!next ||
        !StaticVariables::CompleteRoomTransition(current, *next, income, passRate, tapRate)) {
        return false;
    }

    // Marked before EnterHouse, because the room could be presented from within that call, and
    // ProtectAdBreakAfterNewRoomReady looks for this mark.
    _pendingAdBreakRoomProtection = *next;
    if (followers > 0) {
        StaticVariables::AddFollower(followers);
    }
    StaticVariables::NewRoom();
    TrackingManager::LogGameplayBuyRoom(*next);
    EventDispatcher::Instance().Dispatch(EventName::OnChangeView);
    EnterHouse(*next);
    return true;
}

void GameController::EnterHouse(HouseType house) {
    UpdateRoomIconData();
    if (auto* data = DataManager::Instance()) {
        data->PreloadNextRoomData(house);
    }
    if (auto* content = ContentDeliveryManager::Instance()) {
        content->PrefetchNext();
    }

    StoryManager* stories = StoryManager::ResolveInstance();
    // The flag has to be up before NotifyEnteredHouse below, so that a story started there finds
    // it when it calls for the deferred visual. Until then the old room stays in view.
    if (stories && stories->WillPresentUnlockRoomStory(house)) {
        _pendingRoomVisualApply = true;
    } else {
        UpdateRoomPrefab();
    }

    if (GamePlayUI* screen = GamePlayUI::Find();
        screen && house == StaticVariables::LastHouseType) {
        screen->ShowButtonNewHouse(false);
    }
    if (stories) {
        stories->NotifyEnteredHouse(house);
    }
    if (QuestManager::IsAvailable()) {
        QuestManager::Instance()->NotifyHouseChanged();
    }
}

// If no room was held back, it may already be on screen with its ad protection put off by a story,
// so that is tried again here.
void GameController::ApplyDeferredRoomVisual() {
    if (std::exchange(_pendingRoomVisualApply, false)) {
        UpdateRoomPrefab();
    } else {
        ProtectAdBreakAfterNewRoomReady();
    }
}

engine::Sprite GameController::TryGetCurrentRoomSprite() {
    const RoomVisualController* room = CurrentRoomVisualController();
    return room ? room->TryGetActiveRoomSprite() : engine::Sprite();
}

void GameController::UpdateRoomIconData() {
    auto* resources = ResourceManager::Instance();
    if (!resources) {
        Log::Error("Cannot load RoomDataSO because ResourceManager is missing.");
        return;
    }
    resources->LoadRoomData(StaticVariables::HouseTypeCurrent(),
                            [](std::shared_ptr<RoomDataSO> icons) { return icons != nullptr; });
}

// A room that already stands is only refreshed, and one that is on its way is left to arrive. Two
// calls in a row for House1 therefore start a single load.
void GameController::UpdateRoomPrefab() {
    const HouseType house = StaticVariables::HouseTypeCurrent();
    if (_currentRoomInstance && _currentRoomType == house) {
        PresentRoom();
    } else if (_inFlightRoomType != house) {
        BeginRoomPrefabLoad(house);
    }
}

void GameController::BeginRoomPrefabLoad(HouseType house) {
    _isRoomReady = false;
    // Cleared up front, so that the early return below leaves no load marked as running and a
    // later UpdateRoomPrefab can try again.
    _inFlightRoomType = HouseType::None;
    // If a second load raises the version from 1 to 2, the answer and the timeout of the first
    // still carry 1 and are ignored.
    const int version = ++_roomLoadVersion;
    const std::string key = ContentKeys::RoomPrefab(house);

    auto* content = ContentDeliveryManager::Instance();
    if (!content || !content->HasKey(key)) {
        Log::Error("[GameController] Cannot load room prefab {0}: {1}", engine::EnumName(house),
                   content ? "key '" + key + "' not in catalog."
                           : "ContentDeliveryManager missing.");
        // Ready although nothing was loaded, because no answer will come that could set it later.
        // A room that was standing before is kept.
        _isRoomReady = true;
        return;
    }

    _roomTimeoutTask.Stop();
    _roomTimeoutTask = StartTask(TimeOutRoomLoad(version));
    // Set before the request: if the answer came within the call, CompleteRoomPrefabLoad would
    // clear the mark, and setting it afterwards would leave it stuck on this house.
    _inFlightRoomType = house;
    const auto onLoaded = [this, key, house, version](const std::shared_ptr<RoomPrefab>& prefab) {
        CompleteRoomPrefabLoad(prefab.get(), key, house, version);
    };
    content->LoadAsset<RoomPrefab>(key, {this, onLoaded});
}

void GameController::CompleteRoomPrefabLoad(const RoomPrefab* prefab, const std::string& key,
                                            HouseType house, int version) {
    if (version != _roomLoadVersion) {
        if (prefab) {
            // An outdated prefab never becomes the current room, so ReleaseCurrentRoomInstance
            // will not release its key. That has to be done here.
            ReleaseContent(key);
        }
        return;
    }

    _inFlightRoomType = HouseType::None;
    _roomTimeoutTask.Stop();
    if (!prefab) {
        Log::Error("[GameController] Failed to load room prefab: {0} (key '{1}').",
                   engine::EnumName(house), key);
        _isRoomReady = true;
        return;
    }

    // The old room goes only when its successor has arrived, which spares the player an empty
    // stage and keeps the old room if the load fails.
    ReleaseCurrentRoomInstance();
    _currentRoomInstance =
        Owner().AddChild("Room", [prefab](engine::Object& room) { prefab->Build(room); });
    _currentRoomKey = key;
    _currentRoomType = house;
    PresentRoom();
}

// The load goes on, and its room is still put in place when it comes.
Task GameController::TimeOutRoomLoad(int version) {
    co_await engine::Seconds(RoomLoadTimeout);
    // A load that has finished, failed or been replaced in the meantime needs no timeout.
    if (version == _roomLoadVersion && !_isRoomReady) {
        Log::Warning("Room prefab load timed out after {0} seconds. "
                     "Continue loading flow without blocking Splash.",
                     RoomLoadTimeout);
        _isRoomReady = true;
    }
}

void GameController::PresentRoom() {
    if (IdolController) {
        IdolController->ApplyRoomLayout(_currentRoomType);
    }
    if (RoomVisualController* room = CurrentRoomVisualController()) {
        room->RefreshVisuals();
    }
    // This must precede the ad protection, which does nothing for a room that is not ready.
    _isRoomReady = true;
    ProtectAdBreakAfterNewRoomReady();
}

void GameController::ReleaseCurrentRoomInstance() {
    _roomTimeoutTask.Stop();
    _currentRoomVisualController = nullptr;
    if (_currentRoomInstance) {
        // It lasts until the end of the frame, and must not act on the new house's levels.
        _currentRoomInstance->SetActive(false);
        _currentRoomInstance->Destroy();
    }
    ReleaseContent(_currentRoomKey);
    _currentRoomInstance = nullptr;
    _currentRoomKey.clear();
    _currentRoomType = HouseType::None;
}

// The search runs once per room and its result is cached; ReleaseCurrentRoomInstance drops it so
// that the next room is searched afresh. Inactive objects count, so a controller that is switched
// off is found too.
RoomVisualController* GameController::CurrentRoomVisualController() {
    if (!_currentRoomVisualController && _currentRoomInstance) {
        _currentRoomVisualController = _currentRoomInstance->GetInChildren<RoomVisualController>(
            engine::Search::IncludeInactive);
    }
    return _currentRoomVisualController.Get();
}

// The player gets to look at a new room before the next ad break.
void GameController::ProtectAdBreakAfterNewRoomReady() {
    const bool isNewRoomOnScreen =
        _isRoomReady && _currentRoomInstance && _currentRoomType == _pendingAdBreakRoomProtection;
    // The mark stays in place while a story covers the room, which lets ApplyDeferredRoomVisual
    // ask again later.
    if (!isNewRoomOnScreen || IsStoryPresenting()) {
        return;
    }
    // Used up here, so later refreshes of the same room do not protect another ad break.
    _pendingAdBreakRoomProtection = HouseType::None;
    AdsManager::TryProtectAdBreak(AdBreakProtectionReason::RoomUnlocked);
}
