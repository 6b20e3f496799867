/*
 * Decides which tutorial hint or pointing hand the home screen shows, and holds them back while
 * something covers it. TryShowHomeHints tries the house, skill, quest and closet hints in turn,
 * and the chosen step lives in TutorialPopup::CurrentTypeUpgradeTutorial.
 * BeginOverlayTutorialSuppress raises a shared flag that blocks hints and hands;
 * EndOverlayTutorialSuppress lowers it and tries them again.
 * ScheduleRestoreUpgradeTutorialsAfterOverlay makes the same attempt once the screen is ready.
 * Hands are not switched directly: the code tells HintHands whether each is wanted.
 */
#include "ui/main/GamePlayUI.h"

#include "core/closet/ClosetService.h"
#include "core/game/GameController.h"
#include "data/DataManager.h"
#include "data/save/StaticVariables.h"
#include "engine/ui/Image.h"
#include "foundation/ui/UIManager.h"
#include "services/tracking/TrackingManager.h"
#include "story/quests/QuestTutorialFlow.h"
#include "story/tutorial/HintHands.h"
#include "story/tutorial/TutManager.h"
#include "story/tutorial/TutorialPopup.h"
#include "ui/main/gifts/GiftSlotView.h"
#include "ui/screens/shops/ItemHouse.h"

