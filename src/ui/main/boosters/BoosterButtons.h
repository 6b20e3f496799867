#pragma once

#include "engine/scene/Component.h"
#include "foundation/events/EventDispatcher.h"
#include "ui/main/boosters/Booster.h"
#include "ui/rewards/RewardedAdRequest.h"

namespace engine {
class Button;
class Image;
} // namespace engine

// A booster's button on the main screen. It opens the booster's popup while that has something to
// say or the player holds a ticket, and otherwise goes straight to the ad, as its marker shows.
class BoosterButton : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> iconAds;
    // Optional.
    engine::Ref<engine::Object> hand;

    void OnClick();

protected:
    explicit BoosterButton(const Booster& booster) : _booster(booster) {}

    virtual bool IsIntroductionDue() const = 0;
    virtual void OpenPopup() = 0;
    virtual void BeforeGrant() {}
    virtual void Refresh();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Listen(bool listens);
    void OnChangeFrame(EventName, const EventData&) { Refresh(); }
    bool GoesStraightToAd() const;
    void Grant();

    const Booster& _booster;
    RewardedAdRequest _rewardRequest;
};

// Double coins.
class ButtonBoosterHeart final : public BoosterButton {
public:
    ButtonBoosterHeart() : BoosterButton(Booster::DoubleCoins) {}

private:
    bool IsIntroductionDue() const override;
    void OpenPopup() override;
    void BeforeGrant() override;
};

// Automatic taps. A hand points at it until it has been used once.
class ButtonBoosterAutoClick final : public BoosterButton {
public:
    ButtonBoosterAutoClick() : BoosterButton(Booster::AutoClick) {}

private:
    bool IsIntroductionDue() const override;
    void OpenPopup() override;
    void Refresh() override;
    void OnLateFrame() override;

    // Whether the hand was on screen at the last frame's end.
    bool _isHandShown = false;
};
