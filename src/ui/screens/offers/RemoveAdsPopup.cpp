/*
 * Runs the remove-ads popup from opening to purchase. Show takes the pending open source, resets
 * the state of the last showing, fills both offer views and listens to the store. A tap on either
 * view comes back through OnBuyClicked, which locks both buttons and hands the purchase to the
 * store. Success can arrive by callback and by store event, and purchaseSucceeded joins the two so
 * that it is logged once. Hide stops listening and reports an exit only if nothing was bought.
 */
#include "ui/screens/offers/RemoveAdsPopup.h"

#include "data/save/StaticVariables.h"
#include "engine/log/Log.h"
#include "engine/text/Text.h"
#include "foundation/audio/SoundSystem.h"
#include "foundation/audio/Vibration.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/localization/GameLocalization.h"
#include "foundation/localization/LocalizationKeys.h"
#include "services/ads/AdsManager.h"
#include "services/store/IAPManager.h"
#include "services/tracking/TrackingManager.h"

#include <utility>

using engine::Log;

namespace {

std::string_view StatusOf(bool success) {
    return success ? "Success" : "failed";
}

// The bundle's result goes out here as an event of its own, besides whatever LogBuyEvent sends.
// The plain offer sends nothing from here.
void LogBundleAnswer(RemoveAdsOfferView::OfferType offer, bool success) {
    if (offer == RemoveAdsOfferView::OfferType::RemoveAdsTicket) {
        TrackingManager::LogIapNoAdEvent(TrackingEvents::BuyNoAdTicketPack, StatusOf(success));
    }
}

// The main screen refreshes its remove-ads button on this, whether or not anything changed.
void AnnounceAdRemovalState() {
    EventDispatcher::Instance().Dispatch(EventName::OnRemoveAds, StaticVariables::IsRemoveAds());
}

} // namespace

void RemoveAdsPopup::Show(bool isDoAnimation, float delay) {
    // A refused call still goes through Hide, so a popup left open from before is closed and its
    // store listeners are removed.
    if (StaticVariables::IsRemoveAds() || AdsManager::IsRemoveAdsUiBlockedByCountry()) {
        Hide(false);
        return;
    }
    // Reading the source also puts it back to Button. After SetPendingOpenSource(Inter) this
    // showing counts as Inter, and the next one as Button unless the source is set again. It must
    // be read before the first tracking event below, which depends on it.
    _openSource = std::exchange(_pendingOpenSource, OpenSource::Button);
    _selectedOffer = OfferType::RemoveAds;
    purchaseSucceeded = false;
    _loggedExit = false;
    BasePopup::Show(isDoAnimation, delay);

    StaticVariables::SetHasShownRemoveAdsPopup(true);
    AnnounceAdRemovalState();
    TrackingManager::LogIapNoAdEvent(IsAfterAdBreak() ? TrackingEvents::ShowNoAdInter
                                                      : TrackingEvents::ShowNoAdButton);
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->NotifyRemoveAdsPopupShown();
    }

    GameLocalization::SetTextWithFallback(subtitleText, LocalizationKeys::UI::RemoveAdsSubtitle,
                                          "Enjoy a smoother streaming experience!");
    InitializeOffers();
    SetPurchasePending(false);
    RefreshPrices();
    SubscribeToStore();
}

void RemoveAdsPopup::Hide(bool isDoAnimation, float delay) {
    UnsubscribeFromStore();
    SetPurchasePending(false);
    // The clean-up above runs even for a popup that is not on screen. The exit report and the
    // notices below are only for one that was.
    if (!IsPresented() && !IsShowing()) {
        return;
    }
    // The flag is set by the first exit report, so a second Hide in the same showing does not
    // report again.
    if (!purchaseSucceeded && !std::exchange(_loggedExit, true)) {
        TrackingManager::LogIapNoAdEvent(IsAfterAdBreak() ? TrackingEvents::ExitNoAdInter
                                                          : TrackingEvents::ExitNoAdButton);
    }
    BasePopup::Hide(isDoAnimation, delay);
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->NotifyRemoveAdsPopupClosed();
    }
    AnnounceAdRemovalState();
}

void RemoveAdsPopup::OnHideCompleted() {
    BasePopup::OnHideCompleted();
    AnnounceAdRemovalState();
}

void RemoveAdsPopup::InitializeOffers() {
    for (const auto& view : {removeAdsOffer, removeAdsTicketOffer}) {
        if (view) {
            view->Initialize({this, &RemoveAdsPopup::OnBuyClicked});
        } else {
            Log::Warning("[RemoveAdsPopup] Offer view chua gan tren prefab.");
        }
    }
}