namespace {

constexpr float RestoreBudgetSeconds = 2.0f;
constexpr engine::Vec2 GiftHandPoint{30.0f, 56.0f};
constexpr int FirstRoomItem = 0;
constexpr int FirstSkill = static_cast<int>(TypeSkill::Talk);

// Tutorials are on, and the first session's is over.
bool CanShowHouseUpgradeTutorialNow() {
    if (!TutManager::IsTutorialEnabled()) {
        return false;
    }
    // Without a TutManager the first session's tutorial counts as over, and hints may run.
    const TutManager* tutorial = TutManager::Exists() ? TutManager::Instance() : nullptr;
    return !tutorial || (tutorial->IsTutorialInitialized() &&
                         tutorial->IsGameplayTutorialCompleted() && !tutorial->IsShowingTutorial());
}

bool CanHintsRun() {
    return CanShowHouseUpgradeTutorialNow() && !TutorialPopup::SuppressTutorialShow();
}

bool IsStepShown() {
    return TutorialPopup::CurrentTypeUpgradeTutorial != TypeUpgradeTutorial::None;
}

bool IsTutorialPopupShowing() {
    return UIManager::IsPopupShowing(PopupId::TutorialPopup);
}

// Creates it if need be.
TutorialPopup* GetOverlay() {
    return UIManager::Exists()
               ? UIManager::Instance()->GetPopup<TutorialPopup>(PopupId::TutorialPopup)
               : nullptr;
}

// The marker is the button's red dot, and the overlay is given the dot's parent to point at. With
// no marker or no overlay nothing is shown, and no funnel event is logged either.
void PointAtButton(const engine::Ref<engine::Image>& marker, TypeUpgradeTutorial step,
                   FunnelStep funnelStep) {
    if (TutorialPopup* overlay = marker ? GetOverlay() : nullptr) {
        TrackingManager::LogTutorialFunnel(funnelStep);
        overlay->ShowUpgradeTutorial(step, marker->Owner().Parent(), true);
    }
}

// Raises the flag for a save whose Talk skill already has a level. It never lowers the flag, so it
// can run before each check.
void EnsureBuySkillFlagFromProgress() {
    if (StaticVariables::GetSkillLevel(TypeSkill::Talk) > 0) {
        StaticVariables::SetIsBuySkill(true);
    }
}

// An empty price, or one that yields no amount, counts as out of reach. Having exactly the price
// is enough.
bool CanAfford(const std::string& listPrice) {
    const std::optional<engine::BigInteger> price =
        DataManager::GetDiscountedPrice(std::string_view(listPrice));
    return !listPrice.empty() && price && StaticVariables::Coin() >= *price;
}

// The level is an index: 0 asks about the first purchase of the room's first item, 1 about its
// upgrade.
bool CanAffordHouseTutorialLevel(int level) {
    const RoomItemData* item = DataManager::TryGetCurrentRoomItemData(FirstRoomItem);
    return item && !item->Levels.empty() &&
           CanAfford(DataManager::GetCurrentRoomLevelData(FirstRoomItem, level).Price);
}

// The player should collect a waiting donation before being sent to the shop.
bool ShouldBlockHouseTutorialForUnclaimedDonate() {
    return StaticVariables::CoinDonate() >= 1;
}

// First to buy the sofa, and after the first skill to upgrade it.
bool IsHouseHintDue() {
    if (StaticVariables::IsUpgradeTutorial2()) {
        return false;
    }
    // The waiting donation matters only for the first hint. With neither flag set and a donation
    // of 1, the hint is held back even if level 0 is affordable; once IsUpgradeTutorial1 is set,
    // only the skill and the price of level 1 count.
    if (StaticVariables::IsUpgradeTutorial1()) {
        return StaticVariables::IsBuySkill() && CanAffordHouseTutorialLevel(1);
    }
    return CanAffordHouseTutorialLevel(0) && !ShouldBlockHouseTutorialForUnclaimedDonate();
}

bool CanAffordFirstSkillPurchase() {
    if (StaticVariables::IsBuySkill() || StaticVariables::GetSkillLevel(TypeSkill::Talk) != 0 ||
        !DataManager::CanBuySkill(FirstSkill)) {
        return false;
    }
    const SkillLevelData* level = DataManager::TryGetSkillLevelData(FirstSkill, 0);
    return level && CanAfford(level->Price);
}

bool CanAffordFirstClosetPurchase() {
    if (!ClosetService::IsFirstPurchase()) {
        return false;
    }
    const auto quote = ClosetService::GetUpgradeQuote();
    return quote.IsValid && StaticVariables::Coin() >= quote.Price;
}

void SetFirstTutorialHidden(bool isHidden) {
    if (TutManager::Exists()) {
        TutManager::Instance()->SetOverlayVisualSuppressed(isHidden);
    }
}

void PlaceHandOn(engine::Object& hand, engine::Object& slot) {
    if (hand.Parent() != &slot) {
        hand.SetParent(slot);
    }
    // Everything is set again because the hand is a copy of the one for the next house and arrives
    // with that one's angle and place.
    engine::Transform& transform = hand.GetTransform();
    transform.SetAnchor({0.5f, 0.5f});
    transform.SetPivot({0.0f, 1.0f});
    transform.SetRotation(0.0f);
    transform.SetScale(1.0f);
    // On the top of the gift, clear of what its picture writes at its foot.
    transform.SetPosition(GiftHandPoint);
    hand.SetAsLastSibling();
}

} // namespace

void GamePlayUI::TryShowHouseUpgradeTutorial() {
    if (!TutManager::IsTutorialEnabled()) {
        return;
    }
    // Both calls bring the saved flags up to date with real progress. They must come before
    // IsHouseHintDue, which reads those flags.
    EnsureBuySkillFlagFromProgress();
    ItemHouse::TryCompleteUpgradeTutorial2FromProgress();
    if (IsHouseHintDue() && CanHintsRun() && IsPresentedAndReady() && !IsStepShown() &&
        !IsHomeTutorialBlockedByHype() && TutorialPopup::CanActivateHomeTutorial()) {
        PointAtButton(dotRedHouse, TypeUpgradeTutorial::FirstClickUpgrade,
                      FunnelStep::UpgradeHandPopup);
        RefreshTicketShopVisibility();
    }
}

