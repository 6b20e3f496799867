/*
 * Runs one row of the room shop. Init ties the row to an item, and UpdateInfo copies the item's
 * level from the save and redraws. A purchase writes the timer, followers and level to the save,
 * refreshes the row from it, and then pays and reports. The row does not own its item data, and
 * its level is only a copy, so changes go through the save. Update events for the item or its
 * dependency bring the row back to UpdateInfo.
 */
#include "ui/screens/shops/ItemHouse.h"

#include "core/visuals/RoomVisualController.h"
#include "data/DataManager.h"
#include "data/resources/ResourceManager.h"
#include "data/save/StaticVariables.h"
#include "engine/ui/Image.h"
#include "foundation/localization/GameLocalization.h"
#include "foundation/localization/LocalizationKeys.h"
#include "foundation/localization/RuntimeLocalizationBinder.h"
#include "services/tracking/SessionTrackingService.h"
#include "services/tracking/TrackingManager.h"
#include "story/scheduler/StoryManager.h"
#include "ui/screens/shops/ProgressItem.h"
#include "ui/screens/shops/TicketRewardUtility.h"

using engine::BigInteger;
using engine::DateTime;

namespace {

constexpr std::array ItemEvents{EventName::OnRoomIconDataReady, EventName::OnUpdateItemRoom};

std::string NameKeyOf(int itemIndex) {
    // The item index refers to the room data that is loaded, so that data's house decides the
    // name. The current house stands in only when the loaded one is None.
    const HouseType loaded = DataManager::CurrentRoomDataHouseType();
    const HouseType house =
        loaded != HouseType::None ? loaded : StaticVariables::HouseTypeCurrent();
    return LocalizationKeys::Content::RoomName(house, itemIndex);
}

std::string NameOf(int itemIndex) {
    const RoomItemData* item = DataManager::TryGetCurrentRoomItemData(itemIndex);
    const std::string fallback = item ? item->Name : std::to_string(itemIndex);
    return GameLocalization::GetWithFallback(NameKeyOf(itemIndex), fallback);
}

} // namespace

void ItemHouse::Init(const RoomItemData& itemInfo) {
    RuntimeLocalizationBinder::BindHierarchy(&Owner());
    // Only the address is kept, so the item data must outlive its use by the row.
    info = &itemInfo;
    _type = static_cast<TypeItemRoom>(info->Index);
    Owner().SetName(engine::EnumName(_type));
    GameLocalization::SetTextWithFallback(textName, NameKeyOf(info->Index), info->Name);
    // This loads the level, which the stage below is worked out from. On a reused row it would
    // otherwise still be the level of the previous item.
    UpdateInfo();
    const LevelSpan stage = LevelSpan::OfRoomStage(*info, level);
    progressItem->Init(level, stage.last, stage.first);
    OnActiveButtonBuy();
}

bool ItemHouse::IsRoomItemDependencyUnlocked(const RoomItemData& item) {
    return item.Index == GateItemIndex || DataManager::CanBuyRoomItem(item.Index);
}

bool ItemHouse::IsMaxUpgradeOn() const {
    return StaticVariables::IsHouseMaxUpgrade();
}

ShopOffer ItemHouse::GetDataMaxUpgrade() const {
    return ShopOffer::RoomRun(*info, level, StaticVariables::Coin());
}

ShopOffer ItemHouse::OfferAt(int index) const {
    // The check lets callers ask past either end: an item not yet bought asks for index -1 as its
    // owned level, and a maxed one for the index after the last. Both get an empty offer.
    const bool exists = index >= 0 && index < std::ssize(info->Levels);
    return exists ? ShopOffer().With(info->Levels[index]) : ShopOffer();
}

BigInteger ItemHouse::FollowersOfNext(int levelCount) const {
    BigInteger followers;
    // With level 1 and a count of 3 this adds up records 2, 3 and 4, and an unbought item at -1
    // starts from record 0. The count must not reach past the last level, as subspan does not
    // check it. A record without followers adds 0.
    for (const RoomLevelData& record : std::span(info->Levels).subspan(level + 1, levelCount)) {
        followers += record.TryGetFollower().value_or(0);
    }
    return followers;
}

DateTime ItemHouse::Deadline() const {
    return StaticVariables::GetTimeItemRoomUpgrade(_type);
}

void ItemHouse::SetDeadline(DateTime deadline) {
    StaticVariables::SetTimeItemRoomUpgrade(_type, deadline);
}

void ItemHouse::UpdateInfo() {
    RefreshTutorialHand();
    level = StaticVariables::GetItemRoomLevel(_type);
    Redraw();
}

