#include "ui/rewards/OfferLayout.h"

#include "ui/kit/Kit.h"
#include "ui/rewards/AdOrTicketPopup.h"

namespace kit {

engine::Image& Showpiece(Parent parent, std::string_view address, float side, engine::Color rays) {
    auto& stage = Box(parent, "Showpiece", Size(side * 1.4f, side * 1.1f));
    Shine(stage, "Shine", Size(side * 1.8f), rays);
    auto& picture = Picture(stage, "Picture", address, Size(side));
    Bob(picture);
    return picture;
}

OfferButtons AdOrTicketButtons(Parent parent, AdOrTicketPopup& popup, const std::string& key,
                               const Place& place) {
    auto& root = Box(parent, "Offer", place);
    const OfferButtons buttons{root, AdButton(root, "WatchAd", key, Fill()),
                               Hidden(TicketButton(root, "UseTicket", key, Fill()))};
    popup.btnWatchAd = buttons.ad;
    popup.btnUseTicket = buttons.ticket;
    return buttons;
}

} // namespace kit
