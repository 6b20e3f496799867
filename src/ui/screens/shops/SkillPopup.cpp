/*
 * Supplies the skill shop's rows, prices and max switch to UpgradeShop, and ties the shop's
 * opening and closing to the tutorial. The base asks it for row counts, rows and what can be
 * afforded; the answers come from the skill table and the save. A row's index is its index in that
 * table.
 */
#include "ui/screens/shops/SkillPopup.h"

#include "data/DataManager.h"
#include "data/save/StaticVariables.h"
#include "engine/time/WallClock.h"
#include "engine/ui/RecyclingView.h"
#include "services/tracking/TrackingManager.h"
#include "story/tutorial/TutManager.h"
#include "story/tutorial/TutorialPopup.h"
#include "ui/main/FrameView.h"
#include "ui/main/GamePlayUI.h"
#include "ui/screens/shops/ItemSkill.h"
#include "ui/screens/shops/ShopHints.h"

void SkillPopup::OnShowCompleted() {
    BasePopup::OnShowCompleted();
    if (TutManager::IsTutorialEnabled() && ShopHints::IsSkillStepCurrent()) {
        TrackingManager::LogTutorialFunnel(FunnelStep::SkillShowPopup);
    }
    frameView->Init();
    // The base has already loaded the rows when the sheet began to come in; this brings them and
    // the scroll position up to date once it is in place.
    ReloadRows();
}

void SkillPopup::OnHideCompleted() {
    // Comes before the main screen returns and is asked to restore its upgrade tutorials, so an
    // unfinished skill step is closed by then.
    DismissIncompleteSkillTutorialIfNeeded();
    if (TutManager::IsTutorialEnabled() && StaticVariables::IsBuySkill()) {
        TrackingManager::LogTutorialFunnel(FunnelStep::SkillHidePopup);
    }
    ReturnToMainScreen();
    if (GamePlayUI* mainScreen = GamePlayUI::Find()) {
        mainScreen->ScheduleRestoreUpgradeTutorialsAfterOverlay();
    }
    BasePopup::OnHideCompleted();
}

int SkillPopup::RowCount() const {
    return static_cast<int>(DataManager::GetAllSkillData().size());
}

engine::Object& SkillPopup::TakeRow(engine::RecyclingView& view, int index) {
    engine::Object& row = view.TakeItem(RowTemplate);
    row.Get<ItemSkill>()->Init(DataManager::GetAllSkillData()[index]);
    return row;
}

bool SkillPopup::CanAffordRow(int index) const {
    return CanAffordSkillItem(DataManager::GetAllSkillData()[index]);
}

bool SkillPopup::IsHintActive() const {
    return ShopHints::IsSkillStepCurrent();
}

bool SkillPopup::IsMaxUpgradeOn() const {
    return StaticVariables::IsSkillMaxUpgrade();
}

void SkillPopup::SetMaxUpgrade(bool isMaxUpgrade) {
    StaticVariables::SetIsSkillMaxUpgrade(isMaxUpgrade);
}

bool SkillPopup::CanAffordSkillItem(const SkillItemData& item) {
    const auto type = static_cast<TypeSkill>(item.Index);
    const int level = StaticVariables::GetSkillLevel(type);
    // The number of levels owned is also the index of the next one: with 3 owned, Levels[3] is on
    // offer. The bounds test must stay first, as the last test reads that entry. A level whose
    // timer still runs counts as not affordable.
    return level < std::ssize(item.Levels) && DataManager::CanBuySkill(item.Index) &&
           StaticVariables::GetTimeSkillUpgrade(type) <= engine::WallClock::Now() &&
           ShopOffer().With(item.Levels[level]).IsCoveredBy(StaticVariables::Coin());
}

void SkillPopup::DismissIncompleteSkillTutorialIfNeeded() {
    // Does something only while the skill step is current and no skill has been bought; a finished
    // step is left alone.
    if (StaticVariables::IsUpgradeTutorial1() && !StaticVariables::IsBuySkill() &&
        ShopHints::IsSkillStepCurrent()) {
        TutorialPopup::DismissCurrentStep();
    }
}
