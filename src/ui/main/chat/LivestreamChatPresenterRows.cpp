/*
 * Carries each row through its cycle: a view from the free pool is bound to a message, slides in
 * as the incoming row, joins the bottom of the stack when its entrance ends, is pushed up by later
 * ones and returns to the pool once past the top. TargetY is where a row rests, not where a tween
 * has it now, and both the fade and the recycling are worked out from it.
 */
#include "ui/main/chat/LivestreamChatPresenter.h"

#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/values/Math.h"
#include "foundation/localization/GameLocalization.h"
#include "ui/main/chat/ItemChat.h"

using engine::Ease;
using engine::Log;
using engine::Vec2;

namespace {

constexpr float MinRowWidth = 120.0f;
// A smaller change of alpha is not worth a tween.
constexpr float AlphaTolerance = 0.01f;

void SetBottomOffset(engine::Object& object, float offset) {
    engine::Transform& transform = object.GetTransform();
    transform.SetOffsets({transform.OffsetMin().x, offset}, transform.OffsetMax());
}

} // namespace

// A mask is soft at both ends, so the viewport reaches below the rows by as much.
void LivestreamChatPresenter::SetupTopFade() {
    auto* mask = viewport->Get<engine::RectMask>();
    if (!mask) {
        Log::Warning("[LivestreamChatPresenter] The viewport has no rectangular mask; the top fade "
                     "is disabled.");
        return;
    }
    const auto fade = static_cast<float>(std::max(topFadeHeight, 0));
    mask->SetSoftness({0.0f, fade});
    SetBottomOffset(*viewport, -fade);
    SetBottomOffset(*rowsRoot, fade);
}

// A new view enters the pool the same way as a used one, so it starts out prepared and inactive.
void LivestreamChatPresenter::CreateView() {
    const engine::Ref<ItemChat> view = rowsRoot->AddChild("ItemChat", itemPrefab).Get<ItemChat>();
    view->RowRect().GetTransform().SetAnchor({});
    view->RowRect().GetTransform().SetPivot({});
    RecycleIfAny(view);
}

// When no view is free, the oldest row gives up its own, even if it is still in sight.
ItemChat* LivestreamChatPresenter::AcquireView() {
    if (freeViews.empty() && !rows.empty()) {
        RecycleOldestRow();
    }
    if (freeViews.empty()) {
        return nullptr;
    }
    ItemChat* view = freeViews.back().Get();
    freeViews.pop_back();
    return view;
}

// An exception costs only its own message: the view goes back to the pool, and false tells the
// caller to start nothing.
bool LivestreamChatPresenter::BindView(ItemChat& view, const ChatInfo& info) {
    try {
        view.Owner().SetActive(true);
        view.Init(info);
        const float height = view.Measure(GetRowMaxWidth()).y;
        minRowHeight = std::min(minRowHeight.value_or(height), height);
        return true;
    } catch (const std::exception& error) {
        Log::Error("[LivestreamChatPresenter] Skip message from '{0}': {1}", info.name,
                   error.what());
        RecycleIfAny(view);
        return false;
    }
}

void LivestreamChatPresenter::StartTransition(const ChatInfo& info, bool isFill) {
    ItemChat* view = AcquireView();
    if (!view) {
        Log::Warning("[LivestreamChatPresenter] Pool exhausted — skip message.");
        return;
    }
    if (!BindView(*view, info)) {
        return;
    }
    // State changes only after the binding has worked, so a skipped message does not use up the
    // show interval.
    incomingRow = view;
    isTransitioning = true;
    transitionIsFill = isFill;
    lastShowStartClock = activeClock;
    lastShownWasDonate = info.isDonate;
    boundLanguage = GameLocalization::CurrentLanguage();

    const engine::Sequence entrance(*this);
    PushRowsUp(entrance, view->Height() + rowGap);
    // With rows to push, the slide waits 0.26 + 0.12 = 0.38 s of the sequence's own time; at the
    // hype speed of 1.6 that is about 0.24 s.
    SlideIn(entrance, *view, rows.empty() ? 0.0f : moveDuration + enterDelayAfterMove);
    transition = entrance.InRealTime()
                     .AtSpeed(GetTransitionSpeed())
                     .Then({this, &LivestreamChatPresenter::FinishTransition});
    if (IsSuspended()) {
        transition.Pause();
    }
}

void LivestreamChatPresenter::PushRowsUp(const engine::Sequence& entrance, float distance) {
    for (StackRow& row : rows) {
        // The resting place moves at once, ahead of the tween, so the alpha below is already that
        // of the new place.
        row.TargetY += distance;
        const Vec2 place{horizontalInset, row.TargetY};
        entrance.Insert(
            0.0f, TweenPosition(row.View->RowRect(), place, moveDuration).Eased(Ease::InOutCubic));

        const float alpha = GetRowAlpha(row);
        engine::CanvasGroup* group = row.View->VisualGroup();
        if (group && std::abs(group->Alpha() - alpha) > AlphaTolerance) {
            entrance.Insert(0.0f, TweenAlpha(*group, alpha, moveDuration).Eased(Ease::InOutCubic));
        }
    }
}

