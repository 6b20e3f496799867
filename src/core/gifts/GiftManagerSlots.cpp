/*
 * Moves gift kinds between a waiting queue and the HUD slots. A kind leaves the queue when it is
 * placed, and its slot and its runtime state then point at each other; PlaceInSlot and Vacate
 * change both sides together. These two send no event themselves: their callers send
 * OnGiftSlotsChanged once the slots and states agree. IsAvailableForFill decides both what may
 * enter the queue and what may be picked from it.
 */
#include "core/gifts/GiftManager.h"

#include "core/gifts/GiftDataSO.h"
#include "data/save/StaticVariables.h"
#include "engine/time/WallClock.h"
#include "engine/values/Random.h"

using namespace engine;

namespace {

bool IsAmong(std::span<const GiftType> types, GiftType type) {
    return std::ranges::find(types, type) != types.end();
}

} // namespace

// An index out of range reads the same as an empty slot, so ReleaseSlot can be given either and
// does nothing.
std::optional<GiftType> GiftManager::TryGetSlotGift(int slotIndex) const {
    return slotIndex >= 0 && slotIndex < SlotCount() ? _slots[slotIndex].gift : std::nullopt;
}

void GiftManager::ReleaseSlot(int slotIndex, bool enqueueToBack) {
    const std::optional<GiftType> gift = TryGetSlotGift(slotIndex);
    if (!gift) {
        return;
    }
    // The slot is emptied before the kind is queued, because EnqueueBack drops a kind whose state
    // still says it is in a slot.
    Vacate(_slots[slotIndex]);
    if (enqueueToBack) {
        EnqueueBack(*gift);
    }
    NotifySlotsChanged();
}

bool GiftManager::IsSpawnAllowed(GiftType type) const {
    if (IsDay3Plus()) {
        return type != GiftType::NoAds || !StaticVariables::IsRemoveAds();
    }
    return _playDay == 2 ? IsAmong(GiftDefaults::Day2Types, type)
                         : IsAmong(GiftDefaults::Day1Types, type);
}

// A cooldown end that has passed is cleared in the same frame, so the clock is seldom asked. The
// kind's own state comes first: the frames ask about the kinds in the slots, and those need neither
// the save nor the tables.
bool GiftManager::IsAvailableForFill(GiftType type) const {
    const GiftRuntimeState& state = StateOf(type);
    // DateTime::Min() stands for no cooldown, and testing it first spares a call to LocalNow(). An
    // end equal to the present moment counts as passed.
    return !state.IsInSlot() && !state.IsRunning() && state.DismissHoldRemaining <= 0.0f &&
           IsSpawnAllowed(type) &&
           (state.CooldownEnd == DateTime::Min() || state.CooldownEnd <= LocalNow()) &&
           StaticVariables::IndexCurrentRankFollower() >= GiftDataSO::Get(type).UnlockRankIndex;
}

DateTime GiftManager::LocalNow() const {
    if (!_isInFrameUpdate) {
        return WallClock::Now();
    }
    // The first call in a frame update reads the clock and later ones reuse it, so kinds compared
    // in one frame see the same time.
    if (!_frameNow) {
        _frameNow = WallClock::Now();
    }
    return *_frameNow;
}

void GiftManager::SeedQueue() {
    _queue.clear();
    SyncAvailableGiftsIntoQueue();
}

void GiftManager::EnqueueBack(GiftType type) {
    // Erasing first moves a queued kind to the end instead of listing it twice. A kind that is not
    // available ends up out of the queue.
    std::erase(_queue, type);
    if (IsAvailableForFill(type)) {
        _queue.push_back(type);
    }
}

void GiftManager::SyncAvailableGiftsIntoQueue() {
    for (const GiftType type : GiftDefaults::QueueSeedOrder) {
        if (!IsAmong(_queue, type) && IsAvailableForFill(type)) {
            _queue.push_back(type);
        }
    }
}

// Kinds that have become unavailable keep their place in the queue, and are passed over.
std::optional<GiftType> GiftManager::TryPickGiftForFill() {
    std::vector<GiftType> available = _queue;
    std::erase_if(available, [this](GiftType type) { return !IsAvailableForFill(type); });
    if (available.empty()) {
        return std::nullopt;
    }
    // Before day 3 the first available kind wins: with A, B, C queued and A cooling down, B is
    // picked and A, C remain.
    const GiftType picked = IsDay3Plus() ? Random::Pick(available) : available.front();
    std::erase(_queue, picked);
    return picked;
}

