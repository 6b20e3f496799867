/*
 * Sells ad removal and ticket packs, one purchase at a time. RefreshShop derives the look of the
 * shop from the store's prices, the saved ad-removal state and purchasePending, so store events
 * and purchase steps simply call it again. A purchase sets purchasePending, refreshes, calls the
 * store and ends in CompletePurchase, which clears the flag whatever the result. Show gives way to
 * the main screen in a blocked country, and a finished hide leads back there too.
 */
#include "ui/screens/offers/TicketShopPopup.h"

#include "data/save/StaticVariables.h"
#include "engine/log/Log.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointers.h"
#include "foundation/audio/SoundSystem.h"
#include "foundation/localization/GameLocalization.h"
#include "foundation/localization/LocalizationKeys.h"
#include "foundation/ui/UIManager.h"
#include "services/ads/AdsManager.h"
#include "services/store/IAPManager.h"
#include "services/tracking/TrackingManager.h"
#include "ui/screens/offers/OldPrice.h"
#include "ui/screens/offers/RemoveAdsPopup.h"

using namespace engine;

namespace {

// Taken from the store's list of ids. The lists of buttons and price texts may differ from it in
// length, so they are checked separately.
constexpr int PackCount = static_cast<int>(IAPManager::TicketPackIds.size());
constexpr std::string_view StoreMissing = "manager_missing";

void ShowPrice(Text& text, const std::optional<std::string>& price) {
    text.SetText(price.value_or(std::string(IAPManager::FallbackPriceLabel)));
}

} // namespace

void TicketShopPopup::Show(bool isDoAnimation, float delay) {
    // That callback opened this shop, and must not do so at the main screen's next hide.
    if (BasePopup* mainScreen = UIManager::FindPopup(PopupId::GamePlayUI)) {
        mainScreen->SetOnCompleteHide(nullptr);
    }
    // In a blocked country the shop never appears. The main screen is asked for directly, since no
    // hide of the shop will follow to bring it back.
    if (AdsManager::IsRemoveAdsUiBlockedByCountry()) {
        UIManager::Instance()->ShowPopup(PopupId::GamePlayUI);
        return;
    }
    BindLabels();
    const IAPManager* store = IAPManager::Instance();
    // The store may already be busy with a purchase begun before this showing, in which case the
    // buttons start switched off. This must come before RefreshShop, which reads the flag.
    purchasePending = store && store->IsPurchaseInFlight();
    RefreshShop();
    BasePopup::Show(isDoAnimation, delay);
}

void TicketShopPopup::AddListener() {
    BasePopup::AddListener();
    noAdsButton->onClick.Add({this, &TicketShopPopup::BuyRemoveAds});
    for (int index = 0; index < std::ssize(packButtons); ++index) {
        // Handlers are made once and kept, so that RemoveListener can hand back the very ones
        // added here. With three buttons the first run grows the list from 0 to 3, and later runs
        // add none. A missing button still gets a handler, which keeps the indexes of the two
        // lists in step.
        if (index == std::ssize(packClickHandlers)) {
            packClickHandlers.emplace_back(this, [this, index] { BuyPack(index); });
        }
        if (Button* button = FindPackButton(index)) {
            button->onClick.Add(packClickHandlers[index]);
        }
    }
    EventDispatcher::Instance().AddListener(EventName::OnRemoveAds,
                                            {this, &TicketShopPopup::OnRemoveAds});
    if (IAPManager* store = IAPManager::Instance()) {
        store->OnStoreReady.Add({this, &TicketShopPopup::RefreshShop});
        store->OnRemoveAdsPriceChanged.Add({this, &TicketShopPopup::OnPriceChanged});
        store->OnRemoveAdsPurchased.Add({this, &TicketShopPopup::RefreshShop});
        store->OnTicketPackPurchased.Add({this, &TicketShopPopup::RefreshShop});
    }
}

