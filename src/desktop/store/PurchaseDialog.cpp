#include "desktop/store/PurchaseDialog.h"

#include "desktop/SystemScreen.h"
#include "desktop/SystemWidgets.h"
#include "desktop/store/StoreListings.h"

using engine::Object;
using engine::TextAlignment;

namespace desktop {

namespace {

using namespace system;

void AddProduct(Object& card, const StoreListing& listing) {
    Object& row = Panel(card, "Product", Mist, {Top, {0, -150}, {880, 260}}).Owner();
    Picture(row, "Icon", listing.icon, {Left, {36, 0}, {190, 190}});
    Label(row, "Title", listing.title, {46, Ink, TextAlignment::Left},
          {Left, {264, 44}, {590, 70}});
    Label(row, "Price", listing.details.localizedPriceText, {60, Accent, TextAlignment::Left},
          {Left, {264, -40}, {590, 84}});
}

void AnswerWith(engine::Button& button, bool isBought, const engine::Callback<bool>& onAnswer) {
    auto* screen = button.Owner().GetInParents<SystemScreen>();
    const auto answer = [screen, isBought, onAnswer] {
        screen->Close();
        onAnswer(isBought);
    };
    button.onClick.Add({screen, answer});
}

} // namespace

void ShowPurchaseDialog(const StoreListing& listing, const engine::Callback<bool>& onAnswer) {
    SystemScreen::Open("PurchaseDialog", Shade, [&](Object& screen) {
        Object& card = Panel(screen, "Card", Paper, {Bottom, {0, 48}, {984, 730}}).Owner();
        Label(card, "Source", "Store", {52, Ink, TextAlignment::Left},
              {TopLeft, {60, -44}, {500, 76}});
        SimulatedBadge(card, TopRight, {-52, -52});
        AddProduct(card, listing);
        Label(card, "Note", "This purchase is simulated. You will not be charged.", {32, FaintInk},
              {Top, {0, -440}, {880, 70}});

        auto& cancel = Button(card, "StoreCancel", "Cancel", Emphasis::Quiet,
                              {Bottom, {-228, 56}, {424, 130}});
        auto& buy =
            Button(card, "StoreBuy", "Buy", Emphasis::Strong, {Bottom, {228, 56}, {424, 130}});
        AnswerWith(cancel, false, onAnswer);
        AnswerWith(buy, true, onAnswer);
    });
}

} // namespace desktop
