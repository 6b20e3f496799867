/*
 * Carries the gift system from start-up to shutdown. Start-up waits for the game's data and
 * screens, restores the saved state, then waits until gifts may spawn before the introduction
 * fills the slots. After that each frame moves effects, holds and cooldowns forward first and the
 * slots last. Claims end in a timed effect or a cooldown, while dismissals end in a hold. What is
 * left of running effects is written out when the game pauses, loses focus or ends.
 */
#include "core/gifts/GiftManager.h"

#include "core/game/GameController.h"
#include "core/gifts/GiftDataSO.h"
#include "data/DataManager.h"
#include "data/remote/RemoteConfig.h"
#include "data/save/StaticVariables.h"
#include "foundation/ui/UIManager.h"
#include "services/ads/AdsManager.h"
#include "story/scheduler/StoryManager.h"

using namespace engine;

namespace {

// For as long as it lives, the checks share one reading of the local time; it is forgotten after.
class SharedClockReading {
public:
    SharedClockReading(bool& isShared, std::optional<DateTime>& reading)
        : _isShared(isShared), _reading(reading) {
        _isShared = true;
    }
    // Runs at every exit from the frame update, the early return for a disabled system included,
    // so the next frame has to read the clock again.
    ~SharedClockReading() {
        _isShared = false;
        _reading.reset();
    }
    // A copy would clear the shared flag and reading when it died, while the first object still
    // relied on them.
    SharedClockReading(const SharedClockReading&) = delete;
    SharedClockReading& operator=(const SharedClockReading&) = delete;

private:
    bool& _isShared;
    std::optional<DateTime>& _reading;
};

} // namespace

GiftManager::GiftManager() : _slots(GiftDataSO::MaxVisibleSlots()) {
    for (const GiftType type : GiftDefaults::AllTypes) {
        // Every state starts out with NoAds as its type, and the save setters write under that
        // field, so each must get its own type before anything is restored.
        StateOf(type).Type = type;
    }
}

void GiftManager::SetGiftSystemEnabled(bool isEnabled) {
    if (std::exchange(enableGiftSystem, isEnabled) != isEnabled) {
        // The combined switch is passed on, not the argument: turning gifts on here while the
        // remote switch is off still applies the disabled state.
        ApplyGiftSystemEnabledState(IsGiftSystemEnabled());
    }
}

int GiftManager::GetRvProgress(GiftType type) const {
    return IsDefined(type) ? StateOf(type).RvProgress : 0;
}

bool GiftManager::ShouldKeepNoAdsButton(GiftType type) const {
    if (type != GiftType::NoAds || StaticVariables::IsRemoveAds() || IsEffectActive(type)) {
        return false;
    }
    const int watched = GetRvProgress(type);
    // With three videos needed, a progress of 1 or 2 keeps the button, while 0 does not.
    return watched > 0 && watched < GiftDataSO::Get(type).VideosNeeded();
}

void GiftManager::SetPopupOpen(GiftType type, bool isOpen) {
    if (!IsDefined(type)) {
        return;
    }
    StateOf(type).IsPopupOpen = isOpen;
    if (isOpen) {
        RestartIdleTimer(StateOf(type));
    }
}

void GiftManager::ClaimGift(GiftType type) {
    if (!IsDefined(type) || (type == GiftType::NoAds && StaticVariables::IsRemoveAds())) {
        return;
    }
    GiftRuntimeState& state = StateOf(type);
    const GiftDefinition gift = GiftDataSO::Get(type);
    // Videos before the last one stop here: they start no effect, leave the gift in its slot and
    // send no claim event.
    if (gift.Category == GiftCategory::MultiStepTimed && !CountVideo(state, gift.VideosNeeded())) {
        return;
    }
    if (gift.HasEffectDuration()) {
        StartTimedEffect(state);
    } else {
        // Without the reset, a hold still running would put the gift back in the queue during its
        // cooldown.
        state.DismissHoldRemaining = 0.0f;
        StartCooldown(state);
    }
    EventDispatcher::Instance().Dispatch(EventName::OnGiftClaimed, type);
}

void GiftManager::DismissGift(GiftType type) {
    if (!IsDefined(type) || !StateOf(type).IsInSlot() || IsEffectActive(type) ||
        ShouldKeepNoAdsButton(type)) {
        return;
    }
    GiftRuntimeState& state = StateOf(type);
    state.DismissHoldRemaining = IsDay3Plus() ? GiftDataSO::DismissHoldDay3PlusSeconds()
                                              : GiftDataSO::DismissHoldDay1And2Seconds();
    // The gift is not queued here, because UpdateDismissHolds does that once the hold has run out.
    ReleaseSlot(state.SlotIndex, false);
}

void GiftManager::RegisterInstance() {
    Singleton::RegisterInstance();
    if (IsRegistered()) {
        EventDispatcher::Instance().AddListener(EventName::OnRemoveAds,
                                                {this, &GiftManager::OnRemoveAds});
    }
}