void RemoveAdsPopup::RefreshPrices() {
    for (const auto& view : {removeAdsOffer, removeAdsTicketOffer}) {
        if (view) {
            view->RefreshPrice();
        }
    }
}

void RemoveAdsPopup::SubscribeToStore() {
    // Removing first leaves one of each listener even when Show runs twice without a Hide between.
    UnsubscribeFromStore();
    if (IAPManager* store = IAPManager::Instance()) {
        store->OnRemoveAdsPriceChanged.Add({this, &RemoveAdsPopup::OnPriceChanged});
        store->OnRemoveAdsTicketPriceChanged.Add({this, &RemoveAdsPopup::OnPriceChanged});
        store->OnRemoveAdsPurchased.Add({this, &RemoveAdsPopup::OnRemoveAdsPurchased});
    }
}

void RemoveAdsPopup::UnsubscribeFromStore() {
    if (IAPManager* store = IAPManager::Instance()) {
        store->OnRemoveAdsPriceChanged.Remove({this, &RemoveAdsPopup::OnPriceChanged});
        store->OnRemoveAdsTicketPriceChanged.Remove({this, &RemoveAdsPopup::OnPriceChanged});
        store->OnRemoveAdsPurchased.Remove({this, &RemoveAdsPopup::OnRemoveAdsPurchased});
    }
}

void RemoveAdsPopup::SetPurchasePending(bool pending) {
    purchasePending = pending;
    for (const auto& view : {removeAdsOffer, removeAdsTicketOffer}) {
        if (view) {
            view->SetInteractable(!pending && !StaticVariables::IsRemoveAds());
        }
    }
    // The close button stays: a payment that never answers would otherwise hold the player here
    // until the game restarts. The store grants what it buys whether or not the popup is open.
}

void RemoveAdsPopup::OnBuyClicked(RemoveAdsOfferView& view) {
    // Taps from both cards arrive here, so this one flag holds back either offer while a purchase
    // runs.
    if (purchasePending || StaticVariables::IsRemoveAds()) {
        return;
    }
    SoundSystem::PlayUI();
    Vibration::Haptic(PresetType::Light);

    const OfferType offer = view.Type();
    IAPManager* store = IAPManager::Instance();
    if (!store) {
        LogBundleAnswer(offer, false);
        Log::Warning("[RemoveAdsPopup] IAPManager missing.");
        return;
    }
    // The handler of the store's purchase event is given no offer and reads it from this field.
    // The two callbacks below capture their own copy instead.
    _selectedOffer = offer;
    // The lock is taken before the store is called. If the answer came within the call, locking
    // afterwards would leave the buttons off.
    SetPurchasePending(true);
    const engine::Callback<> onSuccess{this, [this, offer] { OnBuySucceeded(offer); }};
    const IAPManager::FailCallback onFail{
        this, [this, offer](const std::string& reason) { OnBuyFailed(offer, reason); }};
    if (offer == OfferType::RemoveAdsTicket) {
        store->BuyRemoveAdsTicket(onSuccess, onFail);
    } else {
        store->BuyRemoveAds(onSuccess, onFail);
    }
}

void RemoveAdsPopup::OnBuySucceeded(OfferType offer) {
    LogBundleAnswer(offer, true);
    SetPurchasePending(false);
    OnRemoveAdsPurchased();
}

void RemoveAdsPopup::OnBuyFailed(OfferType offer, const std::string& reason) {
    LogBundleAnswer(offer, false);
    SetPurchasePending(false);
    LogBuyEvent(offer, false);
    Log::Warning("[RemoveAdsPopup] Buy {} failed: {}", engine::EnumName(offer), reason);
}

// The store's event and the purchase's own answer both lead here, in either order.
void RemoveAdsPopup::OnRemoveAdsPurchased() {
    // The flag is set before Hide, which reads it to leave out the exit event. The later of the
    // two arrivals finds it set and logs no second purchase.
    if (!std::exchange(purchaseSucceeded, true)) {
        LogBuyEvent(_selectedOffer, true);
    }
    if (IsPresented()) {
        Hide();
    }
}

void RemoveAdsPopup::LogBuyEvent(OfferType offer, bool success) const {
    using namespace TrackingEvents;
    const bool isBundle = offer == OfferType::RemoveAdsTicket;
    // After an ad break both results are reported with their status. From the button only a
    // success is, so a failed plain purchase sends nothing there, while a failed bundle is still
    // reported by LogBundleAnswer.
    if (IsAfterAdBreak()) {
        TrackingManager::LogIapNoAdEvent(isBundle ? BuyNoAdTicketInter : BuyNoAdInter,
                                         StatusOf(success));
    } else if (success) {
        TrackingManager::LogIapNoAdEvent(isBundle ? BuyNoAdTicketButton : BuyNoAdButton);
    }
}
