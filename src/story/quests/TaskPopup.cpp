/*
 * Shows the active quests as rows and animates the change when a reward is claimed. One row index
 * runs through parallel lists: the row's view, the quest id that it shows, and a transition that
 * is set only while the row slides. A refresh keeps quests in their rows and leaves the sliding
 * ones alone. A claim that takes the quest out of TaskProgress slides its row out, fills it with
 * the next quest, slides it in from the other side and refreshes the list.
 */
#include "story/quests/TaskPopup.h"

#include "core/game/GameController.h"
#include "data/save/StaticVariables.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/tools/RaisedFlag.h"
#include "story/quests/QuestManager.h"
#include "story/quests/QuestTutorialFlow.h"
#include "story/quests/TaskUI.h"
#include "ui/main/GamePlayUI.h"

#include <algorithm>

using engine::Ease;
using engine::Object;

namespace {

constexpr float SlideDuration = 0.28f;
constexpr float SlideMargin = 32.0f;
constexpr int TicketRewardTypeId = static_cast<int>(QuestConditionType::UnlockHouse);

bool Contains(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

// 0 when every active quest is among those.
int FirstActiveIdNotIn(const std::vector<int>& shownIds) {
    for (const int id : StaticVariables::TaskProgress()) {
        if (id > 0 && !Contains(shownIds, id)) {
            return id;
        }
    }
    return 0;
}

bool IsClaimable(int questId) {
    const QuestManager* quests = QuestManager::FindReady();
    return quests && quests->IsQuestClaimable(questId);
}

} // namespace

void TaskPopup::Show(bool isDoAnimation, float delay) {
    // Transitions must end before the refresh, which skips rows that are still sliding.
    // Unsubscribing before AddListener keeps a single listener when the popup is shown twice in a
    // row.
    StopTaskAnimation();
    RefreshTaskUI();
    Unsubscribe();
    EventDispatcher::Instance().AddListener(EventName::OnQuestSlotsChanged,
                                            {this, &TaskPopup::OnQuestSlotsChanged});
    // The list covers the stream: a tap hint there would go unseen, and keep the list's own hint
    // hand waiting for its turn.
    if (GameController* game = GameController::Instance()) {
        game->StopTouchSuggest();
    }
    BasePopup::Show(isDoAnimation, delay);
}

void TaskPopup::Hide(bool isDoAnimation, float delay) {
    Unsubscribe();
    // Tested before the base class hides the popup, so that the tutorial and the hint countdown
    // react only to a popup that was on screen.
    if (IsPresented()) {
        QuestTutorialFlow::OnTaskPopupHidden();
        if (GameController* game = GameController::Instance()) {
            game->StartTouchSuggestCountdown();
        }
    }
    BasePopup::Hide(isDoAnimation, delay);
}

void TaskPopup::OnShowCompleted() {
    BasePopup::OnShowCompleted();
    // Closed while it was still opening, it must not be left with a step that takes all input.
    if (IsPresented()) {
        QuestTutorialFlow::OnTaskPopupShown(*this);
    }
}

void TaskPopup::OnHideCompleted() {
    BasePopup::OnHideCompleted();
    if (GamePlayUI* mainScreen = GamePlayUI::Find()) {
        mainScreen->TryRestoreUpgradeTutorialsAfterOverlay();
    }
}

void TaskPopup::OnDisabled() {
    Unsubscribe();
    StopTaskAnimation();
}

void TaskPopup::Unsubscribe() {
    EventDispatcher::Instance().RemoveListener(EventName::OnQuestSlotsChanged,
                                               {this, &TaskPopup::OnQuestSlotsChanged});
}

void TaskPopup::OnQuestSlotsChanged(EventName, const EventData&) {
    if (IsPresented() && !_claimInProgress) {
        RefreshTaskUI();
    }
}

Object* TaskPopup::CloseButtonTransform() const {
    return closeButton ? &closeButton->Owner() : nullptr;
}

Object* TaskPopup::GetFirstSlotTransform() const {
    for (const auto& row : _taskUI) {
        if (row->Owner().IsActiveInTree() && row->TaskIndex > 0) {
            return &row->Owner();
        }
    }
    return nullptr;
}

Object* TaskPopup::TryGetFirstClaimableButton() const {
    for (int row = 0; row < std::ssize(_displayTaskIds); ++row) {
        const engine::Button* button = ClaimButton(row);
        if (IsClaimable(_displayTaskIds[row]) && button && button->Owner().IsActiveInTree()) {
            return &button->Owner();
        }
    }
    return nullptr;
}

void TaskPopup::SyncDisplayTaskIds() {
    // Rows new to the list start with id 0 and no transition.
    _displayTaskIds.resize(_taskUI.size());
    _slotTransitions.resize(_taskUI.size());

    const std::vector<int> activeIds = StaticVariables::TaskProgress();
    std::vector<int> keptIds;
    for (const int id : _displayTaskIds) {
        // A quest that is still active keeps its row; one that is gone, or shown twice, leaves a
        // 0. With 1, 2, 3 shown and 1, 3, 4 active, this gives 1, 0, 3, and the next loop makes it
        // 1, 4, 3.
        keptIds.push_back(Contains(activeIds, id) && !Contains(keptIds, id) ? id : 0);
    }
    for (int& id : keptIds) {
        if (id == 0) {
            // The id found goes into keptIds at once, so the next gap cannot get the same one. It
            // stays 0 when no quest is left.
            id = FirstActiveIdNotIn(keptIds);
        }
    }
    _displayTaskIds = std::move(keptIds);
}

void TaskPopup::RefreshTaskUI() {
    SyncDisplayTaskIds();
    for (int row = 0; row < RowCount(); ++row) {
        if (!_slotTransitions[row]) {
            FillRow(row);
            SetClaimState(row, IsClaimable(_displayTaskIds[row]));
        }
    }
}

void TaskPopup::FillRow(int row) {
    TaskUI& view = *_taskUI[row];
    const int id = _displayTaskIds[row];
    if (id <= 0) {
        view.Clear();
        return;
    }
    const QuestManager* quests = QuestManager::FindReady();
    const TaskUiData quest = quests ? quests->GetTaskUiData(id, _parameterColor) : TaskUiData{};
    view.TaskIndex = id;
    view.Init(quest.icon, quest.content, quest.rewardAmount, quest.progress01,
              quest.typeId == TicketRewardTypeId);
}

engine::Button* TaskPopup::ClaimButton(int row) const {
    // The list of buttons may be shorter than the rows or have gaps; a button among the row's
    // children is used then, even an inactive one.
    if (row < std::ssize(_claimButtons) && _claimButtons[row]) {
        return _claimButtons[row].Get();
    }
    return _taskUI[row]->Owner().GetInChildren<engine::Button>(engine::Search::IncludeInactive);
}

void TaskPopup::SetClaimState(int row, bool isClaimable) {
    engine::Button* button = ClaimButton(row);
    if (!button) {
        return;
    }
    const engine::Sprite& face = isClaimable ? _claimableSprite : _unclaimableSprite;
    if (button->image && face) {
        button->image->SetSprite(face);
    }
    button->SetInteractable(isClaimable);
}

void TaskPopup::OnClickClaim(int row) {
    if (row < 0 || row >= RowCount() || _taskUI[row]->TaskIndex <= 0) {
        return;
    }
    // This also gives _slotTransitions its size, which the next test relies on.
    SyncDisplayTaskIds();
    if (_slotTransitions[row]) {
        return;
    }
    const int questId = _taskUI[row]->TaskIndex;
    Claim(questId);
    // Claim returns nothing, so success shows in the saved list: a quest still active there was
    // not claimed, and the rows are just refreshed.
    if (Contains(StaticVariables::TaskProgress(), questId)) {
        RefreshTaskUI();
        return;
    }
    // The ids on show are passed along, so the next quest cannot be one that another row already
    // has.
    _displayTaskIds[row] = FirstActiveIdNotIn(_displayTaskIds);
    SetClaimState(row, false);
    BeginTransition(row);
    onRowClaimed.Raise(row);
}

// The service announces its slots in the middle of a claim, and the row must not change yet.
void TaskPopup::Claim(int questId) {
    const RaisedFlag claiming(_claimInProgress);
    OnTaskComplete(questId);
}

void TaskPopup::BeginTransition(int row) {
    Object& view = _taskUI[row]->Owner();
    // Half of both widths plus the margin carries a centred row fully out of its parent: a parent
    // of 1000 and a row of 900 give 950, and with the margin of 32 the distance is 982.
    const float widths = view.Parent()->GetTransform().Size().x + view.GetTransform().Size().x;
    const TransitionSlot& slot = _slotTransitions[row].emplace(TransitionSlot{
        .Rect = view,
        .Group = view.GetOrAdd<engine::CanvasGroup>(),
        .HomePosition = view.GetTransform().Position(),
        .SlideDistance = widths / 2 + SlideMargin,
    });
    // An inactive row has nothing to slide out, so its quest is swapped at once.
    if (view.IsActiveSelf()) {
        Slide(row, slot.HomePosition.x + slot.SlideDistance, 0.0f, Ease::InCubic,
              {this, [this, row] { SwapAndSlideIn(row); }});
    } else {
        SwapAndSlideIn(row);
    }
}

void TaskPopup::Slide(int row, float toX, float toAlpha, Ease ease, engine::Callback<> then) {
    // The row must have a transition already, as the optional is read without a test.
    TransitionSlot& slot = *_slotTransitions[row];
    slot.Sequence = engine::Sequence(*this)
                        .Append(engine::TweenX(*slot.Rect, toX, SlideDuration).Eased(ease))
                        .Join(engine::TweenAlpha(*slot.Group, toAlpha, SlideDuration))
                        .InRealTime()
                        .Then(std::move(then));
}

void TaskPopup::SwapAndSlideIn(int row) {
    // Without a next quest nothing slides in; the refresh in FinishTransition clears the row.
    if (_displayTaskIds[row] <= 0) {
        FinishTransition(row);
        return;
    }
    FillRow(row);
    const TransitionSlot& slot = *_slotTransitions[row];
    // The row left to the right, so it is placed the same distance to the left of home and comes
    // in from there.
    slot.Rect->GetTransform().SetX(slot.HomePosition.x - slot.SlideDistance);
    slot.Group->SetAlpha(0.0f);
    Slide(row, slot.HomePosition.x, 1.0f, Ease::OutCubic,
          {this, [this, row] { FinishTransition(row); }});
}

void TaskPopup::EndTransition(int row) {
    // The slot is emptied first, so the row counts as free at once. Position and opacity go back
    // to their resting values, because the sequence may have been stopped halfway.
    if (const std::optional<TransitionSlot> slot = std::exchange(_slotTransitions[row], {})) {
        slot->Sequence.Kill();
        if (slot->Rect && slot->Group) {
            slot->Rect->GetTransform().SetPosition(slot->HomePosition);
            slot->Group->SetAlpha(1.0f);
        }
    }
}

void TaskPopup::FinishTransition(int row) {
    // EndTransition has to come first, or the refresh would still skip this row.
    EndTransition(row);
    RefreshTaskUI();
}

void TaskPopup::StopTaskAnimation() {
    for (int row = 0; row < std::ssize(_slotTransitions); ++row) {
        EndTransition(row);
    }
}
