/*
 * Builds the popup's dialog and hands its parts to GiftPopup, which fills in the texts, the icon
 * and the amounts each time it is shown.
 */
#include "ui/main/gifts/GiftPopup.h"

#include "ui/kit/Kit.h"
#include "ui/rewards/OfferLayout.h"
#include "ui/screens/shops/ProgressItem.h"

void BuildGiftPopup(engine::Object& root) {
    using namespace kit;
    constexpr int MostVideos = 5;
    auto& popup = root.Add<GiftPopup>();
    kit::GuardArrival(popup);
    const auto card = Dialog(popup, {.title = "", .tone = Tone::Coin});
    popup.textTitle = card.title;
    popup.iconCenter = Showpiece(card, "", 360);
    popup.textDescription = Label(card, "Description", "");
    popup.textRewardAmount = Amount(card, "Amount", "ui/coin").text;

    auto& progress = BuildProgressItem(card, "Videos", MostVideos, Tone::Ad, Size(540, 64));
    popup.progressItem = progress;
    // The count is a child of the progress bar, so switching off this one object hides both.
    popup.progressRoot = progress.Owner();
    popup.textProgress = Text(progress, "Count", "", style::Small.Sized(38), Fill());

    const auto offer = AdOrTicketButtons(card, popup, "");
    popup.textWatchAd = offer.ad.label;
    popup.textWatchTicket = offer.ticket.label;
    popup.btnClaimFree = Button(card, "Claim", "Common.Action.Claim", Tone::Plain, Size(420, 120));

    // The ad and ticket buttons are reached through the popup, so AdOrTicketButtons, which is
    // given the popup, has to run before this.
    popup.btnWatchAd->onClick.Add({&popup, &GiftPopup::_OnWatchAd});
    popup.btnUseTicket->onClick.Add({&popup, &GiftPopup::_OnButtonUseTicket});
    popup.btnClaimFree->onClick.Add({&popup, &GiftPopup::_OnClaimFree});
}
