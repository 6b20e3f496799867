#pragma once

#include "ui/ScreenNames.h"
#include "ui/kit/Buttons.h"
#include "ui/kit/Panels.h"

namespace kit {

// A reward's picture, bobbing in front of turning rays. Its parent is the stage that they share.
engine::Image& Showpiece(Parent parent, std::string_view address, float side = 320.0f,
                         engine::Color rays = color::Gold);

// "WatchAd" and, hidden in the same place, "UseTicket". The key "" leaves their texts to code.
struct OfferButtons {
    engine::Object& root;
    ButtonParts ad;
    ButtonParts ticket;
};
OfferButtons AdOrTicketButtons(Parent parent, AdOrTicketPopup& popup, const std::string& key,
                               const Place& place = Size(540.0f, 150.0f));

// On a button's corner: pressing it starts an ad at once.
engine::Image& AdMarker(Parent button);

// A small pill for the time that something has left, so high.
inline constexpr float TimePlateHeight = 46.0f;
Plate TimePlate(Parent parent, const Place& place);

// A burst over the middle of the parent, each time that it appears.
void Confetti(Parent parent);

} // namespace kit
