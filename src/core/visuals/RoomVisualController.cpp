/*
 * Shows each room item at its displayed level, with the shadows that belong to it. Initialize
 * reads the levels from the saved data once and holds back an item that has an upgrade deadline.
 * EvaluateUpgrades is called after a refresh, on enabling, when focus returns and when the upgrade
 * popup closes. Disabling ends the running work and drops what is queued, so that the displayed
 * levels remain.
 */
#include "core/visuals/RoomVisualController.h"

#include "data/save/StaticVariables.h"
#include "engine/render/SpriteRenderer.h"

using engine::Object;
using engine::Ref;

namespace {

// A shadow lies under its item from that stage on.
struct ShadowRule {
    HouseType house;
    // The position in _itemShadowVisuals.
    int shadow;
    TypeItemRoom item;
    // At 0 the shadow comes with any shown stage; a hidden item counts as -1 and casts none.
    int firstStage;
};

constexpr std::array<ShadowRule, 7> ShadowRules{{
    {HouseType::House1, 0, TypeItemRoom::Item1, 1},
    {HouseType::House3, 0, TypeItemRoom::Item2, 0},
    {HouseType::House3, 1, TypeItemRoom::Item4, 0},
    {HouseType::House3, 2, TypeItemRoom::Item6, 0},
    {HouseType::House3, 3, TypeItemRoom::Item7, 0},
    {HouseType::House3, 4, TypeItemRoom::Item8, 0},
    {HouseType::House3, 5, TypeItemRoom::Item10, 0},
}};

// -1 when the item is not shown.
int ActiveStage(const RoomVisualController::Objects& stages) {
    const auto active = std::ranges::find_if(
        stages, [](const Ref<Object>& stage) { return stage && stage->IsActiveSelf(); });
    return active == stages.end() ? -1 : static_cast<int>(active - stages.begin());
}

} // namespace

bool RoomVisualController::CrossesMajorVisualLevel(TypeItemRoom type, int fromLevel,
                                                   int targetLevel) {
    const auto crosses = [=](int level) {
        // Landing on the level counts, starting from it does not: going from 1 to 3 crosses 2 and
        // 3, but not 1.
        return level >= 0 && fromLevel < level && level <= targetLevel;
    };
    return crosses(FirstUpgradeVisualLevel) || crosses(SecondUpgradeVisualLevel) ||
           crosses(GetMaxItemLevel(type));
}

void RoomVisualController::RefreshVisuals() {
    Initialize();
    ShowDisplayedLevels();
    EvaluateUpgrades();
}

engine::Sprite RoomVisualController::TryGetActiveRoomSprite() const {
    const Objects& stages = StagesOf(TypeItemRoom::Item11);
    const int stage = ActiveStage(stages);
    if (stage < 0) {
        return {};
    }
    const auto* renderer =
        stages[stage]->GetInChildren<engine::SpriteRenderer>(engine::Search::IncludeInactive);
    return renderer ? renderer->GetSprite() : engine::Sprite();
}

// Even a deadline that has passed holds its item back, so that the player sees the effect.
void RoomVisualController::Initialize() {
    // The flag makes later calls return at once, so they do not overwrite the displayed levels
    // with the saved ones.
    if (std::exchange(_isInitialized, true)) {
        return;
    }
    for (const TypeItemRoom type : AllRoomItems) {
        // The minimum date stands for no deadline.
        const bool hasDeadline =
            StaticVariables::GetTimeItemRoomUpgrade(type) != engine::DateTime::Min();
        const int level = LevelToShow(type, hasDeadline);
        StateOf(type) = {level, level, engine::DateTime::Min()};
    }
    ShowDisplayedLevels();
}

void RoomVisualController::OnEnabled() {
    auto& bus = EventDispatcher::Instance();
    bus.AddListener(EventName::OnUpdateItemRoom, {this, &RoomVisualController::OnUpdateItemRoom});
    bus.AddListener(EventName::OnShowUpgradePopup,
                    {this, &RoomVisualController::OnShowUpgradePopup});
    EvaluateUpgrades();
}

