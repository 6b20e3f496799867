/*
 * Builds the pieces that reward screens share out of the kit's boxes, pictures and buttons. Each
 * function adds its objects under the given parent, and all but the confetti return what they
 * built. AdOrTicketButtons also hands its two buttons to the popup, whose code switches them off
 * while an ad is pending.
 */
#include "ui/rewards/OfferLayout.h"

#include "engine/render/ParticleEmitter.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/kit/Kit.h"
#include "ui/rewards/AdOrTicketPopup.h"

namespace kit {

engine::Image& Showpiece(Parent parent, std::string_view address, float side, engine::Color rays) {
    // With the default side of 320 the stage is 448 by 352, and the rays, at 576, are larger than
    // it. They are added before the picture so as to lie behind it.
    auto& stage = Box(parent, "Showpiece", Size(side * 1.4f, side * 1.1f));
    Shine(stage, "Shine", Size(side * 1.8f), rays);
    auto& picture = Picture(stage, "Picture", address, Size(side));
    Bob(picture);
    return picture;
}

OfferButtons AdOrTicketButtons(Parent parent, AdOrTicketPopup& popup, const std::string& key,
                               const Place& place) {
    auto& root = Box(parent, "Offer", place);
    // Braced members are initialised in order, so the ad button is created first and the ticket
    // button becomes the later sibling.
    const OfferButtons buttons{root, AdButton(root, "WatchAd", key, Fill()),
                               Hidden(TicketButton(root, "UseTicket", key, Fill()))};
    // The ticket button may lie over the ad button, which then fades out of sight.
    buttons.ad.button.Owner().Add<engine::CanvasGroup>();
    popup.btnWatchAd = buttons.ad;
    popup.btnUseTicket = buttons.ticket;
    return buttons;
}

engine::Image& AdMarker(Parent button) {
    return Picture(button, "AdMarker", "ui/play_ad", TopRight(-14, -14).Size(62));
}

Plate TimePlate(Parent parent, const Place& place) {
    auto& pill = Pill(parent, "Time", place.Size(136, TimePlateHeight), color::Ink);
    return {pill, Text(pill, "Text", "", style::Light.Heavy().Sized(30), Fill(10, 0, 10, 0))};
}

void Confetti(Parent parent) {
    using engine::Sprite;
    // One burst of 70 pieces after 0.15 seconds, thrown out in a fan from 10 to 170 degrees and
    // pulled down by gravity. It runs in real time, so a paused game clock does not hold it up.
    Box(parent, "Confetti", Centre(0, 260).Size(1))
        .Add<engine::ParticleEmitter>(engine::ParticleSettings{
            .sprites = {Sprite::Load("fx/confetti_0"), Sprite::Load("fx/confetti_1"),
                        Sprite::Load("fx/confetti_2"), Sprite::Load("fx/confetti_3")},
            .colors = {color::Pink, color::Gold, color::Mint, color::Sky, color::Violet},
            .burst = 70,
            .delay = 0.15f,
            .realTime = true,
            .lifetime = {1.4f, 2.2f},
            .direction = {10, 170},
            .speed = {700, 1900},
            .gravity = {0, -1300},
            .drag = 2,
            .size = {26, 46},
            .rotation = {0, 360},
            .spin = {-400, 400}});
}

} // namespace kit
