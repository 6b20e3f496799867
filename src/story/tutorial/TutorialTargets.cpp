/*
 * Judges from the live popups and object tree whether a tutorial may point at something.
 * IsValidFor ties a step to its row or button, IsVisible checks scrolling, and the screen checks
 * are built on IsUp and IsMainScreenFree. Nothing is cached, so an answer holds only for the
 * moment of the call.
 */
#include "story/tutorial/TutorialTargets.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "foundation/ui/BasePopupSO.h"
#include "foundation/ui/UIManager.h"
#include "story/tutorial/TutorialPopup.h"
#include "ui/main/GamePlayUI.h"
#include "ui/screens/closet/ClosetInfoPanel.h"
#include "ui/screens/closet/ClosetOutfitCell.h"
#include "ui/screens/closet/ClosetPopup.h"
#include "ui/screens/closet/ClosetPreviewAction.h"
#include "ui/screens/shops/HousePopup.h"
#include "ui/screens/shops/ItemHouse.h"
#include "ui/screens/shops/ItemSkill.h"
#include "ui/screens/shops/SkillPopup.h"

#include <algorithm>
#include <span>

using engine::Object;

namespace {

// The screens over the main one that keep the hands off its buttons, as each is registered
// (app/Popups.cpp).
std::span<const PopupId> SoftHandOverlayBlockers() {
    return ZORTool::UI::BasePopupSO::HintHidingOverlayIds();
}

// The daily reward counts as up until its hide has ended, so no hint appears beneath it as it
// leaves. A popup that is not found is not up.
bool IsUp(PopupId id) {
    const BasePopup* popup = UIManager::FindPopup(id);
    return popup &&
           (popup->IsPresented() || (id == PopupId::DailyRewardPopup && popup->IsHiding()));
}

bool IsMainScreenFree() {
    const GamePlayUI* mainScreen = GamePlayUI::Find();
    return mainScreen && mainScreen->IsPresented() &&
           !mainScreen->ShouldDeferHomeTutorialForStartupRewards() &&
           std::ranges::none_of(SoftHandOverlayBlockers(), IsUp);
}

// The target may be any part of the row. The row's present type decides, since the same row can
// later show another item.
template <class Row>
bool SitsInRowOf(const Object& target, auto type) {
    const Row* row = target.GetInParents<Row>();
    return row && row->Type() == type;
}

// Only the button object itself passes, not its children or the rest of the panel.
bool IsClosetUpgradeButton(const Object& target) {
    const auto* panel = target.GetInParents<ClosetInfoPanel>();
    return panel && panel->UpgradeButtonTransform() == &target;
}

// The same button stops being valid once another outfit is selected.
bool IsFirstOutfitActionButton(const Object& target) {
    const auto* action = target.GetInParents<ClosetPreviewAction>();
    const auto* closet = target.GetInParents<ClosetPopup>();
    return action && action->ButtonTransform() == &target && closet &&
           closet->IsFirstOutfitSelected();
}

template <class Shop>
void UnlockScrolling(PopupId id) {
    if (Shop* shop = UIManager::FindPopup<Shop>(id)) {
        shop->ActiveScrollRect(true);
    }
}

} // namespace

// Steps without a case accept any target.
bool TutorialTargets::IsValidFor(TypeUpgradeTutorial step, const Object& target) {
    switch (step) {
    case TypeUpgradeTutorial::FirstBuyItem:
    case TypeUpgradeTutorial::FirstBuyUpgrade:
        return SitsInRowOf<ItemHouse>(target, TypeItemRoom::Item1);
    case TypeUpgradeTutorial::FirstBuySkill:
        return SitsInRowOf<ItemSkill>(target, TypeSkill::Talk);
    case TypeUpgradeTutorial::FirstPreviewCloset:
        return SitsInRowOf<ClosetOutfitCell>(target, TypeCloset::Closet_1);
    case TypeUpgradeTutorial::FirstBuyCloset:
        return IsClosetUpgradeButton(target);
    case TypeUpgradeTutorial::FirstEquipCloset:
        return IsFirstOutfitActionButton(target);
    default:
        return true;
    }
}

// Only the centre counts: a row half out of the viewport is visible while its middle is inside. A
// target outside any list is visible.
bool TutorialTargets::IsVisible(const Object& target) {
    const auto* list = target.GetInParents<engine::ScrollView>();
    if (!list || !list->viewport) {
        return true;
    }
    return engine::ContainsScreenPoint(list->viewport->GetTransform(),
                                       engine::ScreenBounds(target.GetTransform()).Centre());
}

// An open closet allows any step but the quest ones, while the skill and house popups allow only
// their own. Otherwise the main screen must be free.
bool TutorialTargets::IsSoftHandContextAllowed(TypeUpgradeTutorial step) {
    if (TutorialPopup::IsQuestInPopupTutorialType(step)) {
        return IsUp(PopupId::TaskPopup);
    }
    return IsUp(PopupId::ClosetPopup) ||
           (IsUp(PopupId::SkillPopup) && TutorialPopup::IsSkillSoftTutorialType(step)) ||
           (IsUp(PopupId::HousePopup) && TutorialPopup::IsHouseSoftTutorialType(step)) ||
           IsMainScreenFree();
}

// Closet and skill popups are checked by name, so they block whether or not they are among the
// overlay blockers.
bool TutorialTargets::CanActivateHomeTutorial() {
    return IsMainScreenFree() && !IsUp(PopupId::ClosetPopup) && !IsUp(PopupId::SkillPopup);
}

bool TutorialTargets::IsMainScreenAlone() {
    // Each popup's state must equal what is expected of it: up for GamePlayUI, down for the rest.
    // An open closet gives true against false and fails.
    return std::ranges::all_of(engine::EnumValues<PopupId>, [](PopupId id) {
        return id == PopupId::TutorialPopup || IsUp(id) == (id == PopupId::GamePlayUI);
    });
}

void TutorialTargets::UnlockShopScrolling() {
    UnlockScrolling<HousePopup>(PopupId::HousePopup);
    UnlockScrolling<ClosetPopup>(PopupId::ClosetPopup);
    UnlockScrolling<SkillPopup>(PopupId::SkillPopup);
}
