/*
 * Keeps one gift slot in step with the gift manager. Refresh asks which gift belongs to slotIndex,
 * slides the slot in or out to match, and updates the progress and the running effect. A click
 * leads to the gift's popup or straight to an ad, whose claim ends in Refresh again. OnEnabled and
 * OnDisabled carry the gift over the time in which the slot is switched off.
 */
#include "ui/main/gifts/GiftSlotView.h"

#include "core/game/GameController.h"
#include "core/gifts/GiftDataSO.h"
#include "core/gifts/GiftManager.h"
#include "data/save/StaticVariables.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/tools/Helpers.h"
#include "foundation/ui/UIManager.h"
#include "services/ads/RewardedAdPlacements.h"
#include "ui/main/GamePlayUI.h"
#include "ui/screens/shops/ProgressItem.h"
#include "ui/screens/shops/TicketRewardUtility.h"

using namespace engine;

namespace {

constexpr float CountdownTickSeconds = 0.2f;
constexpr float BlinkDuration = 0.35f;
constexpr float BlinkMinAlpha = 0.3f;
// Compared with the whole duration and not the time left, so the format of a countdown does not
// change on its way down.
constexpr float LongCountdownThresholdSeconds = 600.0f;

} // namespace

void GiftSlotView::Refresh() {
    const std::optional<GiftType> gift = GiftManager::IsAvailable()
                                             ? GiftManager::Instance()->TryGetSlotGift(slotIndex)
                                             : std::nullopt;
    if (!gift) {
        SetEmpty();
        return;
    }
    const bool hasChanged = !hasGift || giftType != *gift;
    // Worked out before the fields below change. An inactive slot does not count here, as its
    // entrance is left to OnEnabled.
    const bool slidesInAgain = Owner().IsActiveSelf() && (isHiding || (hasChanged && !isShowing));
    pendingHide = false;
    giftType = *gift;
    hasGift = true;

    // The hide is cut short before SetActive, because OnEnabled switches the slot off again if it
    // finds isHiding set.
    if (isHiding) {
        SnapHiddenState();
        NotifyHideQueueFinished();
    }
    Owner().SetActive(true);
    if (slidesInAgain) {
        PrepareHidden();
        EnqueueShow();
    }

    if (const Sprite icon = GiftDataSO::Get(giftType).IconButton) {
        iconGift->SetSprite(icon);
        darkenOverlay->SetSprite(icon);
    }
    button->SetInteractable(!IsEffectRunning());
    RefreshProgress();
    RefreshEffectVisuals();
}

void GiftSlotView::SetEmpty() {
    hasGift = false;
    StopCountdown();
    RefreshIconAds();
    if (isHiding || pendingHide) {
        return;
    }
    // Out of sight there is no slide to watch, so the slot goes at once.
    if (!Owner().IsActiveInTree()) {
        SnapHiddenState();
        Owner().SetActive(false);
        return;
    }
    if (isShowing) {
        CompleteShowImmediate();
    }
    button->SetInteractable(false);
    EnqueueHide();
}

void GiftSlotView::_OnClickGift() {
    if (!hasGift || isHiding || pendingShow || !GameController::TryCanInteractWithGameplayUI() ||
        !GiftManager::IsAvailable() || IsEffectRunning() || _rewardRequest.IsPending()) {
        return;
    }
    if (GamePlayUI* screen = GamePlayUI::Find(); screen && slotIndex == 0) {
        screen->DismissFreeGiftHand();
    }
    if (GoesStraightToAd()) {
        // An ad takes time, and the slot may hold another gift by its end. The requested type
        // therefore travels with the callback, and ClaimAfterAd claims only if it still matches.
        _rewardRequest.Start(RewardedAdPlacements::GetGift(giftType),
                             {this, [this, requested = giftType] { ClaimAfterAd(requested); }});
    } else if (BasePopup* popup = UIManager::Instance()->GetPopup(PopupId::GiftPopup)) {
        popup->SetData(giftType).Show();
    }
}

void GiftSlotView::OnCreated() {
    button->onClick.Add({this, &GiftSlotView::_OnClickGift});
}

