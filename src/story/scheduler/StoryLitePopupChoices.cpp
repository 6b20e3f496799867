/*
 * Runs the end of a sub-story: three answers slide in, one is picked, its branch plays, and the
 * claim button closes the popup. The slide passes through Pending, Playing and Done, and presses
 * count only in Done; a busy curtain holds it in Pending. The claim button has a similar gate, as
 * it fades in before it can be pressed. Both can be reset at any point, which kills the tween and
 * restores the resting look.
 */
#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/values/Random.h"
#include "foundation/tools/NumberShortFormatter.h"
#include "story/scheduler/StoryLitePopup.h"
#include "story/scheduler/StoryManager.h"

using engine::Decimal;

namespace {

constexpr int RewardDecimals = 1;

} // namespace

void StoryLitePopup::BindChoiceButtons() {
    // Binding happens once: a second pass would add another click handler and might take a shifted
    // position for the home.
    if (!_choiceSlots.empty()) {
        return;
    }
    for (int index = 0; index < ChoiceCount; ++index) {
        // Slots of missing buttons are left out, so a slot's place in the list may differ from its
        // index; use the index to reach the choice.
        if (!choiceButtons[index]) {
            continue;
        }
        engine::Object& object = choiceButtons[index]->Owner();
        _choiceSlots.push_back({
            .index = index,
            .object = object,
            .text = object.GetInChildren<engine::Text>(engine::Search::IncludeInactive),
            .group = object.GetOrAdd<engine::CanvasGroup>(),
            .home = object.GetTransform().Position(),
        });
        choiceButtons[index]->onClick.Add({this, [this, index] { SelectChoice(index); }});
    }
}

void StoryLitePopup::SetChoiceMode(bool isOn) {
    SetActive(bodyText, !isOn);
    for (const ChoiceSlot& slot : _choiceSlots) {
        SetActive(slot.object, isOn);
    }
    if (isOn) {
        ResetClaimButton();
        SetActive(buttonNext, false);
    } else {
        // This also runs for each ordinary line, so the next choice starts with a fresh slide.
        ResetChoiceIntro();
        SetActive(choiceHand, false);
    }
}

void StoryLitePopup::ShowChoices() {
    // The slots index the choices directly, so any other count is turned away before anything
    // changes.
    if (!_chapter || _chapter->Choices.size() != ChoiceCount) {
        return;
    }
    StopTypewriter();
    _showingChoices = true;
    SetChoiceMode(true);
    // The first answer's label also decides the speaker and portraits for the whole choice.
    const std::optional<StoryLineRuntime>& firstLabel = _chapter->Choices.front().Label;
    ApplySpeaker(firstLabel ? &*firstLabel : nullptr);
    for (const ChoiceSlot& slot : _choiceSlots) {
        const std::optional<StoryLineRuntime>& label = _chapter->Choices[slot.index].Label;
        if (slot.text) {
            slot.text->SetText(label ? label->Text : "");
        }
    }
    // Showing the choices again, for instance in another language, only replaces the labels; a
    // slide that is waiting, running or done is left alone.
    if (_choiceIntroState == ChoiceIntroState::None) {
        PrepareChoiceIntro();
    }
    SetButtonsInteractable(!IsCurtainBusy());
    TryStartChoiceIntro();
}

void StoryLitePopup::PrepareChoiceIntro() {
    _choiceIntroState = ChoiceIntroState::Pending;
    for (const ChoiceSlot& slot : _choiceSlots) {
        // Each answer waits to the left of its home, invisible and deaf to presses, until the
        // slide starts.
        slot.object->GetTransform().SetPosition(slot.home -
                                                engine::Vec2{choiceSlideDistance, 0.0f});
        slot.group->SetAlpha(0.0f);
        slot.group->SetTakesHits(false);
    }
}

void StoryLitePopup::TryStartChoiceIntro() {
    // Safe to call repeatedly: only a pending slide starts, and a busy curtain leaves it pending
    // for a later call.
    if (_choiceIntroState != ChoiceIntroState::Pending || IsCurtainBusy()) {
        return;
    }
    _choiceIntroState = ChoiceIntroState::Playing;
    const engine::Sequence slides(*this);
    for (const ChoiceSlot& slot : _choiceSlots) {
        // With the defaults the answers start at 0, 0.2 and 0.4 s and take 0.3 s each, so the
        // slide ends at 0.7 s. A missing button leaves its gap in time.
        const float start = static_cast<float>(slot.index) * choiceSlideStagger;
        slides.Insert(
            start,
            TweenX(*slot.object, slot.home.x, choiceSlideDuration).Eased(engine::Ease::OutCubic));
        slides.Insert(start, TweenAlpha(*slot.group, 1.0f, choiceSlideDuration));
    }
    _choiceIntroSequence = slides.InRealTime().Then({this, &StoryLitePopup::OnChoiceIntroDone});
}

