#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/values/DateTime.h"
#include "foundation/events/EventDispatcher.h"
#include "ui/rewards/RewardedAdRequest.h"
#include "ui/screens/shops/ShopOffer.h"

#include <span>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

class HoldToBuy;
class ProgressItem;

// Base of a row in the room shop or the skill shop. It shows either the buy frame, with the next
// offer, or the timer frame, with the countdown of a timed level and the buttons that skip it.
// The list reuses rows, so a row keeps nothing that the save does not have.
class ShopRow : public engine::Component {
public:
    // Seen with both frames.
    engine::Ref<engine::Text> textName;
    engine::Ref<engine::Text> textLevel;
    engine::Ref<engine::Image> iconItem;
    engine::Ref<engine::Image> lockItem;

    // The buy frame.
    engine::Ref<engine::Object> frameNormal;
    engine::Ref<engine::Button> btnBuy;
    engine::Ref<HoldToBuy> holdToBuy;
    engine::Ref<engine::Text> textPriceBuy;
    engine::Ref<engine::Object> tagSaleOff;
    engine::Ref<engine::Text> textPriceSaleOff;
    // In place of the price: why nothing can be bought.
    engine::Ref<engine::Text> textDependency;
    // How many levels a press buys in max mode.
    engine::Ref<engine::Text> textUpgradeLevel;
    engine::Ref<engine::Text> textTapRate;
    engine::Ref<engine::Text> textPassRate;
    engine::Ref<ProgressItem> progressItem;

    // The timer frame.
    engine::Ref<engine::Object> frameUpgrade;
    engine::Ref<engine::Image> iconItemUpgrade;
    engine::Ref<engine::Text> textLevelUpgrade;
    engine::Ref<engine::Image> fillProgessUpgrade;
    engine::Ref<engine::Text> textTimeUpgrade;
    engine::Ref<engine::Button> btnSkipUpgrade;
    engine::Ref<engine::Button> btnSkipUpgradeTicket;

    void _OnButtonSkip();
    void _OnButtonSkipTicket();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    // What the row is about. Only the first may be asked before the row has been given that.
    virtual bool HasRecord() const = 0;
    // As the player counts them, at the last refresh: 0 is not owned.
    virtual int LevelsOwned() const = 0;
    virtual bool IsMaxed() const = 0;
    virtual bool IsUnlocked() const = 0;
    virtual bool IsMaxUpgradeOn() const = 0;
    // The next level alone, and what a press buys in max mode.
    virtual ShopOffer NextLevelOffer() const = 0;
    virtual ShopOffer GetDataMaxUpgrade() const = 0;
    // The offer of the last level bought, for its rates and its time.
    virtual ShopOffer OwnedLevelOffer() const = 0;
    // The minimum date is no timer.
    virtual engine::DateTime Deadline() const = 0;
    virtual void SetDeadline(engine::DateTime deadline) = 0;

    // Reads the level from the save, and redraws everything.
    virtual void UpdateInfo() = 0;
    virtual void DrawLockReason() = 0;
    // For the row's own icon, which lags a level behind during a timer, and the timer frame's.
    virtual void DrawIcons(int shownLevelsOwned) = 0;
    virtual void _OnButtonBuyInternal() = 0;
    // Spends a ticket and clears the deadline, or does neither.
    virtual bool TrySkipForTicket() = 0;
    // A refresh has found a deadline that had passed, and cleared it.
    virtual void OnStaleDeadlineCleared() {}

    // Bus events beyond those that all rows follow. They arrive only once there is a record.
    virtual std::span<const EventName> OwnEvents() const = 0;
    virtual void OnOwnEvent(EventName name, const EventData& payload) = 0;
    // Coins, prices or the max switch have changed.
    virtual void OnActiveButtonBuy();

    void Redraw();
    ShopOffer CurrentOffer() const;
    bool IsTimerRunning() const;
    void StartTimer(float seconds);
    void StopCountdown() { upgradeTween.Kill(); }
    // Takes the coins, which refreshes every row, and gives this row's icon a bounce.
    void Pay(const engine::BigInteger& price);
    // An image keeps its picture in place of one that is missing.
    static void ShowSprite(engine::Image& image, const engine::Sprite& sprite);

private:
    void SetListening(bool isListening);
    void OnGameEvent(EventName name, const EventData& payload);

    void SetFrame();
    void DrawLevel(int levelsOwned);
    void DrawBuyFrame();
    void DrawTimerFrame();
    void DrawCountdown(float remaining, float total);
    void RefreshBuyInteractable();
    void RefreshTicketButton();

    bool IsForSale() const { return !IsMaxed() && IsUnlocked(); }
    bool CanHoldBuy() const;
    bool CanContinueHolding() const;
    void OnCountdownEnded();
    void FinishTimer();

    engine::Tween upgradeTween;
    RewardedAdRequest _skipRequest;
};