std::optional<int> GiftManager::FirstEmptySlot() const {
    const auto empty = std::ranges::find_if(_slots, [](const Slot& slot) { return !slot.gift; });
    if (empty == _slots.end()) {
        return std::nullopt;
    }
    return static_cast<int>(empty - _slots.begin());
}

bool GiftManager::HasOccupiedSlot() const {
    return std::ranges::any_of(_slots, [](const Slot& slot) { return slot.gift.has_value(); });
}

void GiftManager::PlaceInSlot(int slotIndex, GiftType type) {
    // This must be read before the slot is written, or the slot being filled would itself count as
    // occupied.
    const bool isFirst = !HasOccupiedSlot();
    _slots[slotIndex] = {.gift = type, .occupiedAt = Time::Real()};

    GiftRuntimeState& state = StateOf(type);
    // The index has to be set before RestartIdleTimer, which ignores a kind that is in no slot.
    state.SlotIndex = slotIndex;
    state.IsPopupOpen = false;
    state.DismissHoldRemaining = 0.0f;
    RestartIdleTimer(state);

    // A kind whose effect already runs is only put back on show, so it queues no popups.
    if (!state.IsRunning()) {
        EnqueueFirstFreePopup(type);
        if (isFirst) {
            TryQueueTicketGiftPopup();
        }
    }
}

void GiftManager::TryPlaceGift(GiftType type) {
    if (const std::optional<int> slotIndex = FirstEmptySlot();
        slotIndex && IsAvailableForFill(type)) {
        std::erase(_queue, type);
        PlaceInSlot(*slotIndex, type);
        NotifySlotsChanged();
    }
}

bool GiftManager::TryFillSlot(int slotIndex) {
    constexpr float ShortestRetrySeconds = 0.01f;
    if (_slots[slotIndex].gift || !CanSpawnGifts()) {
        return false;
    }
    const std::optional<GiftType> gift = TryPickGiftForFill();
    if (gift) {
        PlaceInSlot(slotIndex, *gift);
        NotifySlotsChanged();
    } else if (!IsDay3Plus()) {
        // The floor keeps the retry timer above zero even when the delay is zero or less.
        _slots[slotIndex].refillTimer = std::max(CurrentRefillDelay(), ShortestRetrySeconds);
    }
    return gift.has_value();
}

// Running effects skip the queue and the availability test, which would refuse them. The empty
// slot is looked up anew for each state, since a placement uses one up; when none is left, the
// remaining kinds stay unplaced.
void GiftManager::RestoreActiveEffectsToSlots() {
    bool hasPlacedAny = false;
    for (const GiftRuntimeState& state : _states) {
        const std::optional<int> slotIndex = FirstEmptySlot();
        if (slotIndex && state.IsRunning() && !state.IsInSlot()) {
            PlaceInSlot(*slotIndex, state.Type);
            hasPlacedAny = true;
        }
    }
    if (hasPlacedAny) {
        NotifySlotsChanged();
    }
}

void GiftManager::Vacate(Slot& slot) {
    if (slot.gift) {
        // The state is released while the slot still names its kind; the reset below wipes that
        // name and the timers.
        StateOf(*slot.gift).SlotIndex = GiftRuntimeState::EmptySlot;
        StateOf(*slot.gift).IsPopupOpen = false;
    }
    slot = {};
}

void GiftManager::ClearAllSlotsFromHud() {
    const bool hadAny = HasOccupiedSlot();
    _day3RefillCountdown.reset();
    for (Slot& slot : _slots) {
        Vacate(slot);
    }
    if (hadAny) {
        NotifySlotsChanged();
    }
}

void GiftManager::RestartIdleTimer(const GiftRuntimeState& state) {
    if (state.IsInSlot()) {
        _slots[state.SlotIndex].idleTimer =
            _playDay == 2 ? GiftDataSO::Day2IdleTimeoutSeconds() : GiftDataSO::IdleTimeoutSeconds();
    }
}

void GiftManager::NotifySlotsChanged() {
    EventDispatcher::Instance().Dispatch(EventName::OnGiftSlotsChanged);
}
