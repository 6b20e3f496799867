#pragma once

#include "engine/values/BigInteger.h"
#include "ui/rewards/AdOrTicketPopup.h"

namespace engine {
class Text;
}

namespace Quillon::UI {

// Turns the pending donations into coins: as they are, or doubled for an ad or a ticket. Until the
// first claim the doubling is free, and claiming is the only way out.
class ClaimDonatePopup final : public AdOrTicketPopup {
public:
    engine::Ref<engine::Text> textCountCoin;
    engine::Ref<engine::Button> btnX2GiftFree;

    void Show(bool isDoAnimation = true, float delay = 0.0f) override;

    void _OnClaim();
    void _OnX2Gift();
    void _OnButtonUseTicket();

private:
    void RefreshTicketButton() override;
    void SetRewardRequestPending(bool isPending) override;

    void ClaimX2AndClose() { ClaimAndClose(2); }
    void ClaimAndClose(int multiplier);
    void ClaimDonate(int multiplier);
    engine::BigInteger ClaimableAmount() const;
    static void AnnounceClaim(const engine::BigInteger& coins);
    static void TryRestoreTutorialsAfterClaim();

    // The whole coins that were pending when the popup was shown.
    engine::BigInteger coinDonate;
    bool hasClaimed = false;
};

} // namespace Quillon::UI

using Quillon::UI::ClaimDonatePopup;
