#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/values/Vec2.h"
#include "foundation/content/GiftType.h"
#include "foundation/events/EventDispatcher.h"
#include "ui/rewards/RewardedAdRequest.h"

#include <deque>

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
} // namespace engine

class ProgressItem;

// Shows one of the gift manager's slots in a column on the main screen. Its object is inactive
// while the slot is empty. The slots take turns to slide, and those that leave go first.
class GiftSlotView final : public engine::Component {
public:
    // Start-up hook: forgets what an earlier run in the same process left.
    static void ResetStatics() {
        HideQueue.clear();
        ShowQueue.clear();
        CurrentHidingSlot = {};
        CurrentShowingSlot = {};
    }
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> iconGift;
    engine::Ref<engine::Image> iconAds;
    engine::Ref<engine::Image> darkenOverlay;
    engine::Ref<engine::Object> frameTime;
    engine::Ref<engine::Text> textTime;
    engine::Ref<ProgressItem> progressItem;

    // The part that slides, and how.
    engine::Ref<engine::Object> frameSlot;
    engine::Ref<engine::CanvasGroup> fadeGroup;
    engine::Vec2 posHide;
    engine::Vec2 posShow;
    float timeHide = 0.2f;
    float timeShow = 0.2f;
    engine::Ease typeHide = engine::Ease::Linear;
    engine::Ease typeShow = engine::Ease::Linear;

    // The size that the slot has in its column while it is not collapsing.
    engine::Vec2 restSize;
    int slotIndex = -1;

    void Bind(int index) { slotIndex = index; }
    void Refresh();
    void SetEmpty();
    void _OnClickGift();

private:
    using Queue = std::deque<engine::Ref<GiftSlotView>>;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    // What it shows (GiftSlotView.cpp).
    bool IsEffectRunning() const;
    bool GoesStraightToAd() const;
    void RefreshAdIcon(EventName, const EventData&) { RefreshIconAds(); }
    void RefreshIconAds();
    void RefreshEffectVisuals();
    void RefreshProgress();
    engine::Task CountDown();
    void StopCountdown();
    void ClaimAfterAd(GiftType requested);

    // How it comes and goes (GiftSlotViewMotion.cpp).
    static void ProcessQueues();
    void EnqueueShow();
    void EnqueueHide();
    void StartShow();
    void OnHideStarted();
    void BeginLayoutCollapse();
    void CompleteShowImmediate();
    void SnapHiddenState();
    void PrepareHidden();
    void Pose(float alpha, engine::Vec2 position);
    void MoveToEndOfColumn();
    void NotifyHideQueueFinished();
    void NotifyShowQueueFinished();

    static inline Queue HideQueue;
    static inline Queue ShowQueue;
    static inline engine::Ref<GiftSlotView> CurrentHidingSlot;
    static inline engine::Ref<GiftSlotView> CurrentShowingSlot;

    RewardedAdRequest _rewardRequest;
    engine::Tween _motion;
    engine::Tween _blink;
    engine::TaskHandle _countdown;
    GiftType giftType = GiftType::NoAds;
    bool hasGift = false;
    bool isShowing = false;
    bool isHiding = false;
    bool pendingHide = false;
    bool pendingShow = false;
    bool snapOnNextEnable = false;
};
