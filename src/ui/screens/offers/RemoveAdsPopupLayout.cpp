/*
 * Builds the remove-ads popup: a subtitle, a well of shared features, two offer cards side by side
 * and a footer. AddOffer makes what both cards have in common, and AddPlainOffer and
 * AddBundleOffer add their own pictures and titles. Most texts are created empty and handed to the
 * view or the popup, which fill them when the popup is shown. A text that is not assigned to its
 * field here would therefore stay blank.
 */
#include "ui/screens/offers/RemoveAdsPopup.h"

#include "foundation/localization/LocalizationKeys.h"
#include "ui/kit/Kit.h"
#include "ui/screens/offers/OldPrice.h"

namespace {

using namespace kit;
using OfferType = RemoveAdsOfferView::OfferType;

constexpr TextStyle OfferTitle = style::Heading.Sized(42);

// A line after a tick.
engine::Text& AddFeature(Parent list, const TextStyle& look, float height) {
    // The tick is a little smaller than the line and the text is inset past it. For a height of 46
    // the tick is 38 and the inset 50.
    auto& line = Box(list, "Feature", Wide(height));
    Picture(line, "Tick", "ui/check", Left().Size(height - 8));
    return Label(line, "Text", "", look.Left(), Fill(height + 4, 0, 0, 0));
}

// A card with the prices and the button at its foot.
RemoveAdsOfferView& AddOffer(Parent row, OfferType type, CardTone tone, const char* buttonName) {
    auto& card = Card(row, "Offer", tone, Size(428, 776));
    auto& view = card.Owner().Add<RemoveAdsOfferView>();
    view.offerType = type;
    // The button below stands at 36 and is 130 high, so it reaches 166, and the old price at 172
    // sits just above it.
    view.priceOldText = BuildOldPrice(card, Bottom(172));
    const auto buy =
        Button(card, buttonName, {.text = "", .tone = Tone::Buy}, Bottom(36).Size(360, 130));
    view.buyButton = buy;
    // The button's own label serves as the price text, so RefreshPrice writes the price on the
    // button.
    view.priceText = buy.label;
    return view;
}

RemoveAdsOfferView& AddPlainOffer(Parent row) {
    auto& view = AddOffer(row, OfferType::RemoveAds, CardTone::White, "BuyRemoveAds");
    Shape(view, "Glow", "kit/glow", color::Rose.WithAlpha(0.6f), Top(10).Size(400));
    Picture(view, "Icon", "ui/no_ads", Top(100).Size(240));
    view.titleText =
        Label(view, "Title", "", OfferTitle.Sized(50).Wrapped(), Top(380).Wide(140, 30));
    return view;
}

void AddBadges(RemoveAdsOfferView& view) {
    const TextStyle words = style::Light.Sized(32).Heavy();
    auto& sticker = Shape(view, "Popular", "kit/tag", color::White, Top(-30).Size(390, 68));
    auto& line = Row(sticker, "Words", {.gap = 10}, Fill());
    view.mostText = Label(line, "Most", "", words);
    view.popularText = Label(line, "Popular", "", words);
    // With the gap of 10 the two limits come to 350, which keeps longer translations inside the
    // sticker's 390.
    LimitWidth(*view.mostText, 130);
    LimitWidth(*view.popularText, 210);

    auto& burst = Picture(view, "Saving", "ui/burst", TopRight(-52, 36).Size(160));
    burst.GetTransform().SetRotation(-12);
    Pulse(burst);
    // The text is a child of the burst, so it tilts and pulses with it.
    view.saveText = Label(burst, "Text", "", style::Small.Sized(36), Fill(14, 30, 14, 30));
}

RemoveAdsOfferView& AddBundleOffer(Parent row) {
    auto& view = AddOffer(row, OfferType::RemoveAdsTicket, CardTone::Gold, "BuyBundle");
    Shine(view, "Shine", Top(-10).Size(330), color::White);
    Picture(view, "Icon", "ui/no_ads", Top(66, -80).Size(160));
    Bob(Picture(view, "Tickets", "ui/ticket_pack_2", Top(56, 50).Size(210)), {0, 6});
    view.titleRemoveAdsText = Label(view, "Title", "", OfferTitle, Top(250).Wide(54, 28));

    const TextStyle extra = OfferTitle.Colored(color::Blue);
    auto& tickets = Row(view, "Extra", {.gap = 10}, Top(302).Wide(54, 28));
    // The row reads like "+ 20 Tickets". The sign is fixed here, while the amount and the unit
    // wait for BindBundleLabels.
    Text(tickets, "Plus", "+", extra);
    view.titleTicketAmountText = Text(tickets, "Amount", "", extra);
    view.titleTicketsText = Label(tickets, "Unit", "", extra);
    LimitWidth(*view.titleTicketsText, 250);

    const TextStyle feature = style::Body.Sized(32).OneLine();
    // The two lines of 46 and the note of 70 take 162, so the column runs from 366 to 528.
    auto& features = Column(view, "Features", {.gap = 0}, Top(366).Wide(0, 28));
    view.featureAllAboveText = AddFeature(features, feature, 46);
    view.featureTicketText = AddFeature(features, feature, 46);
    view.featureTicketNoteText =
        Label(features, "Note", "", style::Caption.Sized(28).Wrapped(), Wide(70));
    AddBadges(view);
    return view;
}

} // namespace

void BuildRemoveAdsPopup(engine::Object& root) {
    namespace keys = LocalizationKeys::UI;
    auto& popup = root.Add<RemoveAdsPopup>();
    kit::GuardArrival(popup);
    const auto card = Dialog(popup, {.title = keys::RemoveAdsTitle, .width = 1000, .gap = 24});
    popup.subtitleText = Label(card, "Subtitle", "", style::Body.Heavy());

    // What the plain offer gives stands above both, since the bundle gives it too.
    auto& features = Well(card, "Features", Wide(250));
    // Three lines of 64, two gaps of 6 and the padding of 20 above and below make 244, which fits
    // the well's 250. A fourth line would need a taller well.
    ArrangeInColumn(features, {.gap = 6, .padding = engine::Margins::Symmetric(60, 20)});
    Space(card, 4);
    auto& offers = Row(card, "Offers");
    // The well is created before the cards so that it stands above them, but its lines are added
    // only now, because the plain view has to exist to hold them. That view fills these texts
    // although they lie outside its card.
    auto& plain = AddPlainOffer(offers);
    plain.featureBannerText = AddFeature(features, style::Body.OneLine(), 64);
    plain.featureFullscreenText = AddFeature(features, style::Body.OneLine(), 64);
    plain.featureKeepRewardText = AddFeature(features, style::Body.OneLine(), 64);
    popup.removeAdsOffer = plain;
    popup.removeAdsTicketOffer = AddBundleOffer(offers);
    Label(card, "Footer", keys::RemoveAdsFooter, style::Caption.Wrapped());
}
