/*
 * Opens two kinds of popup without a tap: the ticket offer, which returns until it is claimed, and
 * the first free gifts, shown one after another from a queue. Each kind has one task at most,
 * which waits a moment, then waits for the stage to be free, shows the popup and waits for it to
 * close. The conditions are tested again after each wait, because the gift may have been taken or
 * lost its slot meanwhile.
 */
#include "core/gifts/GiftManager.h"

#include "core/game/GameController.h"
#include "data/save/StaticVariables.h"
#include "foundation/ui/UIManager.h"
#include "ui/main/GamePlayUI.h"

using namespace engine;

namespace {

// Long enough for the gift's slot to slide in first.
constexpr float PopupDelaySeconds = 0.45f;

// Built by exclusion, so an id added to PopupId later blocks the ticket offer unless it is named
// here.
const std::vector<PopupId> TicketGiftBlockingOverlayPopupIds = [] {
    std::vector<PopupId> ids(EnumValues<PopupId>.begin(), EnumValues<PopupId>.end());
    for (const PopupId id :
         {PopupId::None, PopupId::GamePlayUI, PopupId::FreeGiftPopup, PopupId::PrivateChatPopup}) {
        std::erase(ids, id);
    }
    return ids;
}();

bool IsStageFree() {
    const GamePlayUI* mainScreen = GamePlayUI::Find();
    // A main screen that is hiding makes way for a shop, which would open over the popup.
    return GameController::TryCanInteractWithGameplayUI() && UIManager::Exists() &&
           !(mainScreen && (mainScreen->IsHiding() || mainScreen->ShouldDeferFreeGiftForAfk()));
}

} // namespace

void GiftManager::TryQueueTicketGiftPopup() {
    if (!StaticVariables::FreeGiftPopupClaimed() && IsGiftSystemEnabled() && HasOccupiedSlot() &&
        !_ticketGiftPopupRoutine.IsRunning() && IsLive()) {
        _ticketGiftPopupRoutine = StartTask(OfferTicketGift());
    }
}

// The offer comes back until it is taken.
Task GiftManager::OfferTicketGift() {
    do {
        co_await RealSeconds(PopupDelaySeconds);
        // A claim made elsewhere also ends this wait, so the task cannot hang on an offer that is
        // gone.
        co_await Until([this] {
            return StaticVariables::FreeGiftPopupClaimed() ||
                   (HasOccupiedSlot() && CanShowTicketGiftPopupNow() &&
                    UIManager::Instance()->GetPopup(PopupId::FreeGiftPopup));
        });
        if (StaticVariables::FreeGiftPopupClaimed()) {
            co_return;
        }
        UIManager::Instance()->ShowPopup(PopupId::FreeGiftPopup);
        co_await Until([] { return !UIManager::IsPopupShowing(PopupId::FreeGiftPopup); });
    } while (!StaticVariables::FreeGiftPopupClaimed() && IsGiftSystemEnabled() &&
             HasOccupiedSlot());
}

bool GiftManager::CanShowTicketGiftPopupNow() {
    return std::ranges::none_of(TicketGiftBlockingOverlayPopupIds, UIManager::IsPopupShowing) &&
           !UIManager::IsPopupShowing(PopupId::FreeGiftPopup) && IsStageFree();
}

void GiftManager::EnqueueFirstFreePopup(GiftType type) {
    if (StaticVariables::ShouldOfferFirstFreeGift(type) && IsGiftSystemEnabled() &&
        std::ranges::count(_pendingFirstFreePopups, type) == 0) {
        _pendingFirstFreePopups.push_back(type);
        TryStartFirstFreePopups();
    }
}

void GiftManager::TryStartFirstFreePopups() {
    if (!_firstFreePopupRoutine.IsRunning() && !_pendingFirstFreePopups.empty() && IsLive()) {
        _firstFreePopupRoutine = StartTask(ShowFirstFreePopups());
    }
}

Task GiftManager::ShowFirstFreePopups() {
    while (!_pendingFirstFreePopups.empty()) {
        // Copied, because the entry is popped while the type is still needed.
        const GiftType type = _pendingFirstFreePopups.front();
        if (IsOfferedFree(type)) {
            co_await RealSeconds(PopupDelaySeconds);
            co_await Until([&] { return !IsOfferedFree(type) || CanShowFirstFreePopupNow(); });
        }
        // The wait above ends either when the stage is free or when the offer lapses, so this
        // tells which it was.
        if (!IsOfferedFree(type)) {
            _pendingFirstFreePopups.pop_front();
        } else if (BasePopup* popup = UIManager::Instance()->GetPopup(PopupId::GiftPopup)) {
            _pendingFirstFreePopups.pop_front();
            popup->SetData(type).Show();
            // Holds back the next gift, since they share one popup.
            co_await Until([] { return !UIManager::IsPopupShowing(PopupId::GiftPopup); });
        }
    }
}

bool GiftManager::IsOfferedFree(GiftType type) const {
    // A gift that has left its slot or already runs is no longer offered, and its entry is
    // dropped.
    return StaticVariables::ShouldOfferFirstFreeGift(type) && StateOf(type).IsInSlot() &&
           !StateOf(type).IsRunning();
}

bool GiftManager::CanShowFirstFreePopupNow() {
    return IsStageFree() && !UIManager::IsPopupShowing(PopupId::DailyRewardPopup) &&
           !UIManager::IsPopupShowing(PopupId::GiftPopup);
}
