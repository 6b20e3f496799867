#pragma once

#include "engine/assets/Sprite.h"
#include "engine/values/Decimal.h"
#include "foundation/content/GiftType.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/singletons/Singleton.h"
#include "story/quests/QuestSlotRuntime.h"

#include <optional>
#include <span>
#include <vector>

struct SpriteTaskData {
    QuestConditionType TypeId;
    engine::Sprite Sprite;
};

struct GiftBuffTaskIconData {
    ::GiftType GiftType;
    engine::Sprite Sprite;
};

// What the list shows of a quest.
struct TaskUiData {
    int typeId = 1;
    std::string content{};
    engine::Decimal rewardAmount{};
    float progress01 = 0.0f;
    engine::Sprite icon{};
};

// Runs the quests, three at a time: advances them by the game's events, pays a reward when it is
// claimed, and starts the next quest of the file. Until it is ready it has none, and ignores all.
class QuestManager final : public Singleton<QuestManager> {
public:
    static constexpr std::size_t NormalActiveSlotCap = 3;

    struct Progress {
        float ratio = 0.0f;
        std::string label = "0/0";
    };

    std::vector<SpriteTaskData> defaultTaskIcons;
    std::vector<GiftBuffTaskIconData> giftBuffTaskIcons;

    static bool IsAvailable() { return Exists(); }
    // Null unless the service exists and is ready.
    static QuestManager* FindReady();
    bool IsReady() const { return _isReady; }

    void NotifyHouseChanged();
    void NotifyDonateClaimed();

    bool HasClaimableQuest() const;
    bool IsQuestClaimable(int questId) const;
    // False, with nothing changed, unless that quest has reached its target.
    bool TryClaim(int questId);

    const std::vector<QuestSlotRuntime>& GetNormalActiveSlots() const { return _normalActive; }
    void CollectActiveSlots(std::vector<QuestSlotRuntime>& results) const;
    // The first active quest that is neither the claimed one nor among those ids.
    std::optional<int> TryGetReplacementQuestId(std::span<const int> currentProgress,
                                                int claimedQuestId) const;

    // For display: QuestManagerDisplay.cpp.
    std::optional<TaskUiData> TryGetTaskUiData(int questId,
                                               std::optional<engine::Color> parameterColor) const;
    TaskUiData GetTaskUiData(int questId, std::optional<engine::Color> parameterColor) const;
    static std::optional<Progress> TryGetProgressRatio(const QuestSlotRuntime& slot);
    // Rounded up to a whole number.
    static std::string FormatShort(engine::Decimal value);

private:
    using Handler = void (QuestManager::*)(EventName, const EventData&);
    using Subscription = std::pair<EventName, Handler>;

    // Start-up and the slots: QuestManager.cpp.
    void OnFirstFrame() override;
    void ReleaseInstance() override;
    engine::Task StartUp();
    void Begin();
    void OnTaskPopupClaim(int questId);
    const QuestSlotRuntime* FindSlot(int questId) const;
    void FillNormalSlots();
    void Activate(const QuestConfigEntry& config);
    void AnnounceSlots() const;
    void SaveAndAnnounce() const;

    // What advances the quests: QuestManagerEvents.cpp.
    static std::span<const Subscription> Subscriptions();
    void BindListeners();
    void UnbindListeners();
    void OnChangeCoin(EventName, const EventData& previousBalance);
    void OnAddFollower(EventName, const EventData&);
    void OnChangeProduction(EventName, const EventData&);
    void OnChangeView(EventName, const EventData&);
    void OnGiftClaimed(EventName, const EventData& giftType);
    void OnAdsBoostActivated(EventName, const EventData&);
    void OnAutoClickActivated(EventName, const EventData&);
    void OnHypeStarted();
    std::vector<QuestSlotRuntime> Running(QuestConditionType type) const;
    bool Count(QuestConditionType type, engine::Decimal amount);
    void CountOne(QuestConditionType type);
    void MeasureThresholds(std::initializer_list<QuestConditionType> types);
    void MeasureAllThresholds();
    void CompleteByEvent(QuestConditionType type, std::optional<GiftType> gift = {});

    engine::Sprite ResolveTaskIcon(const QuestConfigEntry& config) const;
    engine::Sprite GiftIcon(const QuestConfigEntry& config) const;

    std::vector<QuestSlotRuntime> _normalActive;
    engine::BigInteger _cachedCoin;
    bool _isReady = false;
    bool _listenersBound = false;
};
