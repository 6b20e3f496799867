#pragma once

#include "core/gifts/GiftDefinition.h"
#include "engine/values/DateTime.h"
#include "engine/values/Decimal.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/singletons/Singleton.h"

#include <deque>
#include <span>

// Where one kind of gift stands. The ends are local wall-clock times, with the minimum for none.
struct GiftRuntimeState {
    static constexpr int EmptySlot = -1;

    GiftType Type = GiftType::NoAds;
    int SlotIndex = EmptySlot;
    bool IsPopupOpen = false;

    // Only older saves have one; it is turned into remaining seconds when they are restored.
    engine::DateTime EffectEnd;
    engine::DateTime CooldownEnd;
    float EffectRemainingSeconds = 0.0f;
    float DismissHoldRemaining = 0.0f;
    int RvProgress = 0;

    bool IsInSlot() const { return SlotIndex != EmptySlot; }
    bool IsRunning() const { return EffectRemainingSeconds > 0.0f; }
};

// Decides which gifts the main screen's slots offer and when, and runs the effects of those taken.
// The first two play days introduce the kinds a minute apart; from the third they come and go at
// random. Its timers are real time, and stand still during a full-screen ad or a story.
class GiftManager final : public Singleton<GiftManager> {
public:
    static constexpr int TapBuffMultiplier = 4;
    static constexpr int PassiveBuffMultiplier = 4;
    static constexpr int AllIncomeBuffMultiplier = 10;

    bool enableGiftSystem = false;

    GiftManager();

    static bool IsAvailable() { return Exists(); }
    bool EnableGiftSystem() const { return IsGiftSystemEnabled(); }
    void SetGiftSystemEnabled(bool isEnabled);

    // The slots.
    int SlotCount() const { return static_cast<int>(_slots.size()); }
    std::optional<GiftType> TryGetSlotGift(int slotIndex) const;
    bool IsDay3Plus() const { return _playDay > 2; }
    int GetRvProgress(GiftType type) const;
    // A partly watched no-ads gift stays until it is finished.
    bool ShouldKeepNoAdsButton(GiftType type) const;

    // What the player does with them. Whoever claims a money pack pays its coins.
    void SetPopupOpen(GiftType type, bool isOpen);
    void ClaimGift(GiftType type);
    void DismissGift(GiftType type);
    void ReleaseSlot(int slotIndex, bool enqueueToBack = true);

    // The effects.
    bool IsEffectActive(GiftType type) const { return GetEffectRemainingSeconds(type) > 0.0f; }
    float GetEffectRemainingSeconds(GiftType type) const;
    float GetEffectTotalSeconds(GiftType type) const;
    // The income multipliers count only the effects that pay now.
    engine::Decimal GetTapIncomeMultiplier() const;
    engine::Decimal GetPassiveIncomeMultiplier() const;
    engine::Decimal GetPriceFactor() const;
    bool IsNoAdsEffectActive() const { return IsEffectActive(GiftType::NoAds); }

    // IsEffectActive, and false when there is no manager.
    static bool IsRunning(GiftType type) { return Exists() && Instance()->IsEffectActive(type); }

    // The popups that open by themselves.
    void TryOfferTicketGiftPopup() { TryQueueTicketGiftPopup(); }
    void NotifyFirstFreePopupClosed() { TryStartFirstFreePopups(); }

private:
    static bool IsEffectTimeRunning();
    bool IsEffectPaying(GiftType type) const;

    struct Slot {
        std::optional<GiftType> gift;
        // Until an untouched gift leaves (from day 3), and until an empty slot is filled (before).
        float idleTimer = 0.0f;
        float refillTimer = 0.0f;
        double occupiedAt = 0.0;
    };

    // Life and claims (GiftManager.cpp).
    void RegisterInstance() override;
    void MarkQuitting() override;
    void ReleaseInstance() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPause(bool isPaused) override;
    void OnFocus(bool hasFocus) override;
    void OnRemoveAds(EventName, const EventData&) { SuppressNoAdsGiftIfRemoveAdsOwned(); }
    engine::Task StartUp();
    static bool IsGiftRuntimeReady();
    static bool IsGiftFeatureUnlocked();
    bool IsGiftSystemEnabled() const;
    bool CanSpawnGifts() const { return IsGiftSystemEnabled() && IsGiftFeatureUnlocked(); }
    void ApplyGiftSystemEnabledState(bool isEnabled);
    bool CountVideo(GiftRuntimeState& state, int videosNeeded);
    GiftRuntimeState& StateOf(GiftType type) { return _states.at(static_cast<int>(type)); }
    const GiftRuntimeState& StateOf(GiftType type) const {
        return _states.at(static_cast<int>(type));
    }

