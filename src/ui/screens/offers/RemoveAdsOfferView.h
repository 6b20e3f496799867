#pragma once

#include "engine/scene/Component.h"
#include "engine/values/EnumNames.h"

namespace engine {
class Button;
class Text;
} // namespace engine

// One of the two offers of the remove-ads popup: its labels, its price and its buy button.
class RemoveAdsOfferView final : public engine::Component {
public:
    ENGINE_NESTED_ENUM(OfferType, RemoveAds, RemoveAdsTicket);

    static constexpr char PricePlaceholder[] = "...";

    OfferType offerType = OfferType::RemoveAds;
    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Text> priceOldText;

    // The labels of ad removal by itself. Any may be missing.
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> featureBannerText;
    engine::Ref<engine::Text> featureFullscreenText;
    engine::Ref<engine::Text> featureKeepRewardText;

    // Those of the bundle with tickets.
    engine::Ref<engine::Text> titleRemoveAdsText;
    engine::Ref<engine::Text> titleTicketAmountText;
    engine::Ref<engine::Text> titleTicketsText;
    engine::Ref<engine::Text> featureAllAboveText;
    engine::Ref<engine::Text> featureTicketText;
    engine::Ref<engine::Text> featureTicketNoteText;
    engine::Ref<engine::Text> mostText;
    engine::Ref<engine::Text> popularText;
    engine::Ref<engine::Text> saveText;

    OfferType Type() const { return offerType; }
    void Initialize(engine::Callback<RemoveAdsOfferView&> onBuyClicked);
    void SetInteractable(bool interactable);
    void RefreshPrice();

private:
    void OnBuyClicked() { buyClicked(*this); }
    void BindRemoveAdsLabels();
    void BindBundleLabels();

    engine::Callback<RemoveAdsOfferView&> buyClicked;
    bool listenerAdded = false;
};
