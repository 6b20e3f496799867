#pragma once

#include "data/resources/RoomStages.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/values/DateTime.h"
#include "foundation/events/EventDispatcher.h"

#include <array>
#include <deque>
#include <optional>
#include <span>
#include <vector>

enum class UpgradeEffectType { Small, Reveal, Big };

// Shows each item of a room in the look that its level has earned. An item stays a level behind
// while its upgrade runs; finished upgrades then play their effects one after another.
class RoomVisualController final : public engine::Component {
public:
    static constexpr int RoomItemCount = 11;
    static constexpr int FirstUpgradeVisualLevel = RoomStages::SecondStageLevel;
    static constexpr int SecondUpgradeVisualLevel = RoomStages::ThirdStageLevel;

    using Objects = std::vector<engine::Ref<engine::Object>>;

    // For each item, its objects by stage. An empty entry falls back to the stage before it.
    std::array<Objects, RoomItemCount> itemVisuals;
    Objects _itemShadowVisuals;
    float _upgradeAnimationDuration = 0.4f;
    float _punchScaleAmount = 0.1f;

    // Particle effects to match the three kinds of upgrade. Nothing spawns them.
    engine::Template smallUpgradeEffect;
    engine::Template revealItemEffect;
    engine::Template bigUpgradeEffect;

    // In the current house: the stage of a level, or -1, and an item's last level, or -1.
    static int GetVisualIndex(TypeItemRoom type, int level) {
        return RoomStages::GetVisualIndex(type, level);
    }
    static int GetMaxItemLevel(TypeItemRoom type) { return RoomStages::GetMaxItemLevel(type); }
    // Whether that move changes an owned item's look.
    static bool CrossesMajorVisualLevel(TypeItemRoom type, int fromLevel, int targetLevel);

    void RefreshVisuals();
    // The picture of the bare room as it is shown, or none.
    engine::Sprite TryGetActiveRoomSprite() const;

private:
    static constexpr auto AllRoomItems =
        std::span(engine::EnumValues<TypeItemRoom>).first<RoomItemCount>();

    struct UpgradeEffectRequest {
        TypeItemRoom Type;
        int FromLevel;
        int TargetLevel;
        UpgradeEffectType EffectType;
    };

    struct ItemState {
        int displayedLevel = -1;
        int queuedLevel = -1;
        // The passed deadline that has been announced.
        engine::DateTime handledDeadline;
    };

    // The stage object whose effect is playing.
    struct Animation {
        engine::Ref<engine::Object> object;
        engine::Vec2 restScale;
        engine::Tween tween;
    };

    void OnCreated() override { Initialize(); }
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFocus(bool hasFocus) override;
    void OnUpdateItemRoom(EventName, const EventData&) { EvaluateUpgrades(); }
    void OnShowUpgradePopup(EventName, const EventData& data);

    // What is shown.
    void Initialize();
    static int LevelToShow(TypeItemRoom type, bool isUpgrading);
    ItemState& StateOf(TypeItemRoom type);
    const Objects& StagesOf(TypeItemRoom type) const;
    engine::Object* FindStageObject(TypeItemRoom type, int level) const;
    void ShowLevel(TypeItemRoom type, int level);
    void ShowDisplayedLevels();
    void RefreshShadows();

    // Upgrades: RoomVisualControllerUpgrades.cpp.
    void EvaluateUpgrades();
    void ScheduleDeadline(std::optional<engine::DateTime> deadline);
    engine::Task AwaitDeadline(engine::DateTime deadline);
    void QueueEffect(TypeItemRoom type, int targetLevel);
    engine::Task PlayQueue();
    engine::Task Animate(UpgradeEffectRequest request);
    void EndAnimation();

    std::array<ItemState, RoomItemCount> _items;
    std::deque<UpgradeEffectRequest> _pendingEffects;
    Animation _animation;
    std::optional<engine::DateTime> _scheduledDeadline;
    bool _isInitialized = false;
    bool _isUpgradePopupOpen = false;
    engine::TaskHandle _queueTask;
    engine::TaskHandle _deadlineTask;
};