void TicketShopPopup::RemoveListener() {
    BasePopup::RemoveListener();
    noAdsButton->onClick.Remove({this, &TicketShopPopup::BuyRemoveAds});
    // Goes by the handlers and not the buttons, so it does nothing for packs when AddListener has
    // not run yet.
    for (int index = 0; index < std::ssize(packClickHandlers); ++index) {
        if (Button* button = FindPackButton(index)) {
            button->onClick.Remove(packClickHandlers[index]);
        }
    }
    EventDispatcher::Instance().RemoveListener(EventName::OnRemoveAds,
                                               {this, &TicketShopPopup::OnRemoveAds});
    if (IAPManager* store = IAPManager::Instance()) {
        store->OnStoreReady.Remove({this, &TicketShopPopup::RefreshShop});
        store->OnRemoveAdsPriceChanged.Remove({this, &TicketShopPopup::OnPriceChanged});
        store->OnRemoveAdsPurchased.Remove({this, &TicketShopPopup::RefreshShop});
        store->OnTicketPackPurchased.Remove({this, &TicketShopPopup::RefreshShop});
    }
}

void TicketShopPopup::OnHideCompleted() {
    UIManager::Instance()->ShowPopup(PopupId::GamePlayUI);
    BasePopup::OnHideCompleted();
}

void TicketShopPopup::BindLabels() {
    namespace keys = LocalizationKeys::UI;
    GameLocalization::SetDisplayTextWithFallback(shopTitle, keys::ShopTitle, "Shop");
    GameLocalization::SetDisplayTextWithFallback(ticketTitle, keys::ShopTicketTitle,
                                                 "Skip RV Ads Ticket");
    GameLocalization::SetTextWithFallback(noAdsText, keys::ShopNoAds, "NO ADS");
    GameLocalization::SetTextWithFallback(removeAdsPermanentlyText, keys::ShopRemoveAdsPermanently,
                                          "Remove ads permanently");
    GameLocalization::SetTextWithFallback(noAdsPurchasedText, keys::ShopPurchased, "Purchased");
    GameLocalization::SetTextWithFallback(featureKeepRewardText, keys::ShopTicketFeatureKeepReward,
                                          "*Keep reward ads for bonus");
}

void TicketShopPopup::RefreshShop() {
    RefreshRemoveAds();
    for (int index = 0; index < PackCount; ++index) {
        RefreshPack(index);
    }
}

void TicketShopPopup::RefreshRemoveAds() {
    const bool isRemoved = StaticVariables::IsRemoveAds();
    const IAPManager* store = IAPManager::Instance();
    const auto price = store ? store->TryGetRemoveAdsLocalizedPrice() : std::nullopt;
    // A price can only have come from the store, so being on sale also proves that the store
    // pointer is not null. The old-price call below relies on that.
    const bool isOnSale = price && !isRemoved;

    // The second sprite is for ads already removed, the first for the offer. If the chosen one is
    // not set, the button keeps its present face.
    if (const Sprite& face = noAdsButtonSprites[isRemoved ? 1 : 0]) {
        noAdsButton->image->SetSprite(face);
    }
    noAdsButton->SetInteractable(isOnSale && !purchasePending);
    noAdsBuyContent->SetActive(!isRemoved);
    noAdsPurchasedText->Owner().SetActive(isRemoved);
    noAdsPrice->Owner().SetActive(!isRemoved);
    ShowPrice(*noAdsPrice, price);
    ShowOldPrice(noAdsPriceOld,
                 isOnSale ? store->TryGetRemoveAdsOldPriceLabel(RemoveAdsPopup::oldPriceMultiplier)
                          : std::nullopt);
}

void TicketShopPopup::RefreshPack(int index) {
    const IAPManager* store = IAPManager::Instance();
    const auto price = store ? store->TryGetTicketPackLocalizedPrice(index) : std::nullopt;
    // A pack may lack its price text, its button or both, and whichever exists is still refreshed.
    if (index < std::ssize(packPrices) && packPrices[index]) {
        ShowPrice(*packPrices[index], price);
    }
    if (Button* button = FindPackButton(index)) {
        // Without a store price the fallback label is shown and the pack cannot be bought. Ad
        // removal is not looked at here, so it does not by itself take tickets off sale.
        button->SetInteractable(price && !purchasePending);
    }
}

void TicketShopPopup::OnRemoveAds(EventName, const EventData&) {
    // RemoveAdsPopup sends this event even when nothing has changed, so the state is read again
    // and the event's data ignored.
    if (AdsManager::IsRemoveAdsUiBlockedByCountry()) {
        Hide(false);
    } else {
        RefreshShop();
    }
}

