/*
 * Runs the timed effects and keeps their saved form in step. An effect is a number of remaining
 * seconds that shrinks only while play goes on, whereas a cooldown is a wall-clock end that also
 * passes while the game is closed. Starting an effect fills the seconds, the frame update drains
 * them, and reaching zero leads through expiry to the cooldown and a free slot. Small setters
 * write the state and the save together, but the frame-by-frame countdown stays in memory until
 * the next save.
 */
#include "core/gifts/GiftManager.h"

#include "core/gifts/GiftDataSO.h"
#include "data/save/StaticVariables.h"
#include "engine/app/Application.h"
#include "engine/time/WallClock.h"
#include "foundation/tools/ZORDebug.h"
#include "foundation/ui/UIManager.h"
#include "services/ads/AdsManager.h"
#include "story/scheduler/StoryManager.h"

using namespace engine;

namespace {

// A countdown ring divides by the total.
constexpr float ShortestTotalSeconds = 0.01f;

} // namespace

float GiftManager::GetEffectRemainingSeconds(GiftType type) const {
    return IsDefined(type) ? StateOf(type).EffectRemainingSeconds : 0.0f;
}

float GiftManager::GetEffectTotalSeconds(GiftType type) const {
    return std::max(GiftDataSO::GetEffectDurationSeconds(type), ShortestTotalSeconds);
}

// An effect's time stands still behind another window, so that none of it is lost under a phone's
// own overlays, and while a full-screen ad or a story holds the game. It pays nothing then, or it
// would pay for more play than it lasts.
bool GiftManager::IsEffectTimeRunning() {
    return Application::HasFocus() && !AdsManager::IsAnyFullScreenAdShowing() &&
           !StoryManager::IsStoryPresenting();
}

bool GiftManager::IsEffectPaying(GiftType type) const {
    return IsEffectActive(type) && IsEffectTimeRunning();
}

Decimal GiftManager::GetTapIncomeMultiplier() const {
    // The two buffs multiply: 4 with the tap buff alone, 10 with the income buff alone, 40 with
    // both and 1 with neither.
    return (IsEffectPaying(GiftType::X4TapIncome) ? TapBuffMultiplier : 1) *
           (IsEffectPaying(GiftType::X10Income) ? AllIncomeBuffMultiplier : 1);
}

Decimal GiftManager::GetPassiveIncomeMultiplier() const {
    return (IsEffectPaying(GiftType::X4PassiveIncome) ? PassiveBuffMultiplier : 1) *
           (IsEffectPaying(GiftType::X10Income) ? AllIncomeBuffMultiplier : 1);
}

Decimal GiftManager::GetPriceFactor() const {
    // Asks whether the effect is active, not whether it pays, so the lower price also holds while
    // the effect's time stands still.
    return IsEffectActive(GiftType::ReducePrice) ? GiftDataSO::ReducePriceFactor() : Decimal(1);
}

void GiftManager::StartTimedEffect(GiftRuntimeState& state) {
    state.DismissHoldRemaining = 0.0f;
    // Both ends are cleared so that the next restore finds neither an old effect end to convert
    // nor a cooldown beside the running effect.
    SetEffectEnd(state, DateTime::Min());
    SetCooldownEnd(state, DateTime::Min());
    // The duration replaces what was left and is not added to it: a 60-second effect claimed again
    // with 20 seconds left has 60, not 80.
    SetConsumableEffectRemaining(state, GiftDataSO::GetEffectDurationSeconds(state.Type), true);
    if (state.Type == GiftType::NoAds) {
        ZORDebug::Log(Format("[Gift][Diag] NoAds effect STARTED duration={0:0.#}s "
                             "(blocks Banner/Inter/AOA via IsNoAdsGiftActive)",
                             state.EffectRemainingSeconds));
    }
    NotifyEffectChanged();
    NotifySlotsChanged();
}

void GiftManager::UpdateActiveEffectRemainings(float delta) {
    // OnFrame has already returned for ads and stories, so what this adds is the pause while the
    // window has no focus.
    if (!IsEffectTimeRunning()) {
        return;
    }
    for (GiftRuntimeState& state : _states) {
        if (state.IsRunning()) {
            // Clamped, so 0.01 seconds left minus a frame of 0.02 gives 0. The test before and the
            // test after together make the expiry fire once, in the frame that reaches zero.
            state.EffectRemainingSeconds = std::max(state.EffectRemainingSeconds - delta, 0.0f);
            if (!state.IsRunning()) {
                OnEffectExpired(state.Type);
            }
        }
    }
}

// The income figures were last worked out with what the effects paid then. An effect that started
// under a rewarded ad, or a booster taken by one, was counted without them, and nothing else
// changes when the ad, a story or another window lets them go.
void GiftManager::AnnounceWhenPayingStopsOrResumes() {
    const bool isRunning = IsEffectTimeRunning();
    // The new value is stored even when no effect is running; otherwise a later effect would be
    // compared with an outdated state.
    if (std::exchange(_wasEffectTimeRunning, isRunning) != isRunning &&
        std::ranges::any_of(_states, &GiftRuntimeState::IsRunning)) {
        EventDispatcher::Instance().Dispatch(EventName::OnChangeView);
    }
}

void GiftManager::OnEffectExpired(GiftType type) {
    GiftRuntimeState& state = StateOf(type);
    SetEffectEnd(state, DateTime::Min());
    // The zero is saved at once, so that a restart does not bring the finished effect back with
    // its last saved seconds.
    SetConsumableEffectRemaining(state, 0.0f, true);
    if (type == GiftType::NoAds) {
        ZORDebug::Log("[Gift][Diag] NoAds effect EXPIRED (Banner/Inter/AOA should be allowed again "
                      "unless IsRemoveAds)");
    }
    StartCooldown(state);
    // Sent last, so listeners find the effect ended, the cooldown set and the slot already
    // released.
    NotifyEffectChanged();
}