void LivestreamChatPresenter::SlideIn(const engine::Sequence& entrance, ItemChat& view,
                                      float atSeconds) {
    const Vec2 place{horizontalInset, bottomPadding};
    // Set now and not at atSeconds: the view is already active and, when reused, would show at its
    // old place while it waits.
    view.RowRect().GetTransform().SetPosition(place + enterOffset);
    entrance.Insert(atSeconds,
                    TweenPosition(view.RowRect(), place, enterDuration).Eased(Ease::OutCubic));
    if (engine::CanvasGroup* group = view.VisualGroup()) {
        group->SetAlpha(0.0f);
        entrance.Insert(atSeconds, TweenAlpha(*group, 1.0f, enterFadeDuration));
    }
    if (engine::Object* visual = view.VisualRoot(); visual && useEnterScale) {
        visual->GetTransform().SetScale(enterScaleStart);
        entrance.Insert(atSeconds,
                        TweenScale(*visual, 1.0f, enterScaleDuration).Eased(Ease::OutCubic));
    }
}

// Reached from the end of the sequence and from CompleteTransitionImmediately; the flag lets only
// the first call count. ShownAt is taken here, so a row's residence runs from the end of its
// entrance.
void LivestreamChatPresenter::FinishTransition() {
    if (!isTransitioning) {
        return;
    }
    isTransitioning = false;
    transitionIsFill = false;
    for (const StackRow& row : rows) {
        PutAtRest(row);
    }
    if (const engine::Ref<ItemChat> view = std::exchange(incomingRow, nullptr)) {
        view->RowRect().GetTransform().SetPosition({horizontalInset, bottomPadding});
        view->ResetVisualState();
        rows.insert(rows.begin(), {view, activeClock, bottomPadding});
    }
    RecycleRowsOutOfView();
}

void LivestreamChatPresenter::CompleteTransitionImmediately() {
    transition.Kill();
    FinishTransition();
}

float LivestreamChatPresenter::GetTransitionSpeed() const {
    return transitionIsFill ? std::max(fillMotionSpeed, CurrentMotionSpeed())
                            : CurrentMotionSpeed();
}

void LivestreamChatPresenter::PutAtRest(const StackRow& row) const {
    row.View->RowRect().GetTransform().SetPosition({horizontalInset, row.TargetY});
    if (engine::CanvasGroup* group = row.View->VisualGroup()) {
        group->SetAlpha(GetRowAlpha(row));
    }
}

// Goes by the row's centre. In a visible height of 400, a row 80 high that rests at 380 has its
// centre 20 above the top: (-20 / 40 + 1) * 0.5 = 0.25. Resting at 400 it reaches 0, just where
// RecycleRowsOutOfView takes it. Both branches meet at edgeRowAlpha when the centre is level with
// the top.
float LivestreamChatPresenter::GetRowAlpha(const StackRow& row) const {
    const float halfHeight = std::max(row.View->Height() / 2.0f, 1.0f);
    const float belowTop = VisibleHeight() - (row.TargetY + halfHeight);
    if (belowTop < 0.0f) {
        return engine::Clamp01(belowTop / halfHeight + 1.0f) * edgeRowAlpha;
    }
    return engine::SmoothStep(edgeRowAlpha, 1.0f, belowTop / rowFadeDistance);
}

float LivestreamChatPresenter::GetRowMaxWidth() const {
    const float width = viewport ? viewport->GetTransform().Size().x : maxRowWidth;
    return std::max(std::min(maxRowWidth, width - 2.0f * horizontalInset), MinRowWidth);
}

// Expects no entrance under way, as the incoming row is not in the list and would be left out.
// Heights of 40 and 60 give resting places of 6 and 6 + 40 + 12 = 58. Measuring comes first
// because the alpha and the next place depend on the new height.
void LivestreamChatPresenter::RelayoutVisibleRows() {
    layoutDirty = false;
    float y = bottomPadding;
    for (StackRow& row : rows) {
        row.View->Measure(GetRowMaxWidth());
        row.TargetY = y;
        PutAtRest(row);
        y += row.View->Height() + rowGap;
    }
    RecycleRowsOutOfView();
}

void LivestreamChatPresenter::RecycleRowsOutOfView() {
    while (!rows.empty() && rows.back().TargetY >= VisibleHeight()) {
        RecycleOldestRow();
    }
}

void LivestreamChatPresenter::RecycleOldestRow() {
    RecycleIfAny(rows.back().View);
    rows.pop_back();
}

void LivestreamChatPresenter::RecycleIfAny(engine::Ref<ItemChat> view) {
    if (!view) {
        return;
    }
    // Tweens go first, or they would keep moving a view that may already carry another message.
    KillTweens(view->RowRect());
    if (view->visualGroup) {
        KillTweens(*view->visualGroup);
    }
    if (view->visualRoot) {
        KillTweens(*view->visualRoot);
    }
    view->PrepareForRecycle();
    view->Owner().SetActive(false);
    // A view listed twice would be handed out for two messages at once.
    if (std::ranges::find(freeViews, view) == freeViews.end()) {
        freeViews.push_back(view);
    }
}
