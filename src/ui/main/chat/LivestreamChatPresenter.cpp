#include "ui/main/chat/LivestreamChatPresenter.h"

#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "foundation/localization/GameLocalization.h"
#include "foundation/localization/LocalizationFontService.h"
#include "ui/main/chat/ItemChat.h"

#include <algorithm>

using engine::Time;

namespace {

constexpr double MaxTickDelta = 0.5;
constexpr double LocaleReloadTimeout = 5.0;

} // namespace

bool LivestreamChatPresenter::EnsureInitialized() {
    if (_initialized) {
        return true;
    }
    if (!itemPrefab || !viewport || !rowsRoot) {
        engine::Log::Error("[LivestreamChatPresenter] Missing itemPrefab/viewport/rowsRoot — run "
                           "Tools/KO19/Chat/Apply Readable Chat Setup.");
        return false;
    }
    _boundLanguage = GameLocalization::CurrentLanguage();
    SetupTopFade();
    for (int count = 0; count < PoolSize; ++count) {
        CreateView();
    }
    _initialized = true;
    if (IsLive()) {
        StartListening();
    }
    return true;
}

void LivestreamChatPresenter::Enqueue(ChatInfo info) {
    if (!CanAccept()) {
        return;
    }
    PurgeExpired();
    if (!_pending.empty() && PendingCount() >= queueCap) {
        _pending.erase(_pending.begin());
    }
    _pending.push_back({std::move(info), Time::Real()});
    TryStartNext();
}

void LivestreamChatPresenter::ClearAll() {
    _transition.Kill();
    RecycleIfAny(std::exchange(_incomingRow, nullptr));
    while (!_rows.empty()) {
        RecycleOldestRow();
    }
    _isTransitioning = false;
    _transitionIsFill = false;
    _pending.clear();
    _lastShowStartClock = Never;
    _lastShownWasDonate = false;
    _boundLanguage = GameLocalization::CurrentLanguage();
}

void LivestreamChatPresenter::SetSuspended(SuspendReason reason, bool suspended) {
    const bool wasSuspended = IsSuspended();
    _suspendMask = suspended ? _suspendMask | reason : _suspendMask & ~reason;
    if (viewport && (reason & SuspendReason::ChatDisabled) != SuspendReason::None) {
        viewport->SetActive(!suspended);
    }
    if (IsSuspended() == wasSuspended) {
        return;
    }
    if (IsSuspended()) {
        _pending.clear();
        _transition.Pause();
    } else {
        _lastTickRealtime = Time::Real();
        _transition.Resume();
    }
}

void LivestreamChatPresenter::SetHypeTempo(bool hype) {
    if (hype == _isHypeTempo) {
        return;
    }
    _isHypeTempo = hype;
    _transition.AtSpeed(GetTransitionSpeed());
    TryStartNext();
}

bool LivestreamChatPresenter::IsStackFilled() const {
    return !_rows.empty() &&
           _rows.back().TargetY + _rows.back().View->Height() >= VisibleHeight() - rowGap;
}

void LivestreamChatPresenter::OnDisabled() {
    StopListening();
    CompleteTransitionImmediately();
    _pending.clear();
    SetSuspended(SuspendReason::OverlayBlocking | SuspendReason::AppPaused |
                     SuspendReason::LocaleReloading,
                 false);
}

void LivestreamChatPresenter::StartListening() {
    if (!_initialized || _listening) {
        return;
    }
    _listening = true;
    GameLocalization::LanguageChanged().Add(
        {this, &LivestreamChatPresenter::HandleLanguageChanged});
    LocalizationFontService::FontsChanged.Add({this, &LivestreamChatPresenter::HandleFontsChanged});
    if (_boundLanguage != GameLocalization::CurrentLanguage()) {
        ClearAll();
    }
    _lastTickRealtime = Time::Real();
    _overlayPollTimer = 0.0;
    _tickLoop = StartTask(TickLoop());
}

void LivestreamChatPresenter::StopListening() {
    if (!_listening) {
        return;
    }
    _listening = false;
    GameLocalization::LanguageChanged().Remove(
        {this, &LivestreamChatPresenter::HandleLanguageChanged});
    LocalizationFontService::FontsChanged.Remove(
        {this, &LivestreamChatPresenter::HandleFontsChanged});
    _tickLoop.Stop();
    _localeWait.Stop();
}