void ItemHouse::DrawLockReason() {
    // The index is captured by value and the name is looked up when the function runs, so the text
    // does not depend on which item the row shows by then.
    const auto neededName = [needed = info->IndexDependency] {
        return TextArguments{NameOf(needed)};
    };
    GameLocalization::SetTextDynamic(
        textDependency, LocalizationKeys::Gameplay::HouseDependencyBuyItem, {this, neededName});
}

void ItemHouse::DrawIcons(int shownLevelsOwned) {
    if (const ResourceManager* resources = ResourceManager::Instance()) {
        // Icons are indexed by level, one below the number owned: three owned levels give index 2.
        // Zero and one both give index 0, so an unbought item shows its first look.
        ShowSprite(*iconItem, resources->GetRoomItemIcon(_type, std::max(shownLevelsOwned - 1, 0)));
        ShowSprite(*iconItemUpgrade, resources->GetRoomItemIcon(_type, std::max(level, 0)));
    }
}

// The timer and the dependency need no check: both keep the button from being pressed.
void ItemHouse::_OnButtonBuyInternal() {
    if (!info || IsMaxed()) {
        return;
    }
    // The old level and the offer are taken before anything changes, because UpdateInfo below
    // overwrites the level that both depend on.
    const int levelBefore = level;
    const ShopOffer offer = CurrentOffer();
    if (!offer.IsCoveredBy(StaticVariables::Coin())) {
        SessionTrackingService::NotifyUpgradeItemNoMoney();
        return;
    }
    if (offer.upgradeTime > 0.0f) {
        StartTimer(offer.upgradeTime);
    }
    // The followers are counted from the old level, so this must come before the refresh.
    // Afterwards the sum would start behind the levels just bought.
    StaticVariables::AddFollower(FollowersOfNext(offer.levelCount));
    StaticVariables::UpgradeRoom(_type, offer.levelCount);
    // This reads the current tutorial step, so it has to run before UpdateInfo, which may move the
    // hand on to another step or dismiss it.
    LogTutorialPurchase();
    UpdateInfo();
    Pay(*offer.price);

    const LevelSpan stage = LevelSpan::OfRoomStage(*info, level);
    progressItem->UpdateProgress(level, stage.last, stage.first);
    ReportPurchase(levelBefore, level);
    HandleUpgradeTutorialProgress(levelBefore);
}

void ItemHouse::ReportPurchase(int levelBefore, int levelAfter) const {
    SessionTrackingService::NotifyItemInteract();
    // A level of -1 before the purchase means that the item is new. Upgrades are logged by the
    // number of levels owned, so index 2 is logged as 3.
    if (levelBefore < 0) {
        TrackingManager::LogGameplayBuyItem(_type);
    } else {
        TrackingManager::LogGameplayUpgradeItem(_type, levelAfter + 1);
    }
    TrackingManager::TryLogFinishLastRoom();
    if (StoryManager::Exists()) {
        const bool hasNewLook =
            RoomVisualController::CrossesMajorVisualLevel(_type, levelBefore, levelAfter);
        StoryManager::Instance()->NotifyItemPurchasedOrUpgraded(_type, levelBefore, levelAfter,
                                                                hasNewLook);
    }
}

bool ItemHouse::TrySkipForTicket() {
    // The timer is ended by moving its deadline to the earliest date, which no longer lies ahead
    // of the present.
    return TicketRewardUtility::TryPayWithTicket([this] { SetDeadline(DateTime::Min()); });
}

std::span<const EventName> ItemHouse::OwnEvents() const {
    return ItemEvents;
}

void ItemHouse::OnOwnEvent(EventName name, const EventData& payload) {
    if (name == EventName::OnUpdateItemRoom) {
        OnRoomItemUpdated(payload);
    } else {
        // While the timer runs, the newest level is not shown as owned yet: with three levels
        // owned, the icons are drawn for two.
        DrawIcons(IsTimerRunning() ? LevelsOwned() - 1 : LevelsOwned());
    }
}

void ItemHouse::OnRoomItemUpdated(const EventData& payload) {
    // The cast gives null when the payload holds no item type. That case and None refresh the row
    // whatever it shows. A named item concerns only its own row and the rows that depend on it,
    // whose lock may have opened.
    const auto* updated = std::any_cast<TypeItemRoom>(&payload);
    if (!updated || *updated == TypeItemRoom::None || *updated == _type ||
        static_cast<int>(*updated) == info->IndexDependency) {
        UpdateInfo();
    }
}

void ItemHouse::OnActiveButtonBuy() {
    ShopRow::OnActiveButtonBuy();
    TryShowDeferredUpgradeTutorial2();
}
