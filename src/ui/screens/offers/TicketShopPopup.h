#pragma once

#include "engine/assets/Sprite.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/ui/BasePopup.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class ParticleEmitter;
class Text;
} // namespace engine

namespace Quillon::UI {

// Sells packs of tickets and ad removal, one purchase at a time. It takes the place of the main
// screen, and brings that back when it closes.
class TicketShopPopup final : public BasePopup {
public:
    engine::Ref<engine::Text> shopTitle;
    engine::Ref<engine::Text> ticketTitle;
    engine::Ref<engine::Text> noAdsText;
    engine::Ref<engine::Text> removeAdsPermanentlyText;
    engine::Ref<engine::Text> featureKeepRewardText;
    engine::Ref<engine::Text> noAdsPurchasedText;
    engine::Ref<engine::Text> noAdsPrice;
    engine::Ref<engine::Text> noAdsPriceOld;
    engine::Ref<engine::Button> noAdsButton;
    engine::Ref<engine::Object> noAdsBuyContent;
    // While ad removal is on sale, and once it is owned.
    std::array<engine::Sprite, 2> noAdsButtonSprites;

    // In the store's order of packs.
    std::vector<engine::Ref<engine::Button>> packButtons;
    std::vector<engine::Ref<engine::Text>> packPrices;
    engine::Ref<engine::ParticleEmitter> ticketEffect;

    // In a country without the offers, the main screen comes back instead.
    void Show(bool isDoAnimation = true, float delay = 0.0f) override;

private:
    void AddListener() override;
    void RemoveListener() override;
    void OnHideCompleted() override;

    void BindLabels();
    void RefreshShop();
    void RefreshRemoveAds();
    void RefreshPack(int index);
    void OnPriceChanged(const std::string&) { RefreshShop(); }
    void OnRemoveAds(EventName, const EventData&);

    // Purchases. `failure` is the store's reason.
    void BuyRemoveAds();
    void CompleteRemoveAdsPurchase(bool success, const std::string& failure);
    void BuyPack(int index);
    void CompletePackPurchase(int index, bool success, const std::string& failure);
    void CompletePurchase(std::string_view name, bool success, const std::string& failure);

    engine::Button* FindPackButton(int index) const;
    void ResetPackButtonLook(int index) const;
    void PlayPackEffect(int index) const;

    bool purchasePending = false;
    std::vector<engine::Callback<>> packClickHandlers;
};

} // namespace Quillon::UI

using Quillon::UI::TicketShopPopup;

void BuildTicketShopPopup(engine::Object& root);
