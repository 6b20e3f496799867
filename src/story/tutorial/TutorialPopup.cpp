/*
 * Runs one hint at a time: ShowUpgradeTutorial ends, updates or begins a step, and the static
 * CurrentTypeUpgradeTutorial says which one is current. BeginStep sets up input, texts, hole and
 * hand, shows the overlay, and then starts a task that places the hole over the target. The quest
 * introduction waits for that task and adds a text and a catcher for taps. Ending a step clears
 * its type before hiding, while Hide on its own leaves the type in place.
 */
#include "story/tutorial/TutorialPopup.h"

#include "engine/log/Log.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/values/Format.h"
#include "foundation/localization/GameLocalization.h"
#include "foundation/localization/LocalizationKeys.h"
#include "foundation/ui/UIManager.h"
#include "foundation/ui/animation/MenuAnimationControl.h"
#include "story/quests/QuestTutorialFlow.h"
#include "story/tutorial/TutManager.h"
#include "story/tutorial/TutorialTapCatcher.h"
#include "story/tutorial/TutorialTargets.h"

#include <algorithm>

using engine::Object;
using engine::Ref;
using enum TypeUpgradeTutorial;

namespace {

constexpr float QuestIntroTextHeight = 180.0f;

// The list that a target is clipped to, if any.
const engine::Object* ClippingList(const engine::Object* target) {
    for (const engine::Object* above = target ? target->Parent() : nullptr; above;
         above = above->Parent()) {
        if (above->Get<engine::RectMask>()) {
            return above;
        }
    }
    return nullptr;
}

void SetShown(const Ref<engine::Text>& text, bool isShown) {
    if (text) {
        text->Owner().SetActive(isShown);
    }
}

} // namespace

bool TutorialPopup::IsQuestTutorialType(TypeUpgradeTutorial type) {
    return type == FirstClickQuest || type == FirstClickQuestClaim ||
           IsQuestInPopupTutorialType(type);
}

// The two quest buttons belong both to this group and to the quest group. PlaceHand relies on that
// to give them an angle of their own.
bool TutorialPopup::IsHomeButtonTutorialType(TypeUpgradeTutorial type) {
    return type == FirstClickUpgrade || type == FirstClickCloset || type == FirstClickSkill ||
           type == FirstClickQuest || type == FirstClickQuestClaim;
}

bool TutorialPopup::IsQuestInPopupTutorialType(TypeUpgradeTutorial type) {
    return type == QuestIntroItem || type == QuestIntroClose || type == FirstQuestCollect;
}

bool TutorialPopup::IsClosetSoftTutorialType(TypeUpgradeTutorial type) {
    return type == FirstBuyCloset || type == FirstClickCloset || type == FirstPreviewCloset ||
           type == FirstEquipCloset;
}

bool TutorialPopup::IsSkillSoftTutorialType(TypeUpgradeTutorial type) {
    return type == FirstClickSkill || type == FirstBuySkill;
}

bool TutorialPopup::IsHouseSoftTutorialType(TypeUpgradeTutorial type) {
    return type == FirstClickUpgrade || type == FirstBuyItem || type == FirstBuyUpgrade;
}

TutorialPopup* TutorialPopup::Find() {
    return UIManager::FindPopup<TutorialPopup>(PopupId::TutorialPopup);
}

TutorialPopup* TutorialPopup::FindOrCreate() {
    UIManager* popups = UIManager::Instance();
    return popups ? popups->GetPopup<TutorialPopup>(PopupId::TutorialPopup) : nullptr;
}

void TutorialPopup::DismissCurrentStep() {
    if (TutorialPopup* overlay = Find()) {
        overlay->ShowUpgradeTutorial(None, nullptr, false);
    } else {
        // Without an overlay there is nothing to hide, but the static type may still name a step.
        CurrentTypeUpgradeTutorial = None;
    }
}

bool TutorialPopup::CanActivateHomeTutorial() {
    return TutorialTargets::CanActivateHomeTutorial();
}

bool TutorialPopup::IsSoftTutorialActive() const {
    return _isSoftTutorial && CurrentTypeUpgradeTutorial != None;
}

void TutorialPopup::ShowUpgradeTutorial(TypeUpgradeTutorial type, Ref<Object> holeTarget,
                                        bool isSoft) {
    engine::Log::Info(
        engine::Format("ShowUpgradeTutorial type={0} soft={1} current={2} suppress={3}", type,
                       isSoft, CurrentTypeUpgradeTutorial, SuppressTutorialShow()));
    // Tested before the suppression, so a step can be ended while new ones are held back.
    if (type == None || !TutManager::IsTutorialEnabled()) {
        EndStep();
        return;
    }
    if (SuppressTutorialShow()) {
        return;
    }
    // A repeated call for the step on screen does not place the hole again, and the target passed
    // with it is not used.
    if (type == CurrentTypeUpgradeTutorial && IsShowing()) {
        UpdateStep(isSoft);
        return;
    }
    CurrentTypeUpgradeTutorial = type;
    _isSoftTutorial = isSoft;
    BeginStep(holeTarget);
}

