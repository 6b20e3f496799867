/*
 * Keeps a popup's two offer buttons in step with its ad request and with changes to tickets and ad
 * removal. The request reports its state to SetRewardRequestPending, while the events are heard
 * only between OnEnabled and OnDisabled, which pass the same list and handler.
 */
#include "ui/rewards/AdOrTicketPopup.h"

#include "engine/ui/Button.h"
#include "foundation/events/Listening.h"

namespace {

constexpr std::initializer_list<EventName> OfferEvents = {EventName::OnChangeTicket,
                                                          EventName::OnRemoveAds};

} // namespace

AdOrTicketPopup::AdOrTicketPopup() {
    rewardRequest.onPendingChanged = {this, &AdOrTicketPopup::SetRewardRequestPending};
}

void AdOrTicketPopup::OnEnabled() {
    ListenTo(true, OfferEvents, {this, &AdOrTicketPopup::OnOffersChanged});
}

void AdOrTicketPopup::OnDisabled() {
    ListenTo(false, OfferEvents, {this, &AdOrTicketPopup::OnOffersChanged});
}

void AdOrTicketPopup::SetRewardRequestPending(bool isPending) {
    btnWatchAd->SetInteractable(!isPending);
    btnUseTicket->SetInteractable(!isPending);
}
