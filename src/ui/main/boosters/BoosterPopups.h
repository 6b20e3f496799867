#pragma once

#include "ui/main/boosters/Booster.h"
#include "ui/rewards/AdOrTicketPopup.h"

namespace engine {
class Text;
}

namespace Quillon::UI {

// Offers a booster for an ad or a ticket, and closes once it is taken.
class BoosterPopup : public AdOrTicketPopup {
public:
    engine::Ref<engine::Button> btnFree;
    engine::Ref<engine::Text> textInfoBooster;

    void Show(bool isDoAnimation = true, float delay = 0.0f) override;
    void Hide(bool isDoAnimation = true, float delay = 0.0f) override;

    void OnButtonWatchAds();
    void OnButtonUseTicket();
    virtual void OnButtonFree() {}

protected:
    explicit BoosterPopup(const Booster& booster) : _booster(booster) {}

    // The free button then stands in place of the other two.
    virtual bool IsFree() const { return false; }
    virtual void RecordUse() = 0;

    bool CanBeTaken() const;
    void Take();

private:
    void RefreshTicketButton() override;

    const Booster& _booster;
};

class Boosterx2HeartPopup final : public BoosterPopup {
public:
    Boosterx2HeartPopup() : BoosterPopup(Booster::DoubleCoins) {}

private:
    void RecordUse() override;
};

// Its very first use is free.
class BoosterAutoClickPopup final : public BoosterPopup {
public:
    BoosterAutoClickPopup() : BoosterPopup(Booster::AutoClick) {}

    void Show(bool isDoAnimation = true, float delay = 0.0f) override;
    void OnButtonFree() override;

private:
    void OnHideCompleted() override;
    bool IsFree() const override;
    void RecordUse() override;
};

} // namespace Quillon::UI

using Quillon::UI::BoosterAutoClickPopup;
using Quillon::UI::BoosterPopup;
using Quillon::UI::Boosterx2HeartPopup;
