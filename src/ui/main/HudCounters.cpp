/*
 * Builds the coin, ticket and viewer counters under a given parent. Each function lays out the
 * pictures and text, then adds a component to the counter's own object and hands it the text to
 * write to.
 */
#include "ui/main/HudCounters.h"

#include "ui/kit/Kit.h"
#include "ui/main/FrameCoin.h"
#include "ui/main/FrameGPS.h"
#include "ui/main/FrameTicket.h"
#include "ui/main/FrameView.h"

using namespace kit;

engine::Object& BuildCoinCounter(Parent parent, const Place& place) {
    const Plate coins = Counter(parent, "Coins", "ui/coin", place);
    coins.image.Owner().Add<FrameCoin>().textCount = coins.text;

    auto& income = Row(coins, "Income", {.gap = 6}, Bottom(-52, 22).Size(280, 46));
    Picture(income, "Icon", "ui/passive_income", Size(42));
    auto& amount = Text(income, "Text", "", style::Small.Colored(color::Mint));
    // The icon takes 42 and the gap 6 of the row's 280, which leaves 232 for the amount.
    LimitWidth(amount, 230);
    income.Add<FrameGPS>().textCount = amount;
    return coins.image.Owner();
}

engine::Object& BuildTicketCounter(Parent parent, const Place& place) {
    const Plate tickets = Counter(parent, "Tickets", "ui/ticket", place);
    tickets.text.GetTransform().Stretch(82, 0, 14, 0);
    tickets.image.Owner().Add<FrameTicket>().textCount = tickets.text;
    return tickets.image.Owner();
}

FrameView& BuildViewerCounter(Parent parent, const Place& place) {
    constexpr float LightWidth = 136.0f;
    auto& pill = Pill(parent, "Viewers", place);
    auto& light = Shape(pill, "Live", "kit/bar-alert", color::White, Left().Tall(LightWidth));
    Pulse(Shape(light, "Dot", "kit/circle", color::White, Left(18).Size(14)), 0.35f, 1.4f);
    Label(light, "Text", "Gameplay.Hud.Live", style::Light.Sized(32).Heavy(), Fill(38, 0, 14, 0));

    Picture(pill, "Icon", "ui/viewers", Left(LightWidth + 10).Size(44));
    auto& counter = pill.Owner().Add<FrameView>();
    // The icon starts at 146 and is 44 wide, so it ends at 190. The number starts at 192, just
    // clear of it, and LightWidth moves both together.
    counter.textView =
        Text(pill, "Text", "0", style::Light.Sized(34).Heavy(), Fill(LightWidth + 56, 0, 16, 0));
    return counter;
}
