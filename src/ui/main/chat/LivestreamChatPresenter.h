#pragma once

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "foundation/localization/GameLanguage.h"
#include "ui/main/chat/ChatInfo.h"
#include "ui/main/chat/SuspendReason.h"

#include <limits>
#include <optional>
#include <vector>

class ItemChat;

// The live chat. Messages wait in a short queue, enter at the bottom at a pace that can be read,
// push the older rows up and fade out at the top. It all happens in real time, with a fixed pool of
// rows. This class's other file, ...Rows.cpp, moves the rows.
class LivestreamChatPresenter final : public engine::Component {
public:
    static constexpr int PoolSize = 7;

    using OverlayProbe = engine::Delegate<bool()>;
    using FillSource = engine::Delegate<std::optional<ChatInfo>()>;

    // Builds an object with an ItemChat.
    engine::Template itemPrefab;
    // Carries a RectMask.
    engine::Ref<engine::Object> viewport;
    // Inside the viewport. It must be low enough for the pool to fill it with a row to spare.
    engine::Ref<engine::Object> rowsRoot;
    engine::Ref<engine::Object> reactionOrigin;

    // Where the rows stand, and how they fade towards the top.
    float maxRowWidth = 960.0f;
    float horizontalInset = 12.0f;
    float bottomPadding = 6.0f;
    float rowGap = 12.0f;
    int topFadeHeight = 56;
    float rowFadeDistance = 110.0f;
    float edgeRowAlpha = 0.5f;

    // An entrance: the rows make room, and then the new one slides in.
    float moveDuration = 0.26f;
    float enterDelayAfterMove = 0.12f;
    float enterDuration = 0.45f;
    float enterFadeDuration = 0.3f;
    engine::Vec2 enterOffset{0.0f, -6.0f};
    bool useEnterScale = true;
    engine::Vec2 enterScaleStart{0.4f, 0.92f};
    float enterScaleDuration = 0.45f;

    // The least seconds between entrances, and that a row of one line or two stays.
    float minShowInterval = 2.2f;
    float minResidenceShort = 4.4f;
    float minResidenceLong = 5.5f;
    // The same during hype.
    float hypeMinShowInterval = 1.3f;
    float hypeMinResidenceShort = 2.6f;
    float hypeMinResidenceLong = 3.2f;
    float hypeMotionSpeed = 1.6f;
    // And until the rows reach the top.
    float fillShowInterval = 0.35f;
    float fillMotionSpeed = 1.5f;

    int queueCap = 12;
    float maxQueueAge = 15.0f;
    float tickInterval = 0.1f;
    float overlayPollInterval = 0.25f;

    // Builds the pool once. False, with an error logged, when a reference is missing.
    bool EnsureInitialized();
    // Asked now and then whether something covers the chat.
    void SetOverlayProbe(OverlayProbe probe) { overlayProbe = std::move(probe); }
    // Asked for a comment while the queue is empty and the rows do not reach the top.
    void SetFillSource(FillSource source) { fillSource = std::move(source); }

    // Dropped unless CanAccept.
    void Enqueue(ChatInfo info);
    void ClearAll();
    // Suspending drops the queue, and freezes the rows and their clocks.
    void SetSuspended(SuspendReason reason, bool suspended);
    void SetHypeTempo(bool hype);

    bool IsInitialized() const { return initialized; }
    bool CanAccept() const { return initialized && IsLive() && !IsSuspended(); }
    SuspendReason SuspendMask() const { return suspendMask; }
    bool IsSuspended() const { return suspendMask != SuspendReason::None; }
    bool IsSuspendedBy(SuspendReason reason) const {
        return (suspendMask & reason) != SuspendReason::None;
    }

    int PendingCount() const { return static_cast<int>(pending.size()); }
    // With the one that is entering.
    int ActiveRowCount() const { return static_cast<int>(rows.size()) + (incomingRow ? 1 : 0); }
    bool IsStackFilled() const;
    bool IsTransitioning() const { return isTransitioning; }
    bool IsHypeTempo() const { return isHypeTempo; }
    float CurrentShowInterval() const {
        return isHypeTempo ? hypeMinShowInterval : minShowInterval;
    }
    float CurrentMotionSpeed() const { return isHypeTempo ? hypeMotionSpeed : 1.0f; }
    float VisibleHeight() const { return rowsRoot ? rowsRoot->GetTransform().Size().y : 0.0f; }
    engine::Object& ReactionOrigin() const { return reactionOrigin ? *reactionOrigin : Owner(); }

private:
    static constexpr double Never = -std::numeric_limits<double>::infinity();

    struct PendingChat {
        ChatInfo Info;
        // In real time.
        double EnqueuedAt = 0.0;
    };

    struct StackRow {
        engine::Ref<ItemChat> View;
        // On the active clock.
        double ShownAt = 0.0;
        // Where its bottom edge rests.
        float TargetY = 0.0f;
    };

    void OnCreated() override { EnsureInitialized(); }
    void OnEnabled() override { StartListening(); }
    void OnDisabled() override;
    void OnDestroyed() override { transition.Kill(); }
    void OnPause(bool isPaused) override { SetSuspended(SuspendReason::AppPaused, isPaused); }

    void StartListening();
    void StopListening();
    engine::Task TickLoop();
    void Tick();
    void HandleLanguageChanged();
    void HandleFontsChanged() { layoutDirty = true; }
    engine::Task WaitForLocaleReady();

    // The queue and its pace.
    void PurgeExpired();
    void TryStartNext();
    bool IsNextRowDue() const;
    std::optional<ChatInfo> TakeNextPending();
    bool IsExitBlockedByResidence() const;
    float GetResidence(const ItemChat& view) const;

    // The rows.
    void SetupTopFade();
    void CreateView();
    ItemChat* AcquireView();
    bool BindView(ItemChat& view, const ChatInfo& info);
    void StartTransition(const ChatInfo& info, bool isFill);
    void PushRowsUp(const engine::Sequence& entrance, float distance);
    void SlideIn(const engine::Sequence& entrance, ItemChat& view, float atSeconds);
    void FinishTransition();
    void CompleteTransitionImmediately();
    float GetTransitionSpeed() const;
    void PutAtRest(const StackRow& row) const;
    float GetRowAlpha(const StackRow& row) const;
    float GetRowMaxWidth() const;
    void RelayoutVisibleRows();
    void RecycleRowsOutOfView();
    void RecycleOldestRow();
    void RecycleIfAny(engine::Ref<ItemChat> view);

    OverlayProbe overlayProbe;
    FillSource fillSource;
    SuspendReason suspendMask = SuspendReason::None;
    bool initialized = false;
    bool listening = false;
    bool isHypeTempo = false;

    // Oldest first.
    std::vector<PendingChat> pending;
    // Newest first, which is from the bottom up.
    std::vector<StackRow> rows;
    std::vector<engine::Ref<ItemChat>> freeViews;
    // The lowest so far, and so the least by which the next row will push.
    std::optional<float> minRowHeight;
    GameLanguage boundLanguage = GameLanguage::English;
    bool lastShownWasDonate = false;
    bool layoutDirty = false;

    engine::Tween transition;
    engine::Ref<ItemChat> incomingRow;
    bool isTransitioning = false;
    bool transitionIsFill = false;

    // Real seconds, without those spent suspended.
    double activeClock = 0.0;
    double lastShowStartClock = Never;
    double lastTickRealtime = 0.0;
    double overlayPollTimer = 0.0;
    engine::TaskHandle _tickLoop;
    engine::TaskHandle _localeWait;
};
