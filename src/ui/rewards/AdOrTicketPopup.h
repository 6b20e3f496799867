#pragma once

#include "foundation/events/EventDispatcher.h"
#include "foundation/ui/BasePopup.h"
#include "ui/rewards/RewardedAdRequest.h"

namespace Quillon::UI {

// Base of a popup that offers something for a rewarded ad or for a ticket.
class AdOrTicketPopup : public BasePopup {
public:
    engine::Ref<engine::Button> btnWatchAd;
    engine::Ref<engine::Button> btnUseTicket;

protected:
    AdOrTicketPopup();

    void OnEnabled() override;
    void OnDisabled() override;

    // Also runs whenever tickets or ad removal change while the popup is on screen.
    virtual void RefreshTicketButton() = 0;

    // The two buttons cannot be pressed while an ad is on its way.
    virtual void SetRewardRequestPending(bool isPending);

    RewardedAdRequest rewardRequest;

private:
    void OnOffersChanged(EventName, const EventData&) { RefreshTicketButton(); }
};

} // namespace Quillon::UI

using Quillon::UI::AdOrTicketPopup;
