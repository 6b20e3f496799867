/*
 * Builds three claim popups in code. Each builder adds the popup component to the given root, lays
 * out a dialog card, stores the texts and buttons in the popup's fields and connects the clicks.
 * ClaimDonatePopup and FreeGiftPopup write to some of these fields without a null check when they
 * are shown, so a field dropped here breaks Show.
 */
#include "ui/screens/claims/ClaimLayouts.h"

#include "foundation/localization/LocalizationKeys.h"
#include "ui/kit/Kit.h"
#include "ui/rewards/OfferLayout.h"
#include "ui/screens/claims/ClaimAfkPopup.h"
#include "ui/screens/claims/ClaimDonatePopup.h"
#include "ui/screens/claims/FreeGiftPopup.h"

#include <array>

using namespace kit;
namespace Keys = LocalizationKeys;

namespace {

// Shared by the donation and away-income popups. The button is returned without a handler, so the
// caller has to attach its own.
engine::Button& PlainClaimButton(Parent card) {
    return Button(card, "Claim", Keys::Common::ActionClaim, Tone::Plain, Size(420, 120)).button;
}

// The bar with its coloured stretches, the frames that light them, and the arrow.
void BuildMultiplierBar(Parent card, ClaimAfkPopup& popup) {
    constexpr float SegmentWidth = 148.0f;
    constexpr float SegmentHeight = 104.0f;
    constexpr std::array Tones{Tone::Buy, Tone::Coin, Tone::Primary, Tone::Coin, Tone::Buy};
    // Five segments of 148 make the bar 740 wide; the track behind reaches 10 further on each
    // side, for 760.
    constexpr float Width = SegmentWidth * Tones.size();

    // The extra 64 of height leaves room under the segments for the arrow, which is anchored to
    // the bottom.
    auto& bar = Box(card, "Multipliers", Size(Width, SegmentHeight + 64));
    Shape(bar, "Track", "kit/rounded", color::Ink, Top(-10).Size(Width + 20, SegmentHeight + 20));
    auto& tiles = Box(bar, "Tiles", Top().Size(Width, SegmentHeight));
    auto& frames = Box(bar, "Frames", Top().Size(Width, SegmentHeight));
    for (std::size_t index = 0; index < Tones.size(); ++index) {
        // Segments are placed from the left edge by index, so the third starts at 296.
        const Place place = Left(SegmentWidth * index).Size(SegmentWidth, SegmentHeight);
        const engine::Sprite face = ButtonSprite(Tones[index]);
        // Each segment is drawn twice in the same place: a pale tile at 45 percent, and a
        // full-strength frame in the layer above it, which also carries the number.
        Shape(tiles, "Tile", "", color::White.WithAlpha(0.45f), place).SetSprite(face);
        auto& frame = Shape(frames, "Frame", "", color::White, place);
        frame.SetSprite(face);
        // The popup's multipliers need an entry for each of the five tones, or this lookup fails
        // while the popup is being built.
        Text(frame, "Multiplier", "×" + std::to_string(popup.multipliers.at(index)),
             style::Outlined.Sized(56));
    }
    // The popup gets the frames and the arrow to work with. The pale tiles are not handed over, so
    // they remain visible wherever a frame is not.
    popup.mash = frames;
    popup.arrow = Picture(bar, "Arrow", "ui/arrow_up", Bottom(-6).Size(88)).Owner();
}

// Lifts the button's caption, and returns the text of the coins under it.
engine::Text& AddAmountLine(const ButtonParts& button) {
    // Moves the caption's parent rather than the caption itself, to free the bottom of the button
    // for the amount.
    button.label->Owner().Parent()->GetTransform().Stretch(0, 64, 0, 6);
    return Amount(button.content, "Amount", "ui/coin", style::Reward.Sized(46), Bottom(10)).text;
}

} // namespace