    // Effects and their saved form (GiftManagerEffects.cpp).
    void StartTimedEffect(GiftRuntimeState& state);
    void UpdateActiveEffectRemainings(float delta);
    void AnnounceWhenPayingStopsOrResumes();
    void OnEffectExpired(GiftType type);
    void StartCooldown(GiftRuntimeState& state);
    void SaveAllRemainings(bool saveImmediately);
    void RestoreFromSave();
    static void RestoreEffectRemaining(GiftRuntimeState& state, engine::DateTime now);
    void SuppressNoAdsGiftIfRemoveAdsOwned();
    static void NotifyEffectChanged();
    static void SetEffectEnd(GiftRuntimeState& state, engine::DateTime end);
    static void SetCooldownEnd(GiftRuntimeState& state, engine::DateTime end);
    static void SetRvProgress(GiftRuntimeState& state, int progress);
    static void SetConsumableEffectRemaining(GiftRuntimeState& state, float seconds,
                                             bool saveImmediately);

    // The queue and the slots (GiftManagerSlots.cpp).
    bool IsSpawnAllowed(GiftType type) const;
    bool IsAvailableForFill(GiftType type) const;
    // The local time. The checks of one frame update share one reading, which asks for the time
    // zone.
    engine::DateTime LocalNow() const;
    void SeedQueue();
    void EnqueueBack(GiftType type);
    void SyncAvailableGiftsIntoQueue();
    std::optional<GiftType> TryPickGiftForFill();
    std::optional<int> FirstEmptySlot() const;
    bool HasOccupiedSlot() const;
    void PlaceInSlot(int slotIndex, GiftType type);
    void TryPlaceGift(GiftType type);
    bool TryFillSlot(int slotIndex);
    void RestoreActiveEffectsToSlots();
    void Vacate(Slot& slot);
    void ClearAllSlotsFromHud();
    void RestartIdleTimer(const GiftRuntimeState& state);
    static void NotifySlotsChanged();

    // Their pace (GiftManagerPacing.cpp).
    void StartIntroduction();
    engine::Task StaggerFillEmptySlots();
    engine::Task RunIntroFill(std::span<const GiftType> types);
    void UpdateDismissHolds(float delta);
    void UpdateCooldowns();
    void UpdateDay2Rotation(float delta);
    void UpdateSlot(int slotIndex, float delta);
    void UpdateDay3SequentialRefill(float delta);
    bool IsLeftAlone(const Slot& slot) const;
    float CurrentRefillDelay() const;

    // The popups that open by themselves (GiftManagerPopups.cpp).
    void TryQueueTicketGiftPopup();
    engine::Task OfferTicketGift();
    static bool CanShowTicketGiftPopupNow();
    void EnqueueFirstFreePopup(GiftType type);
    void TryStartFirstFreePopups();
    engine::Task ShowFirstFreePopups();
    bool IsOfferedFree(GiftType type) const;
    static bool CanShowFirstFreePopupNow();

    std::vector<Slot> _slots;
    std::array<GiftRuntimeState, GiftDefaults::AllTypes.size()> _states;
    std::vector<GiftType> _queue;
    std::deque<GiftType> _pendingFirstFreePopups;
    engine::TaskHandle _staggerFillRoutine;
    engine::TaskHandle _firstFreePopupRoutine;
    engine::TaskHandle _ticketGiftPopupRoutine;
    int _playDay = 1;
    float _day2HideCountdown = 0.0f;
    std::optional<float> _day3RefillCountdown;
    // Only during a frame update, once read.
    mutable std::optional<engine::DateTime> _frameNow;
    bool _isInFrameUpdate = false;
    bool _isReady = false;
    bool _wasGiftSystemEnabled = false;
    bool _wasEffectTimeRunning = true;
    bool _allowSlotRefill = false;
    bool _day2IntroComplete = false;
};

// Adds the manager and the x10 gift's glitter to the gameplay scene.
void AddGifts(engine::Object& root);