void GamePlayUI::TryShowSkillBuyTutorial() {
    if (!TutManager::IsTutorialEnabled()) {
        return;
    }
    EnsureBuySkillFlagFromProgress();
    // The skill hint waits for the first house step to be completed, so the two purchases are
    // taught in that order.
    if (StaticVariables::IsUpgradeTutorial1() && CanAffordFirstSkillPurchase() &&
        CanStartShopHint() && TutorialPopup::CanActivateHomeTutorial()) {
        PointAtButton(dotRedSkill, TypeUpgradeTutorial::FirstClickSkill,
                      FunnelStep::SkillHandButton);
    }
}

void GamePlayUI::TryShowQuestTutorials() {
    if (!IsPresentedAndReady() || !CanHintsRun() || IsHomeTutorialBlockedByHype()) {
        return;
    }
    // A quest that is ready to claim takes over from the hint that only introduces them.
    const bool isClaimStep =
        TutorialPopup::CurrentTypeUpgradeTutorial == TypeUpgradeTutorial::FirstClickQuest &&
        QuestTutorialFlow::IsClaimTutorialAvailable();
    // Both are checked because they can differ: HideHintOverlay hides the popup while its step
    // stays the current one.
    const bool isOverlayFree = !IsStepShown() && !IsTutorialPopupShowing();
    if ((isOverlayFree || isClaimStep) && TutorialPopup::CanActivateHomeTutorial()) {
        QuestTutorialFlow::TryShowHomeStep(TaskButtonTransform());
    }
}

void GamePlayUI::TryShowClosetBuyTutorial() {
    // Last in the chain and with the most conditions: an AFK reward on its way or an unfinished
    // quest introduction puts the closet hint off to a later attempt.
    if (!StaticVariables::IsBuyCloset() && StaticVariables::FirstAutoClick() &&
        CanStartShopHint() && !IsAfkRewardComing() && QuestTutorialFlow::IsIntroDoneOrSkipped() &&
        CanAffordFirstClosetPurchase()) {
        PointAtButton(dotRedCloset, TypeUpgradeTutorial::FirstClickCloset,
                      FunnelStep::OutfitHandButton);
    }
}

void GamePlayUI::TryShowFreeGiftHand() {
    // Made on the first call that finds the hand for the next house, and reused from then on.
    if (!handGift && handNewHouse) {
        handGift = handNewHouse->Parent()->AddCopyOf(*handNewHouse);
        handGift->SetName("HandGift");
    }
    if (!handGift) {
        return;
    }
    const bool isShown =
        StaticVariables::FreeGiftPopupClaimed() && !StaticVariables::FreeGiftHandDismissed() &&
        StaticVariables::Ticket() > 0 && !TutorialPopup::SuppressTutorialShow() && HasGiftInSlot(0);
    // The first slot can be used here because isShown includes HasGiftInSlot(0).
    if (isShown) {
        PlaceHandOn(*handGift, giftSlots.front()->Owner());
    }
    // Also reported when false, which is how a hand already on show gets withdrawn, for instance
    // after the last ticket is spent.
    HintHands::Want(*handGift, isShown, HintHands::Role::Optional);
}

void GamePlayUI::DismissFreeGiftHand() {
    // Before the gift popup has been claimed a dismissal is ignored, so it can't use up a hand
    // that the player has not yet been shown.
    if (!StaticVariables::FreeGiftPopupClaimed() || StaticVariables::FreeGiftHandDismissed()) {
        return;
    }
    StaticVariables::SetFreeGiftHandDismissed(true);
    if (handGift) {
        HintHands::Want(*handGift, false, HintHands::Role::Optional);
    }
}

void GamePlayUI::BeginOverlayTutorialSuppress() {
    // The flag goes up first: the refresh at the end reads it, and would otherwise ask for the
    // hands again.
    TutorialPopup::SetSuppressTutorialShow(true);
    DismissHint();
    if (GameController::Exists()) {
        GameController::Instance()->StopTouchSuggest();
    }
    SetFirstTutorialHidden(true);
    RefreshOverlayBlockedHintHands();
}