void TutorialPopup::UpdateStep(bool isSoft) {
    // A soft step can turn hard here but never the other way round, and quest steps keep the mode
    // they began with.
    const bool turnsHard = !isSoft && !IsQuestTutorialType(CurrentTypeUpgradeTutorial);
    if (turnsHard) {
        _isSoftTutorial = false;
    }
    if (turnsHard || IsQuestInPopupTutorialType(CurrentTypeUpgradeTutorial)) {
        EnsureShownOnTop();
    }
    RefreshSoftHandVisibility();
}

void TutorialPopup::BeginStep(const Ref<Object>& target) {
    const TypeUpgradeTutorial step = CurrentTypeUpgradeTutorial;
    SetInteractionMode();
    SetShown(textBuyItem, !_isSoftTutorial && step == FirstBuyItem);
    SetShown(textUpgradeItem, !_isSoftTutorial && step == FirstBuyUpgrade);
    SetQuestIntroShown(false);
    hole->SetActive(true);
    hole->GetTransform().SetSize(sizeHole1);
    // The hand is a child of the hole, so this angle adds to the one that PlaceHand gives it.
    hole->GetTransform().SetRotation(IsHomeButtonTutorialType(step) ? homeButtonHoleAngleZ : 0.0f);
    PlaceHand();
    Show(true, 0.0f);
    EnsureShownOnTop();

    // A placement left from the step before would go on moving the hole to its old target.
    _placement.Stop();
    _placement = StartTask(step == QuestIntroItem ? RunQuestIntro(target) : PlaceHole(target));
    RefreshSoftHandVisibility();
}

void TutorialPopup::EndStep() {
    CurrentTypeUpgradeTutorial = None;
    _isSoftTutorial = false;
    SetShown(textBuyItem, false);
    SetShown(textUpgradeItem, false);
    SetQuestIntroShown(false);
    Hide();
}

void TutorialPopup::Hide(bool /*isDoAnimation*/, float /*delay*/) {
    // Letting go of the target and stopping the placement come first, so that neither brings back
    // the hole being hidden.
    Unbind();
    _placement.Stop();
    SetTakesInput(false);
    HideHoleAndHand();
    TutorialTargets::UnlockShopScrolling();
    // An overlay that is not presented skips the base class, but is still switched off below.
    if (IsPresented()) {
        BasePopup::Hide(false, 0.0f);
    }
    Deactivate();
}

void TutorialPopup::OnHideCompleted() {
    BasePopup::OnHideCompleted();
    Deactivate();
}

// Can run twice in one hide, from Hide and from OnHideCompleted; the second run changes nothing
// more.
void TutorialPopup::Deactivate() {
    if (const auto* animation = ThisMenuAnimationControl()) {
        for (const auto& item : animation->menuItems) {
            item->Owner().SetActive(false);
        }
    }
    Owner().SetActive(false);
}

void TutorialPopup::EnsureShownOnTop() {
    Owner().SetActive(true);
    Owner().SetAsLastSibling();
}

void TutorialPopup::SetTakesInput(bool takesInput) {
    if (!tutorialCanvasGroup) {
        tutorialCanvasGroup = Owner().GetOrAdd<engine::CanvasGroup>();
    }
    tutorialCanvasGroup->SetInteractable(takesInput);
    tutorialCanvasGroup->SetTakesHits(takesInput);
}

void TutorialPopup::SetInteractionMode() {
    // A soft step takes no input and has its background turned off below, so the screen under it
    // stays bright and usable.
    SetTakesInput(!_isSoftTutorial);
    if (const Object* background = Owner().Find("Background"); background && !backgroundGraphic) {
        backgroundGraphic = background->Get<engine::Graphic>();
    }
    if (backgroundGraphic) {
        backgroundGraphic->SetEnabled(!_isSoftTutorial);
    }
}

void TutorialPopup::PlaceHand() {
    engine::Transform& transform = hand->GetTransform();
    // Read once, before any step has moved the hand. Read later, it would be the place where the
    // last step left it.
    if (!_defaultHandPosition) {
        _defaultHandPosition = transform.Position();
    }
    // A buy button's placement sets angle, scale and position together, so the defaults below do
    // not apply to it.
    if (const HandPlacement* placement = BuyButtonHand()) {
        transform.SetRotation(placement->angleZ);
        transform.SetScale(placement->scale);
        transform.SetPosition(placement->offset);
        return;
    }
    // The same hand serves each step, so what the last one set has to be undone first.
    transform.SetRotation(0.0f);
    transform.SetScale(1.0f);
    if (IsHomeButtonTutorialType(CurrentTypeUpgradeTutorial)) {
        // With the hole at 110 degrees, a quest button's hand at -48 ends up at 62 degrees, and a
        // menu button's at -30 ends up at 80.
        transform.SetRotation(IsQuestTutorialType(CurrentTypeUpgradeTutorial)
                                  ? questButtonHandAngleZ
                                  : menuButtonHandAngleZ);
        transform.SetScale(homeButtonHandScale);
    }
    switch (CurrentTypeUpgradeTutorial) {
    case FirstPreviewCloset:
    case FirstEquipCloset:
        transform.SetPosition({});
        break;
    case FirstClickUpgrade:
    case FirstClickCloset:
    case FirstClickSkill:
        transform.SetPosition(menuButtonHandOffset);
        break;
    case FirstClickQuest:
    case FirstClickQuestClaim:
        transform.SetPosition(questCompleteHandOffset);
        break;
    default:
        transform.SetPosition(*_defaultHandPosition);
        break;
    }
}

