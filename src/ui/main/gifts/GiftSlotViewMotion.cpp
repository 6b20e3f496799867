/*
 * Slides gift slots in and out one at a time, with the turn shared by all views through static
 * queues. EnqueueShow and EnqueueHide mark a slot, append it and call ProcessQueues, which starts
 * a motion when none is running. A show ends in CompleteShowImmediate; a hide slides and fades,
 * collapses the slot's height, then deactivates its object. Either must hand its turn back through
 * its Notify method, or no later slot moves.
 */
#include "ui/main/gifts/GiftSlotView.h"

#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"

using namespace engine;

namespace {

constexpr float LayoutCollapseDuration = 0.5f;

} // namespace

// A slot whose mark has been cleared since it was queued has changed its mind.
void GiftSlotView::ProcessQueues() {
    // A slot that starts to move becomes current and ends the loop; entries that are dropped or
    // settled at once let it go on.
    while (!CurrentHidingSlot && !CurrentShowingSlot && !(HideQueue.empty() && ShowQueue.empty())) {
        const bool isHide = !HideQueue.empty();
        Queue& queue = isHide ? HideQueue : ShowQueue;
        const Ref<GiftSlotView> slot = queue.front();
        queue.pop_front();
        // Taking the mark also voids duplicates: a second entry for the same slot finds it cleared
        // and is skipped.
        if (!slot || !std::exchange(isHide ? slot->pendingHide : slot->pendingShow, false)) {
            continue;
        }
        if (isHide && slot->IsLive()) {
            slot->OnHideStarted();
        } else if (isHide) {
            slot->SetEmpty();
        } else if (slot->hasGift && slot->IsLive()) {
            slot->StartShow();
        }
    }
}

void GiftSlotView::EnqueueShow() {
    if (hasGift && !isShowing && !pendingShow && CurrentShowingSlot != this) {
        pendingShow = true;
        ShowQueue.emplace_back(this);
        ProcessQueues();
    }
}

void GiftSlotView::EnqueueHide() {
    if (!isHiding && !pendingHide && CurrentHidingSlot != this) {
        pendingHide = true;
        // The entry stays in ShowQueue, but without its mark it is dropped when its turn comes.
        pendingShow = false;
        HideQueue.emplace_back(this);
        ProcessQueues();
    }
}

void GiftSlotView::StartShow() {
    CurrentShowingSlot = this;
    MoveToEndOfColumn();
    isShowing = true;
    // Full alpha from the start, so a slot slides in without fading, though it fades on its way
    // out.
    Pose(1.0f, posHide);
    _motion = TweenPosition(*frameSlot, posShow, timeShow)
                  .Eased(typeShow)
                  .Then({this, &GiftSlotView::CompleteShowImmediate});
}

void GiftSlotView::OnHideStarted() {
    CurrentHidingSlot = this;
    isHiding = true;
    button->SetInteractable(false);
    frameSlot->GetTransform().SetPosition(posShow);
    _motion = Sequence(*this)
                  .Append(TweenPosition(*frameSlot, posHide, timeHide).Eased(typeHide))
                  .Join(TweenAlpha(*fadeGroup, 0.0f, timeHide).Eased(typeHide))
                  .Then({this, &GiftSlotView::BeginLayoutCollapse});
}

// The height ends below zero, which takes the column's gap away too.
void GiftSlotView::BeginLayoutCollapse() {
    const auto* parentLayout = Owner().GetInParents<ColumnLayout>();
    // With a gap of 10 the height ends at -10 and the two cancel; the gap of 0 in BuildGiftSlots
    // gives 0.
    const Vec2 collapsed{restSize.x, parentLayout ? -parentLayout->spacing.y : 0.0f};
    _motion = TweenSizeDelta(Owner(), collapsed, LayoutCollapseDuration)
                  .Then({this, [this] { Owner().SetActive(false); }});
}

void GiftSlotView::CompleteShowImmediate() {
    pendingShow = false;
    SnapHiddenState();
    NotifyShowQueueFinished();
}

// Leaves the slot at rest in its shown pose, and gives back the size that a collapse may have
// taken.
void GiftSlotView::SnapHiddenState() {
    isShowing = isHiding = false;
    _motion.Kill();
    GetTransform().SetSizeDelta(restSize);
    Pose(1.0f, posShow);
}

void GiftSlotView::PrepareHidden() {
    Pose(0.0f, posHide);
}

void GiftSlotView::Pose(float alpha, Vec2 position) {
    fadeGroup->SetAlpha(alpha);
    frameSlot->GetTransform().SetPosition(position);
}

void GiftSlotView::MoveToEndOfColumn() {
    Owner().SetAsLastSibling();
    Layout::Rebuild(*Owner().Parent());
}

void GiftSlotView::NotifyHideQueueFinished() {
    if (CurrentHidingSlot == this) {
        // Cleared first, because ProcessQueues does nothing while a slot is current.
        CurrentHidingSlot = nullptr;
        ProcessQueues();
    }
}

void GiftSlotView::NotifyShowQueueFinished() {
    if (CurrentShowingSlot == this) {
        CurrentShowingSlot = nullptr;
        ProcessQueues();
    }
}
