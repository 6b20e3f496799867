/*
 * Fills the shop list with ItemHouse rows, one for an item of the current room, and tells the base
 * shop what can be afforded. The max-upgrade switch is kept in StaticVariables, where the rows
 * read it too. Once shown, the popup loads its rows and then brings a running room tutorial to the
 * front. Once hidden, it ends an unfinished tutorial step before it hands over to the main screen.
 */
#include "ui/screens/shops/HousePopup.h"

#include "data/DataManager.h"
#include "data/save/StaticVariables.h"
#include "engine/time/WallClock.h"
#include "engine/ui/RecyclingView.h"
#include "foundation/ui/UIManager.h"
#include "services/tracking/SessionTrackingService.h"
#include "story/scheduler/StoryManager.h"
#include "story/tutorial/TutorialPopup.h"
#include "ui/main/GamePlayUI.h"
#include "ui/screens/shops/ItemHouse.h"
#include "ui/screens/shops/ShopHints.h"
#include "ui/screens/shops/StreamerProfile.h"

void HousePopup::Show(bool isDoAnimation, float delay) {
    UpgradeShop::Show(isDoAnimation, delay);
    SessionTrackingService::NotifyItemHousePopupOpened();
}

void HousePopup::OnShowCompleted() {
    BasePopup::OnShowCompleted();
    streamerProfile->Init();
    // The rows have to be there before the tutorial comes forward, since its hand is placed by the
    // first item's row.
    ReloadRows();
    if (IsHouseSoftTutorialActive()) {
        BringHouseUpgradeTutorialToFront(ShopHints::CurrentStep());
    }
}

void HousePopup::OnHideCompleted() {
    // The unfinished step goes first, so that it is no longer current when the suppression is
    // lifted and the main screen is asked to restore its own tutorials.
    DismissIncompleteHouseTutorialIfNeeded();
    TutorialPopup::SetSuppressTutorialShow(false);
    ReturnToMainScreen();
    if (StoryManager::Exists()) {
        StoryManager::Instance()->NotifyHousePopupClosed();
    }
    if (GamePlayUI* mainScreen = GamePlayUI::Find()) {
        mainScreen->NotifyUpgradeShopClosedForDailyReward();
        mainScreen->ScheduleRestoreUpgradeTutorialsAfterOverlay();
    }
    BasePopup::OnHideCompleted();
}

int HousePopup::RowCount() const {
    return static_cast<int>(DataManager::GetAllCurrentRoomData().size());
}

engine::Object& HousePopup::TakeRow(engine::RecyclingView& view, int index) {
    engine::Object& row = view.TakeItem(RowTemplate);
    // The view may return a row that showed another item before, so it is bound anew whenever it
    // is taken.
    row.Get<ItemHouse>()->Init(DataManager::GetAllCurrentRoomData()[index]);
    return row;
}

bool HousePopup::CanAffordRow(int index) const {
    return CanAffordRoomItem(DataManager::GetAllCurrentRoomData()[index]);
}

bool HousePopup::IsMaxUpgradeOn() const {
    return StaticVariables::IsHouseMaxUpgrade();
}

void HousePopup::SetMaxUpgrade(bool isMaxUpgrade) {
    StaticVariables::SetIsHouseMaxUpgrade(isMaxUpgrade);
}

bool HousePopup::CanAffordRoomItem(const RoomItemData& item) {
    const auto type = static_cast<TypeItemRoom>(item.Index);
    const int level = StaticVariables::GetItemRoomLevel(type);
    // The level is the index of the last one bought, or -1. With three levels and level 2, 2 + 1
    // >= 3 means that nothing is left to buy. A locked item or a running timer rules the row out
    // as well, whatever the coins.
    if (level + 1 >= std::ssize(item.Levels) || !ItemHouse::IsRoomItemDependencyUnlocked(item) ||
        StaticVariables::GetTimeItemRoomUpgrade(type) > engine::WallClock::Now()) {
        return false;
    }
    const engine::BigInteger coins = StaticVariables::Coin();
    // The test must follow the mode the row sells in: a run of levels, or just the next one, which
    // is Levels[0] for an item not yet bought.
    const ShopOffer offer = StaticVariables::IsHouseMaxUpgrade()
                                ? ShopOffer::RoomRun(item, level, coins)
                                : ShopOffer().With(item.Levels[level + 1]);
    return offer.IsCoveredBy(coins);
}

bool HousePopup::IsHouseSoftTutorialActive() {
    // A room step alone is not enough: once the second upgrade tutorial is done, the shop no
    // longer treats the hint as active.
    return ShopHints::IsRoomStepCurrent() && !StaticVariables::IsUpgradeTutorial2();
}

void HousePopup::DismissIncompleteHouseTutorialIfNeeded() {
    if (IsHouseSoftTutorialActive()) {
        TutorialPopup::DismissCurrentStep();
    }
}

void HousePopup::BringHouseUpgradeTutorialToFront(TypeUpgradeTutorial current) {
    TutorialPopup* overlay = TutorialPopup::Find();
    if (!overlay) {
        return;
    }
    if (current == TypeUpgradeTutorial::FirstClickUpgrade) {
        // The first item's row takes the hand over as it is redrawn.
        mLoopListView->RefreshShownItems();
    }
    UIManager::Instance()->ShowPopup(PopupId::TutorialPopup);
    overlay->EnsureShownOnTop();
    overlay->RefreshSoftHandVisibility();
}
