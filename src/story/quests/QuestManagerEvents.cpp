/*
 * Moves the active quests on when the game reports something. A handler takes one of three paths:
 * it adds an amount to counters, measures thresholds afresh from the save, or completes event
 * quests outright. All three pick their slots through Running, which returns only quests still in
 * the Activate state, so one that has reached its target is not advanced again. The coin handler
 * also keeps the last balance it saw in _cachedCoin between events.
 */
#include "core/visuals/IdolController.h"
#include "data/save/StaticVariables.h"
#include "story/quests/QuestManager.h"
#include "story/quests/QuestRules.h"

using engine::BigInteger;
using engine::Decimal;
using enum QuestConditionType;

std::span<const QuestManager::Subscription> QuestManager::Subscriptions() {
    // Binding and unbinding both walk this table, so an event added here is also removed. The hype
    // event belongs to IdolController and is handled beside the loops.
    static constexpr Subscription All[] = {
        {EventName::OnChangeCoin, &QuestManager::OnChangeCoin},
        {EventName::OnAddFollower, &QuestManager::OnAddFollower},
        {EventName::OnUpdateItemRoom, &QuestManager::OnChangeProduction},
        {EventName::OnChangeCloset, &QuestManager::OnChangeProduction},
        {EventName::OnClosetLevelChanged, &QuestManager::OnChangeProduction},
        {EventName::OnUpdateItemSkill, &QuestManager::OnChangeProduction},
        {EventName::OnChangeView, &QuestManager::OnChangeView},
        {EventName::OnGiftClaimed, &QuestManager::OnGiftClaimed},
        {EventName::OnAdsBoostActivated, &QuestManager::OnAdsBoostActivated},
        {EventName::OnAutoClickActivated, &QuestManager::OnAutoClickActivated},
    };
    return All;
}

void QuestManager::BindListeners() {
    // The exchange sets the flag and returns its old value, so a second call leaves before any
    // handler is added twice.
    if (std::exchange(_listenersBound, true)) {
        return;
    }
    for (const auto& [name, handler] : Subscriptions()) {
        EventDispatcher::Instance().AddListener(name, {this, handler});
    }
    IdolController::OnHypeAnimPlay.Add({this, &QuestManager::OnHypeStarted});
}

void QuestManager::UnbindListeners() {
    // Clears the flag as well, so that a later BindListeners subscribes again.
    if (!std::exchange(_listenersBound, false)) {
        return;
    }
    for (const auto& [name, handler] : Subscriptions()) {
        EventDispatcher::Instance().RemoveListener(name, {this, handler});
    }
    IdolController::OnHypeAnimPlay.Remove({this, &QuestManager::OnHypeStarted});
}

void QuestManager::NotifyHouseChanged() {
    // Measuring saves the quest states even when no slot matches, so the check has to come before
    // it.
    if (_isReady) {
        MeasureAllThresholds();
        AnnounceSlots();
    }
}

void QuestManager::NotifyDonateClaimed() {
    // Needs no ready check: with no running quest, CountOne neither saves nor announces.
    CountOne(ClaimDonate);
}

void QuestManager::OnChangeCoin(EventName, const EventData& previousBalance) {
    const auto* given = std::any_cast<BigInteger>(&previousBalance);
    // The cache is refreshed on every event, even one that carries its own previous balance, so
    // that a later event without one still has the right starting point. With 500 before and 380
    // now, delta is -120 and the spending quests advance by 120.
    const BigInteger lastSeen = std::exchange(_cachedCoin, StaticVariables::Coin());
    const BigInteger delta = _cachedCoin - (given ? *given : lastSeen);
    if (delta.IsZero()) {
        return;
    }
    const bool isGain = delta.Sign() > 0;
    // The sign has already chosen the quest types, so the amount is passed as positive. Earning
    // 100 and then spending 100 advances both kinds and takes nothing back from either.
    const Decimal amount = Decimal::SaturatingFrom(delta.Abs());
    // Both counts are run before the test, since putting the calls inside the || would skip the
    // dynamic quests whenever a fixed one moved. One save then covers both.
    const bool movedFixed = Count(isGain ? IncreaseCoin : ConsumeCoin, amount);
    const bool movedDynamic = Count(isGain ? IncreaseCoinDynamic : ConsumeCoinDynamic, amount);
    if (movedFixed || movedDynamic) {
        SaveAndAnnounce();
    }
}