void StoryLitePopup::OnChoiceIntroDone() {
    _choiceIntroState = ChoiceIntroState::Done;
    // Presses are accepted for all answers together, once the last one is in place.
    for (const ChoiceSlot& slot : _choiceSlots) {
        slot.group->SetTakesHits(true);
    }
    RefreshChoiceHand();
}

void StoryLitePopup::ResetChoiceIntro() {
    // The tween goes first, so that it cannot move the answers again after they have been put
    // back.
    _choiceIntroSequence.Kill();
    _choiceIntroState = ChoiceIntroState::None;
    for (const ChoiceSlot& slot : _choiceSlots) {
        if (slot.group) {
            slot.object->GetTransform().SetPosition(slot.home);
            slot.group->SetAlpha(1.0f);
            slot.group->SetTakesHits(true);
        }
    }
}

bool StoryLitePopup::AreChoicesOpen() const {
    return _showingChoices && _choiceIntroState == ChoiceIntroState::Done && !IsCurtainBusy() &&
           !_hiding && !_closedNotified;
}

void StoryLitePopup::RefreshChoiceHand() {
    if (!choiceHand) {
        return;
    }
    // The chapter's id is read only once the choices are known to be open.
    if (!AreChoicesOpen() ||
        !engine::EqualsIgnoreCase(_chapter->Id, FirstChoiceTutorialChapterId)) {
        choiceHand->SetActive(false);
        return;
    }
    // The answer is drawn once and kept, so the hand does not jump about on each refresh.
    if (_choiceHandIndex == NoChoice) {
        _choiceHandIndex = engine::Random::Range(0, ChoiceCount);
    }
    const engine::Button* button = choiceButtons[_choiceHandIndex].Get();
    const bool canPoint = button && button->Owner().IsActiveInTree() && button->IsInteractable();
    if (canPoint) {
        // The button and the hand may have different parents, so the centre goes through world
        // space into that of the hand's parent.
        const engine::Vec2 centre = button->GetTransform().WorldBounds().Centre();
        const engine::Transform& space = choiceHand->Parent()->GetTransform();
        choiceHand->GetTransform().SetLocalPosition(space.ToLocal(centre) + choiceHandOffset);
        choiceHand->SetAsLastSibling();
    }
    choiceHand->SetActive(canPoint);
}

void StoryLitePopup::SelectChoice(int index) {
    if (!AreChoicesOpen()) {
        return;
    }
    _showingChoices = false;
    // From here on the active lines are the branch's, so the index has to start again before the
    // view is refreshed.
    _selectedChoiceIndex = index;
    _lineIndex = 0;
    SetChoiceMode(false);
    RefreshView(true);
}

bool StoryLitePopup::IsOnClaimLine() const {
    // Without the button or its group there is no claim line, and a tap on the branch's last line
    // closes the popup instead.
    return buttonClaim && claimGroup && IsInBranch() && IsOnLastLine();
}

void StoryLitePopup::TryShowClaimButton() {
    // Several paths lead here for the same line; the flag keeps the fade from starting over.
    if (_claimShown || !IsOnClaimLine()) {
        return;
    }
    _claimShown = true;
    _claimReady = false;
    SetActive(buttonNext, false);
    if (claimRewardText) {
        claimRewardText->SetText(FormatClaimReward());
    }
    SetActive(buttonClaim, true);
    claimGroup->SetAlpha(0.0f);
    claimGroup->SetTakesHits(false);
    _claimFadeTween = TweenAlpha(*claimGroup, 1.0f, claimFadeDuration)
                          .InRealTime()
                          .Then({this, &StoryLitePopup::OnClaimFadedIn});
}

void StoryLitePopup::OnClaimFadedIn() {
    // Until the fade has ended, a press on the button does nothing.
    _claimReady = true;
    claimGroup->SetTakesHits(true);
}

void StoryLitePopup::ResetClaimButton() {
    _claimFadeTween.Kill();
    _claimShown = false;
    _claimReady = false;
    SetActive(buttonClaim, false);
    if (claimGroup) {
        claimGroup->SetAlpha(1.0f);
        claimGroup->SetTakesHits(true);
    }
}

std::string StoryLitePopup::FormatClaimReward() const {
    // Needs a chosen branch; the only caller has checked that through IsOnClaimLine.
    const engine::BigInteger reward =
        StoryManager::ResolveChoiceReward(_chapter->Choices.at(_selectedChoiceIndex));
    // A reward beyond the range of Decimal is formatted as a big integer, since it could not be
    // converted.
    if (reward > Decimal::Max().ToBigInteger()) {
        return NumberShortFormatter::Format(reward, RewardDecimals);
    }
    return NumberShortFormatter::FormatRounded(Decimal(reward), RewardDecimals);
}

// The scheduler pays, when it hears that the popup has closed.
void StoryLitePopup::_OnButtonClaim() {
    if (!_claimReady || IsCurtainBusy() || _closedNotified || _hiding) {
        return;
    }
    // Cleared before closing, so that a second press has no effect.
    _claimReady = false;
    claimGroup->SetTakesHits(false);
    _branchCompleted = true;
    Hide();
}