void BuildClaimDonatePopup(engine::Object& root) {
    auto& popup = root.Add<ClaimDonatePopup>();
    const auto card =
        Dialog(popup, {.title = Keys::UI::ClaimDonationTitle, .width = 840, .tone = Tone::Coin});
    Showpiece(card, "ui/coin_bag");
    Label(card, "YouGot", Keys::UI::ClaimDonationYouGot, style::Heading);
    popup.textCountCoin = Amount(card, "Amount", "ui/coin").text;

    // Comes before the handlers below, which need the popup's ad and ticket buttons to exist.
    const auto offer = AdOrTicketButtons(card, popup, Keys::Common::ActionClaimX2);
    // Fills the same area as the ad and ticket buttons. ClaimDonatePopup::Show activates the free
    // button before the first claim and the ad button after it, so the two do not compete for the
    // space.
    const auto free =
        Button(offer.root, "ClaimFree", Keys::Common::ActionClaimX2, Tone::Buy, Fill());
    Tag(free, "Free", Keys::Common::ActionFree, TopRight(-24, -24).Size(190, 56));
    Pulse(free, 0.04f);
    popup.btnX2GiftFree = free;

    // Both doubling buttons share one handler, which chooses between the free claim and the ad by
    // the saved flag.
    popup.btnWatchAd->onClick.Add({&popup, &ClaimDonatePopup::_OnX2Gift});
    popup.btnX2GiftFree->onClick.Add({&popup, &ClaimDonatePopup::_OnX2Gift});
    popup.btnUseTicket->onClick.Add({&popup, &ClaimDonatePopup::_OnButtonUseTicket});
    PlainClaimButton(card).onClick.Add({&popup, &ClaimDonatePopup::_OnClaim});
}

void BuildClaimAfkPopup(engine::Object& root) {
    auto& popup = root.Add<ClaimAfkPopup>();
    kit::GuardArrival(popup);
    const auto card = Dialog(popup, {.title = Keys::UI::AfkGiftTitle, .tone = Tone::Skill});
    // The counter hangs on the showpiece's parent, so that its position is measured from the
    // bottom of the stage and not of the card.
    engine::Object& stage = *Showpiece(card, "ui/coin_chest").Owner().Parent();
    popup.textAfkTime = Counter(stage, "TimeAway", "ui/clock", Bottom(-14).Size(270, 68)).text;
    popup.textYouGot = Label(card, "Message", "");
    popup.textCountCoin = Amount(card, "Amount", "ui/coin").text;
    BuildMultiplierBar(card, popup);

    // Given an explicit size, as each button carries a line of coins under its caption. Ad and
    // ticket have separate texts, so the popup has to fill in both pairs.
    const auto offer = AdOrTicketButtons(card, popup, "", Size(560, 184));
    popup.textClaimAds = offer.ad.label;
    popup.textClaimTicket = offer.ticket.label;
    popup.textCountCoinAds = AddAmountLine(offer.ad);
    popup.textCountCoinTicket = AddAmountLine(offer.ticket);

    popup.btnWatchAd->onClick.Add({&popup, &ClaimAfkPopup::_OnX2Gift});
    popup.btnUseTicket->onClick.Add({&popup, &ClaimAfkPopup::_OnButtonUseTicket});
    PlainClaimButton(card).onClick.Add({&popup, &ClaimAfkPopup::_OnClaim});
}

void BuildFreeGiftPopup(engine::Object& root) {
    auto& popup = root.Add<FreeGiftPopup>();
    kit::GuardArrival(popup);
    const auto card =
        Dialog(popup, {.title = "", .width = 840, .tone = Tone::Ad, .hasClose = false});
    // Kept so that BindLocalizedLabels can write the title at each showing.
    popup._titleText = card.title;
    Showpiece(card, "ui/ticket_pack_5", 340, color::Sky);
    popup._youGotText = Label(card, "YouGot", "", style::Heading);
    popup._ticketAmountText =
        Amount(card, "Amount", "ui/ticket", style::Reward.Colored(color::Sky)).text;
    popup._ticketHintText = Label(card, "Hint", "", style::Caption.Wrapped());

    const auto claim = Button(card, "Claim", Keys::Common::ActionClaim, Tone::Buy, Size(480, 150));
    claim.button.onClick.Add({&popup, &FreeGiftPopup::_OnButtonClaimClick});
}