void GiftSlotView::OnEnabled() {
    EventDispatcher::Instance().AddListener(EventName::OnRemoveAds,
                                            {this, &GiftSlotView::RefreshAdIcon});
    const bool isWanted = hasGift && !isHiding;
    SnapHiddenState();
    if (!isWanted) {
        Owner().SetActive(false);
        return;
    }
    MoveToEndOfColumn();
    // A slot that held a gift when it was disabled comes back without a new entrance; the flag
    // serves once.
    if (!std::exchange(snapOnNextEnable, false)) {
        PrepareHidden();
        EnqueueShow();
    }
    RefreshEffectVisuals();
}

void GiftSlotView::OnDisabled() {
    EventDispatcher::Instance().RemoveListener(EventName::OnRemoveAds,
                                               {this, &GiftSlotView::RefreshAdIcon});
    StopCountdown();
    // A gift that was sliding out is forgotten, and so does not return on the next enable.
    hasGift = hasGift && !isHiding;
    snapOnNextEnable = hasGift;
    pendingHide = pendingShow = false;
    SnapHiddenState();
    // Both queues are told, so that neither waits for a slide this slot will no longer finish.
    NotifyHideQueueFinished();
    NotifyShowQueueFinished();
}

bool GiftSlotView::IsEffectRunning() const {
    return hasGift && GiftManager::IsRunning(giftType);
}

// Once a timed gift has been introduced, its popup is only for choosing a ticket over the ad.
bool GiftSlotView::GoesStraightToAd() const {
    return StaticVariables::IsGiftIntroPopupType(giftType) &&
           !StaticVariables::ShouldShowGiftIntroPopup(giftType) &&
           !TicketRewardUtility::CanUseTicket();
}

// Uses the same test as the click, so the icon means that an ad starts without a popup.
void GiftSlotView::RefreshIconAds() {
    iconAds->Owner().SetActive(hasGift && !IsEffectRunning() && GoesStraightToAd());
}

void GiftSlotView::RefreshEffectVisuals() {
    const bool isRunning = IsEffectRunning();
    darkenOverlay->Owner().SetActive(isRunning);
    frameTime->SetActive(isRunning);
    RefreshIconAds();
    if (!isRunning) {
        StopCountdown();
    } else if (IsLive() && !_countdown.IsRunning()) {
        // The IsRunning check above keeps repeated refreshes from starting a second countdown.
        _countdown = StartTask(CountDown());
    }
}

void GiftSlotView::RefreshProgress() {
    const int videos = GiftDataSO::Get(giftType).RequiredRewardedVideos;
    const int watched = GiftManager::Instance()->GetRvProgress(giftType);
    // With 1 of 3 videos watched the bar shows; with none watched, or for a gift of a single
    // video, it stays hidden.
    const bool isShown = !IsEffectRunning() && videos > 1 && watched > 0;
    progressItem->Owner().SetActive(isShown);
    if (isShown) {
        progressItem->Init(watched, videos, 0);
    }
}

Task GiftSlotView::CountDown() {
    const bool isLong =
        GiftDataSO::GetEffectDurationSeconds(giftType) >= LongCountdownThresholdSeconds;
    // With a total of 300 s and a ratio of 0.2, the blinking would start at 60 s left.
    const float blinkAt = GiftManager::Instance()->GetEffectTotalSeconds(giftType) *
                          GiftDataSO::BlinkRemainingRatio();
    while (IsEffectRunning()) {
        const float remaining = GiftManager::Instance()->GetEffectRemainingSeconds(giftType);
        textTime->SetText(isLong ? Helpers::FormatCountdown(remaining)
                                 : Helpers::FormatTime(remaining));
        if (remaining <= blinkAt && !_blink.IsRunning()) {
            _blink = TweenAlpha(*iconGift, BlinkMinAlpha, BlinkDuration).Yoyo().InRealTime();
        }
        co_await RealSeconds(CountdownTickSeconds);
    }
    // Kept last, as it stops this very task.
    StopCountdown();
}

void GiftSlotView::StopCountdown() {
    _countdown.Stop();
    _blink.Kill();
    // A killed blink can leave the icon at any alpha down to BlinkMinAlpha.
    iconGift->SetAlpha(1.0f);
}

void GiftSlotView::ClaimAfterAd(GiftType requested) {
    if (GiftManager::IsAvailable() && hasGift && giftType == requested) {
        GiftManager::Instance()->ClaimGift(requested);
        Refresh();
    }
}