void TicketShopPopup::BuyRemoveAds() {
    if (purchasePending || StaticVariables::IsRemoveAds() ||
        AdsManager::IsRemoveAdsUiBlockedByCountry()) {
        return;
    }
    IAPManager* store = IAPManager::Instance();
    if (!store) {
        // No lock has been taken yet, so reporting the failure is enough and there is nothing to
        // release.
        TrackingManager::LogIapShopPurchase(TrackingEvents::BuyNoAdShop, false, StoreMissing);
        return;
    }
    // Set before the store is called, because the callbacks clear it. In the other order an answer
    // given within the call would leave the shop locked.
    purchasePending = true;
    RefreshShop();
    store->BuyRemoveAds(
        {this, [this] { CompleteRemoveAdsPurchase(true, {}); }},
        {this, [this](const std::string& reason) { CompleteRemoveAdsPurchase(false, reason); }});
}

void TicketShopPopup::CompleteRemoveAdsPurchase(bool success, const std::string& failure) {
    // Ad removal is reported here for both results. For packs only the failures are reported from
    // this class.
    TrackingManager::LogIapShopPurchase(TrackingEvents::BuyNoAdShop, success, failure);
    CompletePurchase(TrackingEvents::BuyNoAdShop, success, failure);
}

void TicketShopPopup::BuyPack(int index) {
    // AddListener wires every button in the list, even one beyond the store's packs. With five
    // ids, a tap on index 5 ends here and does not read past TicketPackIds.
    if (purchasePending || index >= PackCount || AdsManager::IsRemoveAdsUiBlockedByCountry()) {
        return;
    }
    IAPManager* store = IAPManager::Instance();
    if (!store) {
        TrackingManager::LogIapBuyPack(IAPManager::TicketPackIds[index], false, StoreMissing);
        return;
    }
    purchasePending = true;
    RefreshShop();
    store->BuyTicketPack(index, {this, [this, index] { CompletePackPurchase(index, true, {}); }},
                         {this, [this, index](const std::string& reason) {
                              CompletePackPurchase(index, false, reason);
                          }});
}

void TicketShopPopup::CompletePackPurchase(int index, bool success, const std::string& failure) {
    const std::string_view pack = IAPManager::TicketPackIds[index];
    // This switches the button off and on, so it comes before CompletePurchase, whose refresh then
    // has the last word on whether the button can be pressed.
    ResetPackButtonLook(index);
    CompletePurchase(pack, success, failure);
    // The store service reports a granted pack itself.
    if (success) {
        PlayPackEffect(index);
    } else {
        TrackingManager::LogIapBuyPack(pack, false, failure);
    }
}

void TicketShopPopup::CompletePurchase(std::string_view name, bool success,
                                       const std::string& failure) {
    // Cleared before the refresh, which reads it. The other way round, the buttons would stay off
    // until something else refreshed the shop.
    purchasePending = false;
    RefreshShop();
    if (success) {
        SoundSystem::Play(TypeSound::IAP);
    } else {
        Log::Warning("[TicketShop] Purchase failed: {} | {}", name, failure);
    }
}

Button* TicketShopPopup::FindPackButton(int index) const {
    // Gives null for an index past the end or an empty slot, so callers must test the result.
    return index < std::ssize(packButtons) ? packButtons[index].Get() : nullptr;
}

// The store's dialog may have taken the pointer while the button was down.
void TicketShopPopup::ResetPackButtonLook(int index) const {
    Button* button = FindPackButton(index);
    // The answer can come long after the tap, when the button may no longer be live.
    if (!button || !button->IsLive()) {
        return;
    }
    // Only a selection of this button is dropped. If the player has since selected something else,
    // that stays.
    if (Pointers::Selected() == &button->Owner()) {
        Pointers::ClearSelection();
    }
    button->SetEnabled(false);
    button->SetEnabled(true);
}

void TicketShopPopup::PlayPackEffect(int index) const {
    const Button* button = FindPackButton(index);
    // A purchase may finish after the shop has closed. It still counts, and only the effect is
    // left out.
    if (!IsPresented() || !ticketEffect || !button) {
        return;
    }
    // There is one emitter for all packs, so what remains of an earlier burst is cleared before it
    // moves to the centre of the button just used.
    ticketEffect->StopAndClear();
    ticketEffect->GetTransform().SetWorldPosition(button->GetTransform().WorldBounds().Centre());
    ticketEffect->Play();
}
