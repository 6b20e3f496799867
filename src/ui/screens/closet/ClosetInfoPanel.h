#pragma once

#include "core/closet/ClosetService.h"
#include "engine/scene/Component.h"
#include "foundation/events/EventDispatcher.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

// Shows the closet's level and what it earns, and sells the next one. While an upgrade runs it
// counts down, and offers to finish it for an ad or a ticket.
class ClosetInfoPanel final : public engine::Component {
public:
    static constexpr float TimerTickSeconds = 0.25f;

    engine::Ref<engine::Text> outfitNameText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> passIncomeText;

    engine::Ref<engine::Button> upgradeButton;
    engine::Ref<engine::Object> priceGroup;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Object> saleTag;
    // The price before the discount.
    engine::Ref<engine::Text> salePriceText;
    engine::Ref<engine::Text> levelsGainedText;
    // Why nothing can be bought.
    engine::Ref<engine::Text> dependencyText;

    engine::Ref<engine::Object> timerGroup;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Image> timerFill;
    engine::Ref<engine::Button> skipAdButton;
    engine::Ref<engine::Button> skipTicketButton;

    // It keeps itself current between these two.
    void Activate();
    void Deactivate();

    void TryShowFirstBuyTutorial();
    engine::Object* UpgradeButtonTransform() const;

private:
    void OnCreated() override;
    void OnDisabled() override { Deactivate(); }

    void AddListeners() { SetListening(true); }
    void RemoveListeners() { SetListening(false); }
    void SetListening(bool listens);
    void OnCoinChanged(EventName, const EventData&);
    void OnUpgradeStateChanged(EventName, const EventData&);
    void OnLevelChanged(EventName, const EventData&) { RefreshAll(); }
    void OnEquippedChanged(EventName, const EventData&) { RefreshOutfit(); }
    void OnTicketChanged(EventName, const EventData&) { RefreshSkipButtons(); }

    void RefreshAll();
    void RefreshOutfit();
    void RefreshLevelAndProgress();
    void RefreshStats();
    void RefreshUpgradeButton();
    void ShowOffer(const ClosetService::UpgradeQuote& quote);
    void ShowDependency(std::string_view key, const auto&... arguments);
    void RefreshSkipButtons();

    void OnUpgradeClicked();
    void OnSkipAdClicked();
    void OnSkipTicketClicked();

    void StartTimer();
    void StopTimer() { countdown.Stop(); }
    engine::Task CountDown();

    engine::TaskHandle countdown;
    bool isListening = false;
};
