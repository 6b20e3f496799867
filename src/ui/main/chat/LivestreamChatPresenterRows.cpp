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

void LivestreamChatPresenter::CreateView() {
    const engine::Ref<ItemChat> view = rowsRoot->AddChild("ItemChat", itemPrefab).Get<ItemChat>();
    view->RowRect().GetTransform().SetAnchor({});
    view->RowRect().GetTransform().SetPivot({});
    RecycleIfAny(view);
}

ItemChat* LivestreamChatPresenter::AcquireView() {
    if (_freeViews.empty() && !_rows.empty()) {
        RecycleOldestRow();
    }
    if (_freeViews.empty()) {
        return nullptr;
    }
    ItemChat* view = _freeViews.back().Get();
    _freeViews.pop_back();
    return view;
}

bool LivestreamChatPresenter::BindView(ItemChat& view, const ChatInfo& info) {
    try {
        view.Owner().SetActive(true);
        view.Init(info);
        const float height = view.Measure(GetRowMaxWidth()).y;
        _minRowHeight = std::min(_minRowHeight.value_or(height), height);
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
    _incomingRow = view;
    _isTransitioning = true;
    _transitionIsFill = isFill;
    _lastShowStartClock = _activeClock;
    _lastShownWasDonate = info.isDonate;
    _boundLanguage = GameLocalization::CurrentLanguage();

    const engine::Sequence transition(*this);
    PushRowsUp(transition, view->Height() + rowGap);
    SlideIn(transition, *view, _rows.empty() ? 0.0f : moveDuration + enterDelayAfterMove);
    _transition = transition.InRealTime()
                      .AtSpeed(GetTransitionSpeed())
                      .Then({this, &LivestreamChatPresenter::FinishTransition});
    if (IsSuspended()) {
        _transition.Pause();
    }
}

void LivestreamChatPresenter::PushRowsUp(const engine::Sequence& transition, float distance) {
    for (StackRow& row : _rows) {
        row.TargetY += distance;
        const Vec2 place{horizontalInset, row.TargetY};
        transition.Insert(
            0.0f, TweenPosition(row.View->RowRect(), place, moveDuration).Eased(Ease::InOutCubic));

        const float alpha = GetRowAlpha(row);
        engine::CanvasGroup* group = row.View->VisualGroup();
        if (group && std::abs(group->Alpha() - alpha) > AlphaTolerance) {
            transition.Insert(0.0f,
                              TweenAlpha(*group, alpha, moveDuration).Eased(Ease::InOutCubic));
        }
    }
}

void LivestreamChatPresenter::SlideIn(const engine::Sequence& transition, ItemChat& view,
                                      float atSeconds) {
    const Vec2 place{horizontalInset, bottomPadding};
    view.RowRect().GetTransform().SetPosition(place + enterOffset);
    transition.Insert(atSeconds,
                      TweenPosition(view.RowRect(), place, enterDuration).Eased(Ease::OutCubic));
    if (engine::CanvasGroup* group = view.VisualGroup()) {
        group->SetAlpha(0.0f);
        transition.Insert(atSeconds, TweenAlpha(*group, 1.0f, enterFadeDuration));
    }
    if (engine::Object* visual = view.VisualRoot(); visual && useEnterScale) {
        visual->GetTransform().SetScale(enterScaleStart);
        transition.Insert(atSeconds,
                          TweenScale(*visual, 1.0f, enterScaleDuration).Eased(Ease::OutCubic));
    }
}

void LivestreamChatPresenter::FinishTransition() {
    if (!_isTransitioning) {
        return;
    }
    _isTransitioning = false;
    _transitionIsFill = false;
    for (const StackRow& row : _rows) {
        PutAtRest(row);
    }
    if (const engine::Ref<ItemChat> view = std::exchange(_incomingRow, nullptr)) {
        view->RowRect().GetTransform().SetPosition({horizontalInset, bottomPadding});
        view->ResetVisualState();
        _rows.insert(_rows.begin(), {view, _activeClock, bottomPadding});
    }
    RecycleRowsOutOfView();
}

void LivestreamChatPresenter::CompleteTransitionImmediately() {
    _transition.Kill();
    FinishTransition();
}

float LivestreamChatPresenter::GetTransitionSpeed() const {
    return _transitionIsFill ? std::max(fillMotionSpeed, CurrentMotionSpeed())
                             : CurrentMotionSpeed();
}

void LivestreamChatPresenter::PutAtRest(const StackRow& row) const {
    row.View->RowRect().GetTransform().SetPosition({horizontalInset, row.TargetY});
    if (engine::CanvasGroup* group = row.View->VisualGroup()) {
        group->SetAlpha(GetRowAlpha(row));
    }
}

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

void LivestreamChatPresenter::RelayoutVisibleRows() {
    _layoutDirty = false;
    float y = bottomPadding;
    for (StackRow& row : _rows) {
        row.View->Measure(GetRowMaxWidth());
        row.TargetY = y;
        PutAtRest(row);
        y += row.View->Height() + rowGap;
    }
    RecycleRowsOutOfView();
}

void LivestreamChatPresenter::RecycleRowsOutOfView() {
    while (!_rows.empty() && _rows.back().TargetY >= VisibleHeight()) {
        RecycleOldestRow();
    }
}

void LivestreamChatPresenter::RecycleOldestRow() {
    RecycleIfAny(_rows.back().View);
    _rows.pop_back();
}

void LivestreamChatPresenter::RecycleIfAny(engine::Ref<ItemChat> view) {
    if (!view) {
        return;
    }
    KillTweens(view->RowRect());
    if (view->visualGroup) {
        KillTweens(*view->visualGroup);
    }
    if (view->visualRoot) {
        KillTweens(*view->visualRoot);
    }
    view->PrepareForRecycle();
    view->Owner().SetActive(false);
    if (std::ranges::find(_freeViews, view) == _freeViews.end()) {
        _freeViews.push_back(view);
    }
}
