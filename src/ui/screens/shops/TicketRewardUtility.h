#pragma once

#include "engine/scene/Ref.h"

#include <functional>

namespace engine {
class BigInteger;
class Button;
} // namespace engine

// A ticket stands in for any rewarded ad.
class TicketRewardUtility final {
public:
    static bool CanUseTicket();

    // Takes one and stores that at once. False, with nothing changed, when there is none.
    static bool TrySpendTicket();

    // Takes one and runs what it buys, and commits the two together before it returns, so that a
    // crash keeps both or neither. False, with nothing changed and nothing run, when there is none.
    static bool TryPayWithTicket(const std::function<void()>& purchase);

    // The balance stops at the largest int.
    static void AddTickets(const engine::BigInteger& count);

    // Lays the ticket button exactly over the ad button, whose taps it then takes, or hides it.
    static void ShowTicketOverAd(const engine::Ref<engine::Button>& ticketButton,
                                 const engine::Ref<engine::Button>& adButton, bool show);
};