engine::Task LivestreamChatPresenter::TickLoop() {
    while (true) {
        co_await engine::RealSeconds(tickInterval);
        engine::Guarded(typeid(*this), [this] { Tick(); });
    }
}

void LivestreamChatPresenter::Tick() {
    const double delta = std::clamp(Time::Real() - _lastTickRealtime, 0.0, MaxTickDelta);
    _lastTickRealtime = Time::Real();

    _overlayPollTimer -= delta;
    if (_overlayPollTimer <= 0.0) {
        _overlayPollTimer = overlayPollInterval;
        SetSuspended(SuspendReason::OverlayBlocking, _overlayProbe());
    }
    if (IsSuspended()) {
        return;
    }
    _activeClock += delta;
    if (_layoutDirty && !_isTransitioning) {
        RelayoutVisibleRows();
    }
    TryStartNext();
}

void LivestreamChatPresenter::HandleLanguageChanged() {
    ClearAll();
    SetSuspended(SuspendReason::LocaleReloading, true);
    _localeWait.Stop();
    if (IsLive()) {
        _localeWait = StartTask(WaitForLocaleReady());
    }
}

engine::Task LivestreamChatPresenter::WaitForLocaleReady() {
    // The loads are started by other listeners of the same event.
    co_await engine::NextFrame();
    const double deadline = Time::Real() + LocaleReloadTimeout;
    while ((LocalizationFontService::IsLoading() || DataManager::IsChatCommentsReloading()) &&
           Time::Real() < deadline) {
        co_await engine::RealSeconds(tickInterval);
    }
    _boundLanguage = GameLocalization::CurrentLanguage();
    _layoutDirty = true;
    SetSuspended(SuspendReason::LocaleReloading, false);
}

void LivestreamChatPresenter::PurgeExpired() {
    std::erase_if(_pending, [this](const PendingChat& chat) {
        return Time::Real() - chat.EnqueuedAt > maxQueueAge;
    });
}

void LivestreamChatPresenter::TryStartNext() {
    if (!_initialized || _isTransitioning || IsSuspended() || !IsNextRowDue()) {
        return;
    }
    PurgeExpired();
    const bool isFill = !IsStackFilled();
    std::optional<ChatInfo> next = TakeNextPending();
    if (!next && isFill) {
        next = _fillSource();
    }
    if (next) {
        StartTransition(*next, isFill);
    }
}

bool LivestreamChatPresenter::IsNextRowDue() const {
    const double elapsed = _activeClock - _lastShowStartClock;
    if (!IsStackFilled()) {
        return elapsed >= fillShowInterval;
    }
    return !_pending.empty() && elapsed >= CurrentShowInterval() && !IsExitBlockedByResidence();
}

// The oldest message, except that a comment goes first rather than two donations in a row.
std::optional<ChatInfo> LivestreamChatPresenter::TakeNextPending() {
    if (_pending.empty()) {
        return std::nullopt;
    }
    const auto comment =
        std::ranges::find_if(_pending, [](const PendingChat& chat) { return !chat.Info.isDonate; });
    const auto next = _lastShownWasDonate && comment != _pending.end() ? comment : _pending.begin();
    ChatInfo info = std::move(next->Info);
    _pending.erase(next);
    return info;
}

// Whether even the lowest new row would push out one that has not had its time.
bool LivestreamChatPresenter::IsExitBlockedByResidence() const {
    if (!_minRowHeight) {
        return false;
    }
    const float leavingFrom = VisibleHeight() - (*_minRowHeight + rowGap);
    return std::ranges::any_of(_rows, [&](const StackRow& row) {
        return row.TargetY >= leavingFrom && _activeClock - row.ShownAt < GetResidence(*row.View);
    });
}

float LivestreamChatPresenter::GetResidence(const ItemChat& view) const {
    if (_isHypeTempo) {
        return view.IsMultiLine() ? hypeMinResidenceLong : hypeMinResidenceShort;
    }
    return view.IsMultiLine() ? minResidenceLong : minResidenceShort;
}
