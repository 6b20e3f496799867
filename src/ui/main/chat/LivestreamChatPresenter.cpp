/*
 * Feeds chat messages into a pool of rows, one at a time and at a set pace. Enqueue fills a
 * limited queue; a loop in real time advances activeClock and lets TryStartNext decide whether a
 * row is due. Until the stack is filled, fillSource steps in when the queue is empty. Being
 * suspended for whatever reason stops clock and transition and empties the queue. A change of
 * language clears the rows and holds the feed until fonts and comments are loaded or a timeout has
 * passed.
 */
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
    if (initialized) {
        return true;
    }
    if (!itemPrefab || !viewport || !rowsRoot) {
        engine::Log::Error("[LivestreamChatPresenter] Missing itemPrefab/viewport/rowsRoot — run "
                           "Tools/KO19/Chat/Apply Readable Chat Setup.");
        return false;
    }
    boundLanguage = GameLocalization::CurrentLanguage();
    SetupTopFade();
    for (int count = 0; count < PoolSize; ++count) {
        CreateView();
    }
    // Must be set before StartListening, which does nothing while it is false.
    initialized = true;
    if (IsLive()) {
        StartListening();
    }
    return true;
}

void LivestreamChatPresenter::Enqueue(ChatInfo info) {
    if (!CanAccept()) {
        return;
    }
    // Expired messages go first, so that a fresh one is not dropped to make room while stale ones
    // stay.
    PurgeExpired();
    // The check for an empty queue keeps the erase valid even if queueCap is 0.
    if (!pending.empty() && PendingCount() >= queueCap) {
        pending.erase(pending.begin());
    }
    pending.push_back({std::move(info), Time::Real()});
    TryStartNext();
}

void LivestreamChatPresenter::ClearAll() {
    // The transition is stopped before the rows are recycled, so that it cannot go on moving a row
    // that is back in the pool.
    transition.Kill();
    RecycleIfAny(std::exchange(incomingRow, nullptr));
    while (!rows.empty()) {
        RecycleOldestRow();
    }
    isTransitioning = false;
    transitionIsFill = false;
    pending.clear();
    lastShowStartClock = Never;
    lastShownWasDonate = false;
    boundLanguage = GameLocalization::CurrentLanguage();
}

void LivestreamChatPresenter::SetSuspended(SuspendReason reason, bool suspended) {
    const bool wasSuspended = IsSuspended();
    // Each reason is a bit, and the feed runs only when none is set. If an overlay and an app
    // pause overlap, ending one of them does not resume the feed.
    suspendMask = suspended ? suspendMask | reason : suspendMask & ~reason;
    // Only ChatDisabled hides the rows; under the other reasons they stay in view, standing still.
    if (viewport && (reason & SuspendReason::ChatDisabled) != SuspendReason::None) {
        viewport->SetActive(!suspended);
    }
    if (IsSuspended() == wasSuspended) {
        return;
    }
    if (IsSuspended()) {
        // Dropped and not held back, so that resuming does not play a backlog.
        pending.clear();
        transition.Pause();
    } else {
        // The next tick then counts only the time since resuming.
        lastTickRealtime = Time::Real();
        transition.Resume();
    }
}

void LivestreamChatPresenter::SetHypeTempo(bool hype) {
    if (hype == isHypeTempo) {
        return;
    }
    isHypeTempo = hype;
    transition.AtSpeed(GetTransitionSpeed());
    // The new tempo may make a row due at once that had to wait under the old one.
    TryStartNext();
}

bool LivestreamChatPresenter::IsStackFilled() const {
    // Looks only at the last row of the list: the stack is filled when that row's far edge comes
    // within one rowGap of the visible height. At a height of 300 and a gap of 6, an edge at 294
    // is enough. Without rows it is not filled.
    return !rows.empty() &&
           rows.back().TargetY + rows.back().View->Height() >= VisibleHeight() - rowGap;
}

void LivestreamChatPresenter::OnDisabled() {
    StopListening();
    CompleteTransitionImmediately();
    pending.clear();
    // LocaleReloading has to be cleared here, because StopListening has stopped the wait that
    // would have done it. ChatDisabled is not in the list, so a chat that was switched off stays
    // off.
    SetSuspended(SuspendReason::OverlayBlocking | SuspendReason::AppPaused |
                     SuspendReason::LocaleReloading,
                 false);
}

void LivestreamChatPresenter::StartListening() {
    if (!initialized || listening) {
        return;
    }
    listening = true;
    GameLocalization::LanguageChanged().Add(
        {this, &LivestreamChatPresenter::HandleLanguageChanged});
    LocalizationFontService::FontsChanged.Add({this, &LivestreamChatPresenter::HandleFontsChanged});
    // The language may have changed while nobody listened, and the rows would still show the old
    // one.
    if (boundLanguage != GameLocalization::CurrentLanguage()) {
        ClearAll();
    }
    lastTickRealtime = Time::Real();
    // Zero makes the first tick probe for an overlay.
    overlayPollTimer = 0.0;
    _tickLoop = StartTask(TickLoop());
}