const Quillon::UI::HandPlacement* TutorialPopup::BuyButtonHand() const {
    switch (CurrentTypeUpgradeTutorial) {
    case FirstBuyItem:
    case FirstBuyUpgrade:
    case FirstBuySkill:
        return &shopRowHand;
    case FirstBuyCloset:
        return &closetBuyHand;
    case FirstQuestCollect:
        return &questCollectHand;
    default:
        return nullptr;
    }
}

engine::Task TutorialPopup::RunQuestIntro(Ref<Object> target) {
    // The text is placed by the hole's position and size, so the hole has to be in place first.
    co_await PlaceHole(target);
    // Another step may have begun, or this one ended, during the wait.
    if (CurrentTypeUpgradeTutorial != QuestIntroItem) {
        co_return;
    }
    EnsureQuestIntroVisuals();
    GameLocalization::SetTextWithFallback(
        textQuestIntro, LocalizationKeys::Gameplay::TutorialCompleteQuests, QuestIntroFallbackText);
    // If the text appears at 10.0 seconds with a delay of 0.4, taps before 10.4 are ignored. A tap
    // meant for the screen before does not skip the introduction.
    _questIntroTapEnableTime = engine::Time::Real() + questIntroTapDelay;
    SetQuestIntroShown(true);
    PlaceQuestIntroText();
}

void TutorialPopup::EnsureQuestIntroVisuals() {
    if (!textQuestIntro) {
        // Copying the text for buying gives the new one its look and its parent. Both objects are
        // made once and reused by later introductions.
        Object& copy = textBuyItem->Owner().Parent()->AddCopyOf(textBuyItem->Owner());
        copy.SetName("TextTutorialQuestIntro");
        copy.GetTransform().SetHeight(QuestIntroTextHeight);
        textQuestIntro = copy.Get<engine::Text>();
    }
    if (!_questTapCatcher) {
        _questTapCatcher = Owner().AddChild("QuestTapCatcher");
        // The catcher covers the whole overlay, so a tap anywhere on it continues.
        _questTapCatcher->GetTransform().Stretch();
        _questTapCatcher->Add<engine::HitArea>();
        _questTapCatcher->Add<TutorialTapCatcher>().Tapped.Add(
            {this, &TutorialPopup::OnQuestIntroTapped});
    }
}

void TutorialPopup::SetQuestIntroShown(bool isShown) {
    SetShown(textQuestIntro, isShown);
    if (_questTapCatcher) {
        _questTapCatcher->SetActive(isShown);
    }
}

// On the side of the hole that has more room.
void TutorialPopup::PlaceQuestIntroText() {
    engine::Transform& text = textQuestIntro->GetTransform();
    const engine::Transform& parent = textQuestIntro->Owner().Parent()->GetTransform();
    const engine::Vec2 middle = parent.LocalRect().Centre();
    const float holeY = parent.ToLocal(hole->GetTransform().WorldBounds().Centre()).y;
    // Half of each height plus the gap: a hole 160 high and a text 180 high with a gap of 40 put
    // the centres 210 apart. The hole is not turned in this step, so its height is upright.
    const float distance = questIntroTextGap + (hole->GetTransform().Size().y + text.Size().y) / 2;
    float y = holeY > middle.y ? holeY - distance : holeY + distance;
    // The rows after the one in the hole are not to be read through it: below the hole, the text
    // goes under the whole list.
    if (const engine::Object* list = ClippingList(_holeFollowTarget.Get());
        list && holeY > middle.y) {
        const float listFoot = parent.ToLocal(list->GetTransform().WorldBounds().min).y;
        // With the middle at 0 and the hole at 300, the text would stand at 90. A list whose foot
        // is at -350 pushes it down to -350 - 40 - 90 = -480.
        y = std::min(y, listFoot - questIntroTextGap - text.Size().y / 2);
    }
    text.SetLocalPosition({middle.x, y});
}

void TutorialPopup::OnQuestIntroTapped() {
    // The step is checked as well as the time, so a tap that arrives after the introduction has
    // ended does not continue it again.
    if (CurrentTypeUpgradeTutorial == QuestIntroItem &&
        engine::Time::Real() >= _questIntroTapEnableTime) {
        QuestTutorialFlow::OnIntroTapContinue();
    }
}
