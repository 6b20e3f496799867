#pragma once

#include "foundation/ui/BasePopup.h"
#include "ui/screens/offers/RemoveAdsOfferView.h"

#include <string>

namespace Quillon::UI {

// Offers ad removal, by itself or with tickets, one purchase at a time. What it reports names the
// place from which it was opened.
class RemoveAdsPopup final : public BasePopup {
public:
    // Start-up hook: forgets what an earlier run in the same process left.
    static void ResetStatics() { _pendingOpenSource = OpenSource::Button; }
    // The main screen's button, or the end of an ad break.
    enum class OpenSource { Button, Inter };

    // The struck-through prices, as multiples of the real ones.
    static constexpr float oldPriceMultiplier = 2.0f;
    static constexpr float ticketOldPriceMultiplier = 1.5f;

    engine::Ref<RemoveAdsOfferView> removeAdsOffer;
    engine::Ref<RemoveAdsOfferView> removeAdsTicketOffer;
    engine::Ref<engine::Text> subtitleText;

    // Holds for the next showing only.
    static void SetPendingOpenSource(OpenSource source) { _pendingOpenSource = source; }

    // Shows nothing once ads are removed, or in a country without the offer.
    void Show(bool isDoAnimation = true, float delay = 0.0f) override;
    void Hide(bool isDoAnimation = true, float delay = 0.0f) override;

private:
    using OfferType = RemoveAdsOfferView::OfferType;

    void OnHideCompleted() override;

    void InitializeOffers();
    void RefreshPrices();
    void SubscribeToStore();
    void UnsubscribeFromStore();
    void OnPriceChanged(const std::string&) { RefreshPrices(); }

    // The purchase.
    void SetPurchasePending(bool pending);
    void OnBuyClicked(RemoveAdsOfferView& view);
    void OnBuySucceeded(OfferType offer);
    void OnBuyFailed(OfferType offer, const std::string& reason);
    void OnRemoveAdsPurchased();
    void LogBuyEvent(OfferType offer, bool success) const;
    bool IsAfterAdBreak() const { return _openSource == OpenSource::Inter; }

    static inline OpenSource _pendingOpenSource = OpenSource::Button;

    bool purchasePending = false;
    bool purchaseSucceeded = false;
    OpenSource _openSource = OpenSource::Button;
    OfferType _selectedOffer = OfferType::RemoveAds;
    bool _loggedExit = false;
};

} // namespace Quillon::UI

using Quillon::UI::RemoveAdsPopup;

void BuildRemoveAdsPopup(engine::Object& root);