void LivestreamChatPresenter::StopListening() {
    if (!listening) {
        return;
    }
    listening = false;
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
    // A tick that comes 3 seconds late counts as 0.5, so that a stall does not use up the time
    // rows are due on screen.
    const double delta = std::clamp(Time::Real() - lastTickRealtime, 0.0, MaxTickDelta);
    lastTickRealtime = Time::Real();

    // The probe must run before the check for suspension: it is what lifts OverlayBlocking, and a
    // tick that returned earlier would never do so.
    overlayPollTimer -= delta;
    if (overlayPollTimer <= 0.0) {
        overlayPollTimer = overlayPollInterval;
        SetSuspended(SuspendReason::OverlayBlocking, overlayProbe());
    }
    if (IsSuspended()) {
        return;
    }
    activeClock += delta;
    if (layoutDirty && !isTransitioning) {
        RelayoutVisibleRows();
    }
    TryStartNext();
}

void LivestreamChatPresenter::HandleLanguageChanged() {
    ClearAll();
    SetSuspended(SuspendReason::LocaleReloading, true);
    // A second change during the wait starts the wait over.
    _localeWait.Stop();
    if (IsLive()) {
        _localeWait = StartTask(WaitForLocaleReady());
    }
}

engine::Task LivestreamChatPresenter::WaitForLocaleReady() {
    // The loads are started by other listeners of the same event.
    co_await engine::NextFrame();
    const double deadline = Time::Real() + LocaleReloadTimeout;
    // Past the deadline the feed goes on with what is loaded, rather than stay silent.
    while ((LocalizationFontService::IsLoading() || DataManager::IsChatCommentsReloading()) &&
           Time::Real() < deadline) {
        co_await engine::RealSeconds(tickInterval);
    }
    boundLanguage = GameLocalization::CurrentLanguage();
    layoutDirty = true;
    SetSuspended(SuspendReason::LocaleReloading, false);
}

void LivestreamChatPresenter::PurgeExpired() {
    std::erase_if(pending, [this](const PendingChat& chat) {
        return Time::Real() - chat.EnqueuedAt > maxQueueAge;
    });
}

void LivestreamChatPresenter::TryStartNext() {
    if (!initialized || isTransitioning || IsSuspended() || !IsNextRowDue()) {
        return;
    }
    PurgeExpired();
    const bool isFill = !IsStackFilled();
    std::optional<ChatInfo> next = TakeNextPending();
    // A queued message has precedence. Once the stack is filled nothing is made up, so rows then
    // move on only for queued messages.
    if (!next && isFill) {
        next = fillSource();
    }
    if (next) {
        StartTransition(*next, isFill);
    }
}

bool LivestreamChatPresenter::IsNextRowDue() const {
    const double elapsed = activeClock - lastShowStartClock;
    // While there is room no row has to leave, so only the short fill pace counts; a filled stack
    // also needs a queued message and a row that may go.
    if (!IsStackFilled()) {
        return elapsed >= fillShowInterval;
    }
    return !pending.empty() && elapsed >= CurrentShowInterval() && !IsExitBlockedByResidence();
}

// The oldest message, except that a comment goes first rather than two donations in a row.
std::optional<ChatInfo> LivestreamChatPresenter::TakeNextPending() {
    if (pending.empty()) {
        return std::nullopt;
    }
    const auto comment =
        std::ranges::find_if(pending, [](const PendingChat& chat) { return !chat.Info.isDonate; });
    // After a donation, a queue of donation, comment gives the comment, and the donation keeps its
    // place at the front. If only donations wait, the first is taken all the same.
    const auto next = lastShownWasDonate && comment != pending.end() ? comment : pending.begin();
    ChatInfo info = std::move(next->Info);
    pending.erase(next);
    return info;
}

// Whether even the lowest new row would push out one that has not had its time.
bool LivestreamChatPresenter::IsExitBlockedByResidence() const {
    if (!minRowHeight) {
        return false;
    }
    // A new row lifts the others by at least its height and the gap. With 300 visible, a smallest
    // row of 64 and a gap of 6, rows at 230 or higher would be pushed out.
    const float leavingFrom = VisibleHeight() - (*minRowHeight + rowGap);
    return std::ranges::any_of(rows, [&](const StackRow& row) {
        return row.TargetY >= leavingFrom && activeClock - row.ShownAt < GetResidence(*row.View);
    });
}

float LivestreamChatPresenter::GetResidence(const ItemChat& view) const {
    if (isHypeTempo) {
        // IsMultiLine is a result of Measure, so a row must have been measured before its time on
        // screen is judged.
        return view.IsMultiLine() ? hypeMinResidenceLong : hypeMinResidenceShort;
    }
    return view.IsMultiLine() ? minResidenceLong : minResidenceShort;
}