void GiftManager::StartCooldown(GiftRuntimeState& state) {
    SetCooldownEnd(state, WallClock::Now().AddSeconds(GiftDataSO::GetCooldownSeconds(state.Type)));
    // ReleaseSlot must cope with EmptySlot here, since an effect can run out after the slots were
    // cleared.
    ReleaseSlot(state.SlotIndex, false);
}

void GiftManager::SaveAllRemainings(bool saveImmediately) {
    if (!_isReady) {
        return;
    }
    for (GiftRuntimeState& state : _states) {
        if (state.IsRunning()) {
            // Each value is handed over without an immediate save, and the single SaveData below
            // then covers them together.
            SetConsumableEffectRemaining(state, state.EffectRemainingSeconds, false);
        }
    }
    StaticVariables::SaveData(saveImmediately);
}

void GiftManager::RestoreFromSave() {
    const DateTime now = WallClock::Now();
    for (GiftRuntimeState& state : _states) {
        state.EffectEnd = StaticVariables::GetGiftEffectEnd(state.Type);
        state.CooldownEnd = StaticVariables::GetGiftCooldownEnd(state.Type);
        state.RvProgress = StaticVariables::GetGiftRvProgress(state.Type);
        // Must run before the cooldown check, which asks IsRunning and so needs the remaining
        // seconds in place.
        RestoreEffectRemaining(state, now);
        // A gift is either running or cooling down, so a cooldown is dropped if its effect still
        // runs or its end has passed.
        if (state.CooldownEnd != DateTime::Min() &&
            (state.IsRunning() || state.CooldownEnd <= now)) {
            SetCooldownEnd(state, DateTime::Min());
        }
    }
    if (IsGiftSystemEnabled()) {
        RestoreActiveEffectsToSlots();
    }
    // The counters and the x10 glitter are already up, and would go on without these effects.
    if (std::ranges::any_of(_states, &GiftRuntimeState::IsRunning)) {
        NotifyEffectChanged();
    }
}

void GiftManager::RestoreEffectRemaining(GiftRuntimeState& state, DateTime now) {
    // Kept in a local because the field is cleared before the conversion. Saved seconds take
    // precedence over the old end; without them, an end at 12:10 read at 12:08 becomes 120
    // seconds, and one already past gives nothing.
    const DateTime oldEnd = state.EffectEnd;
    if (oldEnd != DateTime::Min()) {
        SetEffectEnd(state, DateTime::Min());
    }
    if (const auto seconds = StaticVariables::TryGetGiftConsumableRemainingSeconds(state.Type)) {
        state.EffectRemainingSeconds = std::max(*seconds, 0.0f);
    } else if (oldEnd > now) {
        SetConsumableEffectRemaining(state, static_cast<float>((oldEnd - now).TotalSeconds()),
                                     true);
    }
}

void GiftManager::SuppressNoAdsGiftIfRemoveAdsOwned() {
    if (!StaticVariables::IsRemoveAds()) {
        return;
    }
    GiftRuntimeState& state = StateOf(GiftType::NoAds);
    const bool wasPopupOpen = std::exchange(state.IsPopupOpen, false);
    // Read before the values are cleared below, because the notification at the end depends on it.
    const bool hadEffect = state.IsRunning() || state.EffectEnd > DateTime::Min();

    // Taken out of the queue so that a refill does not offer the gift again.
    std::erase(_queue, GiftType::NoAds);
    if (state.RvProgress > 0) {
        SetRvProgress(state, 0);
    }
    if (hadEffect) {
        SetEffectEnd(state, DateTime::Min());
        SetConsumableEffectRemaining(state, 0.0f, true);
    }
    ReleaseSlot(state.SlotIndex, false);
    state.DismissHoldRemaining = 0.0f;

    // The same popup serves other gifts too, so it is hidden only if it was open for this one.
    if (wasPopupOpen && UIManager::IsPopupShowing(PopupId::GiftPopup)) {
        UIManager::Instance()->HidePopup(PopupId::GiftPopup);
    }
    if (hadEffect) {
        NotifyEffectChanged();
    }
}

void GiftManager::NotifyEffectChanged() {
    auto& events = EventDispatcher::Instance();
    events.Dispatch(EventName::OnGiftEffectChanged);
    events.Dispatch(EventName::OnChangeView);
    // The coin count is sent unchanged, so that whatever listens for coins also refreshes when an
    // effect starts or ends.
    events.Dispatch(EventName::OnChangeCoin, StaticVariables::Coin());
}

void GiftManager::SetEffectEnd(GiftRuntimeState& state, DateTime end) {
    state.EffectEnd = end;
    StaticVariables::SetGiftEffectEnd(state.Type, end);
}

void GiftManager::SetCooldownEnd(GiftRuntimeState& state, DateTime end) {
    state.CooldownEnd = end;
    StaticVariables::SetGiftCooldownEnd(state.Type, end);
}

void GiftManager::SetRvProgress(GiftRuntimeState& state, int progress) {
    // Negative progress is stored as zero, in the state as well as in the save.
    state.RvProgress = std::max(progress, 0);
    StaticVariables::SetGiftRvProgress(state.Type, state.RvProgress);
}

void GiftManager::SetConsumableEffectRemaining(GiftRuntimeState& state, float seconds,
                                               bool saveImmediately) {
    state.EffectRemainingSeconds = std::max(seconds, 0.0f);
    StaticVariables::SetGiftConsumableRemainingSeconds(state.Type, state.EffectRemainingSeconds,
                                                       saveImmediately);
}
