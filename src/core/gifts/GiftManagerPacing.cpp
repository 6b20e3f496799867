/*
 * Sets the rhythm in which gifts come and go, which depends on the play day. A staggered
 * introduction fills the slots on the first two days and keeps refills shut until it is done; from
 * the third day it opens them at once. Afterwards empty slots refill on their own timers on days
 * one and two, with a rotation on day two, while from day three gifts time out and return one by
 * one on a shared countdown.
 */
#include "core/gifts/GiftManager.h"

#include "core/gifts/GiftDataSO.h"

using namespace engine;

namespace {

// Used when every gift is in use or absent, so that the search is not repeated each frame.
constexpr float RotationRetrySeconds = 1.0f;

} // namespace

void GiftManager::StartIntroduction() {
    if (!_staggerFillRoutine.IsRunning()) {
        _staggerFillRoutine = StartTask(StaggerFillEmptySlots());
    }
}

Task GiftManager::StaggerFillEmptySlots() {
    // Running effects take their slots first, and the introduction gets what is left.
    RestoreActiveEffectsToSlots();
    if (_playDay < 2) {
        co_await RunIntroFill(GiftDefaults::Day1Types);
    } else if (_playDay == 2) {
        co_await RunIntroFill(GiftDefaults::Day2Types);
        // Counted from the end of the introduction, so its last gift is not rotated out early.
        _day2HideCountdown = GiftDataSO::Day2IdleTimeoutSeconds();
    }
    _day2IntroComplete = _playDay >= 2;
    _day3RefillCountdown.reset();
    _allowSlotRefill = true;
}

Task GiftManager::RunIntroFill(std::span<const GiftType> types) {
    // Keeps UpdateSlot from filling the very slots that the introduction is spacing out.
    _allowSlotRefill = false;
    const float stepSeconds = GiftDataSO::IntroStepSeconds();
    for (const GiftType type : types) {
        if (!CanSpawnGifts() || !FirstEmptySlot()) {
            break;
        }
        // The first gift comes without a wait: with a step of 60 seconds, three gifts appear at 0,
        // 60 and 120.
        if (type != types.front()) {
            co_await RealSeconds(stepSeconds);
        }
        TryPlaceGift(type);
    }
}

void GiftManager::UpdateDismissHolds(float delta) {
    for (GiftRuntimeState& state : _states) {
        if (state.DismissHoldRemaining <= 0.0f) {
            continue;
        }
        state.DismissHoldRemaining = std::max(state.DismissHoldRemaining - delta, 0.0f);
        // Reached once per hold, since a hold at zero is skipped above. On the first two days the
        // gift is also offered a slot at once; from day three it waits for the shared countdown.
        if (state.DismissHoldRemaining == 0.0f) {
            EnqueueBack(state.Type);
            if (!IsDay3Plus() && IsGiftSystemEnabled()) {
                TryPlaceGift(state.Type);
            }
        }
    }
}

void GiftManager::UpdateCooldowns() {
    for (GiftRuntimeState& state : _states) {
        if (state.CooldownEnd != DateTime::Min() && state.CooldownEnd <= LocalNow()) {
            SetCooldownEnd(state, DateTime::Min());
        }
    }
    SyncAvailableGiftsIntoQueue();
}

// On the second day nothing times out; now and then the oldest untouched gift makes room.
void GiftManager::UpdateDay2Rotation(float delta) {
    if (_playDay != 2 || !_day2IntroComplete || !_allowSlotRefill) {
        return;
    }
    _day2HideCountdown -= delta;
    if (_day2HideCountdown > 0.0f) {
        return;
    }
    const Slot* oldest = nullptr;
    for (const Slot& slot : _slots) {
        if (IsLeftAlone(slot) && (!oldest || slot.occupiedAt < oldest->occupiedAt)) {
            oldest = &slot;
        }
    }
    _day2HideCountdown = oldest ? GiftDataSO::Day2IdleTimeoutSeconds() : RotationRetrySeconds;
    if (oldest) {
        // The state knows the index of the slot its gift is in, which the pointer alone does not
        // give.
        ReleaseSlot(StateOf(*oldest->gift).SlotIndex);
    }
}

void GiftManager::UpdateSlot(int slotIndex, float delta) {
    Slot& slot = _slots[slotIndex];
    if (IsDay3Plus()) {
        if (!IsLeftAlone(slot)) {
            return;
        }
        // The timer stands still, and is not reset, while the gift runs or its popup is open.
        slot.idleTimer -= delta;
        if (slot.idleTimer <= 0.0f) {
            ReleaseSlot(slotIndex);
        }
    } else if (!slot.gift && _allowSlotRefill) {
        // Zero means not started. With a delay of 5 and frames of 0.5, the first frame loads 5,
        // the second leaves 4.5 and the eleventh reaches 0 and tries to fill. A timer left at zero
        // then begins a full delay again.
        const bool isCounting = slot.refillTimer > 0.0f;
        slot.refillTimer =
            std::max(isCounting ? slot.refillTimer - delta : CurrentRefillDelay(), 0.0f);
        if (slot.refillTimer == 0.0f) {
            TryFillSlot(slotIndex);
        }
    }
}

void GiftManager::UpdateDay3SequentialRefill(float delta) {
    if (!IsDay3Plus() || !_allowSlotRefill || !CanSpawnGifts()) {
        return;
    }
    SyncAvailableGiftsIntoQueue();
    const auto canAnotherAppear = [this] {
        return FirstEmptySlot() && std::ranges::any_of(_queue, [this](GiftType type) {
                   return IsAvailableForFill(type);
               });
    };
    if (!canAnotherAppear()) {
        // Dropped, not paused, so the next gift that can appear waits the full delay.
        _day3RefillCountdown.reset();
        return;
    }
    _day3RefillCountdown = _day3RefillCountdown.value_or(GiftDataSO::AppearDelaySeconds()) - delta;
    if (*_day3RefillCountdown <= 0.0f) {
        // The next one's delay begins with the next frame.
        _day3RefillCountdown.reset();
        // Safe to dereference because canAnotherAppear has just found an empty slot.
        TryFillSlot(*FirstEmptySlot());
    }
}

bool GiftManager::IsLeftAlone(const Slot& slot) const {
    return slot.gift && !StateOf(*slot.gift).IsRunning() && !StateOf(*slot.gift).IsPopupOpen &&
           !ShouldKeepNoAdsButton(*slot.gift);
}

float GiftManager::CurrentRefillDelay() const {
    return _playDay == 2 ? GiftDataSO::Day2RefillDelaySeconds() : GiftDataSO::RefillDelaySeconds();
}
