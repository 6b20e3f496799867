/*
 * Builds the rank-up card and connects its buttons to the handlers of RankUpPopup.
 */
#include "ui/main/RankUpPopup.h"

#include "ui/kit/Kit.h"
#include "ui/rewards/OfferLayout.h"

void BuildRankUpPopup(engine::Object& root) {
    using namespace kit;
    auto& popup = root.Add<RankUpPopup>();
    kit::GuardArrival(popup);
    // There is no close button, so the plain claim button is the way out without an ad or a
    // ticket.
    const auto card =
        Dialog(popup, {.title = "UI.RankUp.Title", .tone = Tone::Skill, .hasClose = false});
    popup.badge = Showpiece(card, "", 360, color::Lavender);
    Picture(*popup.badge, "Crown", "ui/crown", Centre(0, 10).Size(150));
    popup.textRankNew = Text(card, "Rank", "", style::Heading.Sized(64).Colored(color::Violet));
    popup.textCountCoin = Amount(card, "Amount", "ui/coin").text;

    AdOrTicketButtons(card, popup, "Common.Action.ClaimX2");
    const auto claim = Button(card, "Claim", "Common.Action.Claim", Tone::Plain, Size(420, 120));
    Confetti(root);

    // Connected after AdOrTicketButtons, which is handed the popup whose btnWatchAd and
    // btnUseTicket are used here.
    claim.button.onClick.Add({&popup, &RankUpPopup::_OnClaim});
    popup.btnWatchAd->onClick.Add({&popup, &RankUpPopup::_OnClaimx2Gift});
    popup.btnUseTicket->onClick.Add({&popup, &RankUpPopup::_OnButtonUseTicket});
}