void RoomVisualController::OnDisabled() {
    auto& bus = EventDispatcher::Instance();
    bus.RemoveListener(EventName::OnUpdateItemRoom,
                       {this, &RoomVisualController::OnUpdateItemRoom});
    bus.RemoveListener(EventName::OnShowUpgradePopup,
                       {this, &RoomVisualController::OnShowUpgradePopup});

    // Whatever could still change a level is stopped before the levels are reset below.
    ScheduleDeadline(std::nullopt);
    _queueTask.Stop();
    EndAnimation();
    _pendingEffects.clear();
    for (ItemState& item : _items) {
        // Forgets levels that were queued but not yet shown.
        item.queuedLevel = item.displayedLevel;
    }
    ShowDisplayedLevels();
}

void RoomVisualController::OnFocus(bool hasFocus) {
    if (hasFocus) {
        EvaluateUpgrades();
    }
}

void RoomVisualController::OnShowUpgradePopup(EventName, const EventData& data) {
    // Given a pointer, any_cast returns null for another type instead of throwing, so an event
    // without a bool is ignored.
    const bool* isOpen = std::any_cast<bool>(&data);
    if (!isOpen) {
        return;
    }
    _isUpgradePopupOpen = *isOpen;
    if (!_isUpgradePopupOpen) {
        EvaluateUpgrades();
    }
}

int RoomVisualController::LevelToShow(TypeItemRoom type, bool isUpgrading) {
    // The saved level already includes the upgrade under way: a saved 3 shows as 2 until it is
    // done, and a saved 0 as -1, the lowest value.
    return std::max(StaticVariables::GetItemRoomLevel(type) - (isUpgrading ? 1 : 0), -1);
}

RoomVisualController::ItemState& RoomVisualController::StateOf(TypeItemRoom type) {
    // A type outside the table throws here instead of reaching foreign memory.
    return _items.at(static_cast<std::size_t>(type));
}

const RoomVisualController::Objects& RoomVisualController::StagesOf(TypeItemRoom type) const {
    return itemVisuals.at(static_cast<std::size_t>(type));
}

Object* RoomVisualController::FindStageObject(TypeItemRoom type, int level) const {
    const Objects& stages = StagesOf(type);
    const int lastStage = static_cast<int>(stages.size()) - 1;
    // Falls back on the nearest lower stage that has an object. With three slots of which the last
    // is empty, a wanted stage 4 starts at 2 and yields stage 1. A negative index or an empty list
    // yields null.
    for (int stage = std::min(GetVisualIndex(type, level), lastStage); stage >= 0; --stage) {
        if (stages[stage]) {
            return stages[stage].Get();
        }
    }
    return nullptr;
}

void RoomVisualController::ShowLevel(TypeItemRoom type, int level) {
    const Object* shown = FindStageObject(type, level);
    for (const Ref<Object>& stage : StagesOf(type)) {
        if (stage) {
            // When no object was found, this hides all the stages.
            stage->SetActive(stage.Get() == shown);
        }
    }
    // Shadows depend on which stages are active, so they come after the change.
    RefreshShadows();
}

void RoomVisualController::ShowDisplayedLevels() {
    for (const TypeItemRoom type : AllRoomItems) {
        ShowLevel(type, StateOf(type).displayedLevel);
    }
}

void RoomVisualController::RefreshShadows() {
    const HouseType house = StaticVariables::HouseTypeCurrent();
    for (int shadow = 0; shadow < std::ssize(_itemShadowVisuals); ++shadow) {
        const auto isCast = [&](const ShadowRule& rule) {
            return rule.house == house && rule.shadow == shadow &&
                   ActiveStage(StagesOf(rule.item)) >= rule.firstStage;
        };
        if (_itemShadowVisuals[shadow]) {
            // A shadow without a matching rule for the current house is hidden. In House1 only
            // shadow 0 can show, once Item1 has reached stage 1.
            _itemShadowVisuals[shadow]->SetActive(std::ranges::any_of(ShadowRules, isCast));
        }
    }
}
