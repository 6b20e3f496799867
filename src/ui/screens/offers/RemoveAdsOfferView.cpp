/*
 * Runs one offer card: it keeps the popup's buy callback, writes the labels that go with the
 * card's offer type and reads prices from the store. Initialize has to come before a tap, because
 * the tap passes this view to the stored callback. RefreshPrice can be repeated whenever a price
 * may have changed. The view starts no purchase and keeps no purchase state, so the popup decides
 * when the button may be pressed.
 */
#include "ui/screens/offers/RemoveAdsOfferView.h"

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/values/Text.h"
#include "foundation/localization/GameLocalization.h"
#include "foundation/localization/LocalizationKeys.h"
#include "services/store/IAPManager.h"
#include "ui/screens/offers/OldPrice.h"
#include "ui/screens/offers/RemoveAdsPopup.h"

#include <utility>

namespace keys = LocalizationKeys::UI;

void RemoveAdsOfferView::Initialize(engine::Callback<RemoveAdsOfferView&> onBuyClicked) {
    buyClicked = std::move(onBuyClicked);
    // The popup calls Initialize at every showing, and the flag keeps the click handler from being
    // added more than once. The callback above is replaced each time. With no button the flag is
    // left false, so a later call can still add the handler.
    if (buyButton && !std::exchange(listenerAdded, true)) {
        buyButton->onClick.Add({this, &RemoveAdsOfferView::OnBuyClicked});
    }
    if (offerType == OfferType::RemoveAdsTicket) {
        BindBundleLabels();
    } else {
        BindRemoveAdsLabels();
    }
}

void RemoveAdsOfferView::SetInteractable(bool interactable) {
    if (buyButton) {
        buyButton->SetInteractable(interactable);
    }
}

void RemoveAdsOfferView::RefreshPrice() {
    std::optional<std::string> price;
    std::optional<std::string> oldPrice;
    const IAPManager* store = IAPManager::Instance();
    if (store && offerType == OfferType::RemoveAdsTicket) {
        price = store->TryGetRemoveAdsTicketLocalizedPrice();
        oldPrice =
            store->TryGetRemoveAdsTicketOldPriceLabel(RemoveAdsPopup::ticketOldPriceMultiplier);
    } else if (store) {
        price = store->TryGetRemoveAdsLocalizedPrice();
        oldPrice = store->TryGetRemoveAdsOldPriceLabel(RemoveAdsPopup::oldPriceMultiplier);
    }

    // No store, no price, a blank price and the placeholder itself all count as unknown. A price
    // of "$4.99" is shown along with its old price, while an unknown one shows "..." and hides the
    // old price, so that no struck-through amount stands beside the dots.
    const bool isKnown = price && !engine::IsBlank(*price) && *price != PricePlaceholder;
    if (priceText) {
        priceText->SetText(isKnown ? *price : PricePlaceholder);
    }
    ShowOldPrice(priceOldText, isKnown ? oldPrice : std::nullopt);
}

void RemoveAdsOfferView::BindRemoveAdsLabels() {
    GameLocalization::SetDisplayTextWithFallback(titleText, keys::RemoveAdsOnlyTitle,
                                                 "Remove Ads Only");
    GameLocalization::SetTextWithFallback(featureBannerText, keys::RemoveAdsFeatureBanner,
                                          "Remove banner ads");
    GameLocalization::SetTextWithFallback(featureFullscreenText, keys::RemoveAdsFeatureFullscreen,
                                          "Remove full screen ads");
    GameLocalization::SetTextWithFallback(featureKeepRewardText, keys::RemoveAdsFeatureKeepReward,
                                          "Keep reward ads for bonus");
}

void RemoveAdsOfferView::BindBundleLabels() {
    // One constant feeds the title and both feature lines, so they agree on the amount. Were it
    // 20, the fallback lines would read "20 skip tickets" and "skip 20 reward ads anytime".
    constexpr int Tickets = IAPManager::RemoveAdsTicketAmount;
    GameLocalization::SetDisplayTextWithFallback(titleRemoveAdsText, keys::RemoveAdsBundleRemoveAds,
                                                 "Remove Ads");
    if (titleTicketAmountText) {
        titleTicketAmountText->SetText(std::to_string(Tickets));
    }
    GameLocalization::SetDisplayTextWithFallback(titleTicketsText, keys::RemoveAdsBundleTickets,
                                                 "Tickets");
    GameLocalization::SetDisplayTextWithFallback(mostText, keys::RemoveAdsBadgeMost, "MOST");
    GameLocalization::SetDisplayTextWithFallback(popularText, keys::RemoveAdsBadgePopular,
                                                 "POPULAR");
    GameLocalization::SetDisplayTextWithFallback(saveText, keys::RemoveAdsBadgeSave, "SAVE");
    GameLocalization::SetTextWithFallback(featureAllAboveText, keys::RemoveAdsFeatureAllAbove,
                                          "All above");
    GameLocalization::SetTextWithFallback(featureTicketText, keys::RemoveAdsFeatureSkipTickets,
                                          "{0} skip tickets", Tickets);
    GameLocalization::SetTextWithFallback(featureTicketNoteText,
                                          keys::RemoveAdsFeatureSkipTicketsNote,
                                          "skip {0} reward ads anytime", Tickets);
}