void GiftManager::MarkQuitting() {
    SaveAllRemainings(true);
    Singleton::MarkQuitting();
}

void GiftManager::ReleaseInstance() {
    // The listener points at this object, so it has to go before the instance is released.
    EventDispatcher::Instance().RemoveListener(EventName::OnRemoveAds,
                                               {this, &GiftManager::OnRemoveAds});
    SaveAllRemainings(true);
    Singleton::ReleaseInstance();
}

void GiftManager::OnFirstFrame() {
    StartTask(StartUp());
}

void GiftManager::OnFrame() {
    if (!_isReady) {
        return;
    }
    const bool isEnabled = IsGiftSystemEnabled();
    // The remote switch can change without a call to SetGiftSystemEnabled, so the combined value
    // is compared with the last one applied.
    if (isEnabled != _wasGiftSystemEnabled) {
        ApplyGiftSystemEnabledState(isEnabled);
    }
    // Has to come before the return below: an ad or a story is just what stops the paying, and the
    // stop would go unannounced.
    AnnounceWhenPayingStopsOrResumes();
    if (AdsManager::IsAnyFullScreenAdShowing() || StoryManager::IsStoryPresenting()) {
        return;
    }

    const float delta = Time::RealDelta();
    const SharedClockReading sharedNow(_isInFrameUpdate, _frameNow);
    UpdateActiveEffectRemainings(delta);
    UpdateDismissHolds(delta);
    UpdateCooldowns();
    // Effects, holds and cooldowns keep running while the system is off; the slots do not.
    if (!isEnabled) {
        return;
    }
    UpdateDay2Rotation(delta);
    for (int slotIndex = 0; slotIndex < SlotCount(); ++slotIndex) {
        UpdateSlot(slotIndex, delta);
    }
    UpdateDay3SequentialRefill(delta);
}

void GiftManager::OnPause(bool isPaused) {
    if (isPaused) {
        SaveAllRemainings(true);
    }
}

void GiftManager::OnFocus(bool hasFocus) {
    if (!hasFocus) {
        SaveAllRemainings(true);
    }
}

Task GiftManager::StartUp() {
    co_await Until(IsGiftRuntimeReady);
    _playDay = StaticVariables::RefreshGiftPlayDay();
    RestoreFromSave();
    SeedQueue();
    // Opens OnFrame and SaveAllRemainings, so it must follow the restore.
    _isReady = true;
    _wasGiftSystemEnabled = IsGiftSystemEnabled();
    SuppressNoAdsGiftIfRemoveAdsOwned();

    while (!CanSpawnGifts()) {
        if (!IsGiftSystemEnabled()) {
            ClearAllSlotsFromHud();
        }
        co_await NextFrame();
    }
    StartIntroduction();
    // The ticket offer needs an occupied slot, so it is tried once the introduction has placed its
    // gifts.
    co_await Until([this] { return !_staggerFillRoutine.IsRunning(); });
    TryOfferTicketGiftPopup();
}

bool GiftManager::IsGiftRuntimeReady() {
    return DataManager::IsInitialDataReady() && GameController::Exists() &&
           GameController::Instance()->IsInitialized() && UIManager::FindPopup(PopupId::GamePlayUI);
}

bool GiftManager::IsGiftFeatureUnlocked() {
    if (!StaticVariables::IsGiftUnlockedLifetime() && AdsManager::Exists() &&
        AdsManager::Instance()->IsTimersElapsedAtLeast(GiftDataSO::UnlockFromGameplaySeconds())) {
        // Stored for good, so later calls no longer depend on the elapsed timers.
        StaticVariables::SetIsGiftUnlockedLifetime(true);
    }
    return StaticVariables::IsGiftUnlockedLifetime();
}

bool GiftManager::IsGiftSystemEnabled() const {
    return enableGiftSystem && RemoteConfig::Values().OnOffGift;
}

void GiftManager::ApplyGiftSystemEnabledState(bool isEnabled) {
    _wasGiftSystemEnabled = isEnabled;
    if (!isEnabled) {
        // The introduction is stopped before the slots are emptied, since after its pause between
        // two gifts it would go on to place the next.
        _staggerFillRoutine.Stop();
        ClearAllSlotsFromHud();
    } else if (IsGiftFeatureUnlocked()) {
        RestoreActiveEffectsToSlots();
        SeedQueue();
        StartIntroduction();
    }
}

// Tells whether that was the last one.
bool GiftManager::CountVideo(GiftRuntimeState& state, int videosNeeded) {
    // With three videos needed, the first two claims raise the progress to 1 and 2; the third
    // finds 2, resets it to 0 and returns true. With one needed, the first claim is already the
    // last.
    if (state.RvProgress >= videosNeeded - 1) {
        SetRvProgress(state, 0);
        return true;
    }
    SetRvProgress(state, state.RvProgress + 1);
    RestartIdleTimer(state);
    NotifySlotsChanged();
    return false;
}
