/*
 * Keeps the ticket balance in the save and puts the ticket button in the ad button's place.
 * Spending, whether alone or with a purchase, starts from the same check that the balance is above
 * zero.
 */
#include "ui/screens/shops/TicketRewardUtility.h"

#include "data/save/StaticVariables.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <limits>

using namespace engine;

bool TicketRewardUtility::CanUseTicket() {
    return StaticVariables::Ticket() > 0;
}

bool TicketRewardUtility::TrySpendTicket() {
    if (!CanUseTicket()) {
        return false;
    }
    StaticVariables::SetTicket(StaticVariables::Ticket() - 1);
    StaticVariables::SaveData(true);
    return true;
}

bool TicketRewardUtility::TryPayWithTicket(const std::function<void()>& purchase) {
    if (!CanUseTicket()) {
        return false;
    }
    // The check above has already found a ticket, so the spending inside succeeds and the purchase
    // follows it within the same commit.
    Prefs::CommitTogether([&purchase] {
        TrySpendTicket();
        purchase();
    });
    return true;
}

void TicketRewardUtility::AddTickets(const BigInteger& count) {
    const BigInteger most = std::numeric_limits<int>::max();
    // The sum is made as a BigInteger and capped before it is narrowed: 2147483645 tickets and 5
    // more give 2147483647, not an overflow.
    const BigInteger total = std::min(count + StaticVariables::Ticket(), most);
    StaticVariables::SetTicket(static_cast<int>(total.ToInt64()));
}

void TicketRewardUtility::ShowTicketOverAd(const Ref<Button>& ticketButton,
                                           const Ref<Button>& adButton, bool show) {
    if (!ticketButton) {
        return;
    }
    Object& ticket = ticketButton->Owner();
    if (show && adButton) {
        ticket.SetParent(*adButton->Owner().Parent());
        ticket.GetTransform().CopyFrom(adButton->GetTransform());
        ticket.SetAsLastSibling();
    }
    // Without an ad button there is no place to take, so the ticket stays hidden even when show is
    // true.
    ticket.SetActive(show && adButton);
    // Unseen under the ticket, so that neither shows through the other while the popup fades.
    if (auto* veil = adButton ? adButton->Owner().Get<CanvasGroup>() : nullptr) {
        veil->SetAlpha(show ? 0.0f : 1.0f);
    }
}
