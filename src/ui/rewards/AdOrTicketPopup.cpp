#include "ui/rewards/AdOrTicketPopup.h"

#include "engine/ui/Button.h"

namespace {

constexpr std::array OfferEvents = {EventName::OnChangeTicket, EventName::OnRemoveAds};

} // namespace

AdOrTicketPopup::AdOrTicketPopup() {
    rewardRequest.onPendingChanged = {this, &AdOrTicketPopup::SetRewardRequestPending};
}

void AdOrTicketPopup::OnEnabled() {
    for (const EventName name : OfferEvents) {
        EventDispatcher::Instance().AddListener(name, {this, &AdOrTicketPopup::OnOffersChanged});
    }
}

void AdOrTicketPopup::OnDisabled() {
    for (const EventName name : OfferEvents) {
        EventDispatcher::Instance().RemoveListener(name, {this, &AdOrTicketPopup::OnOffersChanged});
    }
}

void AdOrTicketPopup::SetRewardRequestPending(bool isPending) {
    btnWatchAd->SetInteractable(!isPending);
    btnUseTicket->SetInteractable(!isPending);
}