void GamePlayUI::EndOverlayTutorialSuppress() {
    // The flag must come down before the refresh and the restore, as both find the hands and hints
    // blocked while it is up.
    TutorialPopup::SetSuppressTutorialShow(false);
    SetFirstTutorialHidden(false);
    if (GameController::Exists()) {
        GameController::Instance()->StartTouchSuggestCountdown();
    }
    RefreshOverlayBlockedHintHands();
    TryRestoreUpgradeTutorialsAfterOverlay();
}

void GamePlayUI::TryRestoreUpgradeTutorialsAfterOverlay() {
    TryScheduleRankUpPopup();
    TryShowHomeHints();
}

void GamePlayUI::ScheduleRestoreUpgradeTutorialsAfterOverlay() {
    // A screen that is not live makes its attempt at once instead of starting a task.
    if (!IsLive()) {
        TryRestoreUpgradeTutorialsAfterOverlay();
        return;
    }
    // Drops a wait still under way, so that several popups closing in a row lead to one restore.
    _hintRestore.Stop();
    _hintRestore = StartTask(RestoreHintsWhenReady());
}

// Each gives way to a step that is already shown, so the first that is due wins.
void GamePlayUI::TryShowHomeHints() {
    TryShowHouseUpgradeTutorial();
    TryShowSkillBuyTutorial();
    TryShowQuestTutorials();
    TryShowClosetBuyTutorial();
}

void GamePlayUI::RefreshNewHouseHand() {
    if (handNewHouse) {
        const bool isWanted = !StaticVariables::FirstNewHouse() &&
                              !TutorialPopup::SuppressTutorialShow() &&
                              DataManager::CanBuyNextRoom();
        HintHands::Want(*handNewHouse, isWanted, HintHands::Role::Optional);
    }
}

void GamePlayUI::RefreshOverlayBlockedHintHands() {
    RefreshNewHouseHand();
    TryShowFreeGiftHand();
    // Others that show a hand look again on this.
    EventDispatcher::Instance().Dispatch(EventName::OnCompleteStepTutorial);
}

// Waits for the screen for up to two seconds of real time, so a changed time scale does not
// stretch the limit. When the time runs out it goes on all the same; the hints test for themselves
// whether the screen is ready, and simply don't appear if it isn't.
engine::Task GamePlayUI::RestoreHintsWhenReady() {
    float budget = RestoreBudgetSeconds;
    while (!IsPresentedAndReady() && budget > 0.0f) {
        budget -= engine::Time::RealDelta();
        co_await engine::NextFrame();
    }
    co_await engine::NextFrame();
    // The screen that closed has gone by now, and the hands that waited for it may come back.
    RefreshOverlayBlockedHintHands();
    TryRestoreUpgradeTutorialsAfterOverlay();
}

void GamePlayUI::OnLateFrame() {
    HintHands::Step();
}

// The common gate of the skill and closet hints; what each purchase needs is checked by its own
// method.
bool GamePlayUI::CanStartShopHint() const {
    return IsShowing() && _isReady && !IsHomeTutorialBlockedByHype() && CanHintsRun() &&
           !IsStepShown() && !IsTutorialPopupShowing();
}

void GamePlayUI::DismissHint() {
    // An existing popup is told to clear the step, so that what it shows changes too. Without one
    // the static field is cleared directly, rather than creating an overlay through GetOverlay
    // just to empty it.
    if (auto* overlay = UIManager::FindPopup<TutorialPopup>(PopupId::TutorialPopup)) {
        overlay->ShowUpgradeTutorial(TypeUpgradeTutorial::None, nullptr, false);
    } else {
        TutorialPopup::CurrentTypeUpgradeTutorial = TypeUpgradeTutorial::None;
    }
}

void GamePlayUI::DismissHomeTutorialForHype() {
    // Steps that don't point at a home button are left current.
    if (TutorialPopup::IsHomeButtonTutorialType(TutorialPopup::CurrentTypeUpgradeTutorial)) {
        DismissHint();
    }
}
