#pragma once

#include "foundation/ui/BasePopup.h"

namespace engine {
class Text;
}

namespace Quillon::UI {

// Gives the player a pack of tickets, once. Nothing closes it before the claim.
class FreeGiftPopup final : public BasePopup {
public:
    engine::Ref<engine::Text> _titleText;
    engine::Ref<engine::Text> _ticketHintText;
    engine::Ref<engine::Text> _youGotText;
    engine::Ref<engine::Text> _ticketAmountText;

    static int GetTicketAmount();

    void Show(bool isDoAnimation = true, float delay = 0.0f) override;
    void Hide(bool isDoAnimation = true, float delay = 0.0f) override;

    void _OnButtonClaimClick();

private:
    void OnClickCloseListenerMethod() override;
    void BindLocalizedLabels();

    bool _hasClaimed = false;
};

} // namespace Quillon::UI

using Quillon::UI::FreeGiftPopup;
