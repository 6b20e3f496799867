/*
 * Builds the ticket shop's objects in code and leaves the popup holding references to the parts
 * that change later. The builder adds the popup to the root, then fills one dialog from the top:
 * the ad removal card, the ticket heading with its counter, and the grid of packs. Texts that
 * start out empty are stored on the popup, so that it can fill them in. The pack's place in the
 * list ties together its tone, amount, picture, button and price.
 */
#include "ui/screens/offers/TicketShopPopup.h"

#include "engine/render/ParticleEmitter.h"
#include "services/store/IAPManager.h"
#include "ui/kit/Kit.h"
#include "ui/main/HudCounters.h"
#include "ui/screens/offers/ItemPackIap.h"
#include "ui/screens/offers/OldPrice.h"

#include <fmt/format.h>

namespace {

using namespace kit;

// The size of this list sets how many pack cards are built. A seventh tone would also need a
// seventh entry in IAPManager::TicketPackAmounts and a picture named ui/ticket_pack_7.
constexpr std::array PackTones{CardTone::White,  CardTone::White, CardTone::Mint,
                               CardTone::Violet, CardTone::Pink,  CardTone::Gold};

void AddRemoveAdsCard(Parent body, TicketShopPopup& popup) {
    auto& card = Card(body, "NoAds", CardTone::Gold, Wide(270));
    Shine(card, "Shine", Left(-10, 4).Size(260), color::White);
    Picture(card, "Icon", "ui/no_ads", Left(34, 4).Size(172));
    popup.noAdsText = Label(card, "Title", "", style::Title.Left().Colored(color::Gold),
                            TopLeft(228, 30).Size(324, 76));
    popup.removeAdsPermanentlyText =
        Label(card, "Promise", "", style::Body.Sized(32).Left(), TopLeft(228, 108).Size(340, 80));
    popup.featureKeepRewardText =
        Label(card, "Note", "", style::Caption.Sized(28).Left(), BottomLeft(228, 34).Size(620, 40));

    const auto buy = Button(card, "BuyNoAds", {.tone = Tone::Buy}, TopRight(30, 72).Size(270, 120));
    popup.noAdsButton = buy;
    popup.noAdsButtonSprites = {ButtonSprite(Tone::Buy), ButtonSprite(Tone::Disabled)};
    // Both prices share this box, so switching it off takes the current and the old price away
    // together.
    auto& prices = Box(buy.content, "Prices");
    popup.noAdsBuyContent = prices;
    popup.noAdsPrice = Text(prices, "Price", "", style::Outlined.Sized(44), Fill(20, 6, 20, 6));
    popup.noAdsPriceOld = BuildOldPrice(prices, Top(-48));
    // It has the same insets as the price but sits outside the prices' box, so the two would
    // overlap if both were shown.
    popup.noAdsPurchasedText =
        Label(buy.content, "Purchased", "", style::Outlined.Sized(40), Fill(20, 6, 20, 6));
}

void AddPack(Parent grid, TicketShopPopup& popup, std::size_t index) {
    // Names and pictures count from 1 but the arrays from 0: index 0 gives Pack1 and
    // ui/ticket_pack_1 with the amount at 0.
    const std::size_t number = index + 1;
    auto& card = Card(grid, "PackCard", PackTones[index]);
    card.Owner().Add<ItemPackIap>();
    PopsIn(card, 0.03f * static_cast<float>(number));
    Shape(card, "Glow", "kit/glow", color::Sky.WithAlpha(0.7f), Top(0).Size(260));
    Picture(card, "Tickets", fmt::format("ui/ticket_pack_{}", number), Top(18).Size(210));
    Text(card, "Amount", fmt::format("x{}", IAPManager::TicketPackAmounts[index]), style::Title,
         Top(192).Wide(72, 20));
    const auto buy = Button(card, fmt::format("Pack{}", number), {.text = "", .tone = Tone::Buy},
                            Bottom(28).Wide(size::MinTouch, 22));
    // The button and its label are appended together, so one index finds both the button and the
    // price of a pack.
    popup.packButtons.emplace_back(buy.button);
    popup.packPrices.emplace_back(buy.label);
}

// The ticket is listed twice against one star, so an even pick gives two tickets for each star.
// With playOnEnable off, the burst waits until it is started.
engine::ParticleSettings TicketShower() {
    return {.sprites = {engine::Sprite::Load("ui/ticket"), engine::Sprite::Load("ui/ticket"),
                        engine::Sprite::Load("ui/star")},
            .burst = 26,
            .playOnEnable = false,
            .realTime = true,
            .lifetime = {0.9f, 1.4f},
            .direction = {50, 130},
            .speed = {700, 1500},
            .gravity = {0, -2200},
            .size = {60, 110},
            .rotation = {0, 360},
            .spin = {-300, 300}};
}

} // namespace

void BuildTicketShopPopup(engine::Object& root) {
    auto& popup = root.Add<TicketShopPopup>();
    const auto card = Dialog(popup, {.title = "", .width = 1000, .tone = Tone::Ad, .gap = 24});
    popup.shopTitle = card.title;
    AddRemoveAdsCard(card, popup);
    auto& heading = Box(card, "TicketHeading", Wide(80));
    popup.ticketTitle = Label(heading, "Title", "", style::Heading.Left(), Fill(12, 0, 250, 0));
    BuildTicketCounter(heading, Right(4).Size(220, 68));
    auto& grid = Grid(card, "Packs", 3, {280, 410}, {.gap = 20});
    for (std::size_t index = 0; index < PackTones.size(); ++index) {
        AddPack(grid, popup, index);
    }
    // The emitter hangs from the root and not from the card, so it takes no place in the card's
    // layout.
    popup.ticketEffect = Box(root, "Shower", Size(1)).Add<engine::ParticleEmitter>(TicketShower());
}