void QuestManager::OnAddFollower(EventName, const EventData&) {
    MeasureThresholds({ReachFollower});
    AnnounceSlots();
}

void QuestManager::OnChangeProduction(EventName, const EventData&) {
    // One handler serves room, closet and skill events, because the target in a quest's param1
    // decides which level is read.
    MeasureThresholds({UnlockRoomItem, UpgradeRoomItem});
    AnnounceSlots();
}

void QuestManager::OnChangeView(EventName, const EventData&) {
    MeasureThresholds({UnlockHouse, UnlockRoomItem, UpgradeRoomItem});
    AnnounceSlots();
}

void QuestManager::OnGiftClaimed(EventName, const EventData& giftType) {
    // The pointer form of any_cast gives null for another payload type, and such an event is
    // ignored.
    if (const auto* gift = std::any_cast<GiftType>(&giftType)) {
        CompleteByEvent(ClaimGiftMoney, *gift);
        CompleteByEvent(ClaimGiftBuff, *gift);
    }
}

void QuestManager::OnAdsBoostActivated(EventName, const EventData&) {
    CompleteByEvent(ActivateX2Boost);
}

void QuestManager::OnAutoClickActivated(EventName, const EventData&) {
    CompleteByEvent(ActivateAutoClick);
}

void QuestManager::OnHypeStarted() {
    CountOne(HypeCount);
}

// Returns copies of the slots, but they point to the same records, so advancing a copy changes the
// real quest. The loops can therefore change states without disturbing the list they walk.
std::vector<QuestSlotRuntime> QuestManager::Running(QuestConditionType type) const {
    std::vector<QuestSlotRuntime> running;
    for (const QuestSlotRuntime& slot : _normalActive) {
        if (slot.State() == QuestState::Activate && slot.ConditionType() == type) {
            running.push_back(slot);
        }
    }
    return running;
}

// True when there was a quest to count for.
bool QuestManager::Count(QuestConditionType type, Decimal amount) {
    const std::vector<QuestSlotRuntime> running = Running(type);
    for (const QuestSlotRuntime& slot : running) {
        QuestRules::Advance(slot, amount);
    }
    return !running.empty();
}

void QuestManager::CountOne(QuestConditionType type) {
    if (Count(type, 1)) {
        SaveAndAnnounce();
    }
}

void QuestManager::MeasureThresholds(std::initializer_list<QuestConditionType> types) {
    for (const QuestConditionType type : types) {
        for (const QuestSlotRuntime& slot : Running(type)) {
            QuestRules::Measure(slot);
        }
    }
    // Saves once after all types, whether or not anything was measured. Announcing is left to the
    // caller, unlike in CountOne.
    StaticVariables::SaveQuestStates(false);
}

void QuestManager::MeasureAllThresholds() {
    MeasureThresholds({UnlockRoomItem, UpgradeRoomItem, UnlockHouse, ReachFollower});
}

void QuestManager::CompleteByEvent(QuestConditionType type, std::optional<GiftType> gift) {
    bool hasCompletedAny = false;
    for (const QuestSlotRuntime& slot : Running(type)) {
        if (QuestRules::AcceptsEvent(*slot.Config, gift)) {
            QuestRules::MarkReached(slot);
            hasCompletedAny = true;
        }
    }
    // Several slots may accept one event; they share a single save, and an event that none accepts
    // causes no save.
    if (hasCompletedAny) {
        SaveAndAnnounce();
    }
}
