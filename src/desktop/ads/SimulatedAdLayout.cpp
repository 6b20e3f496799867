/*
 * Builds the widgets of a simulated ad from a table with one made-up product per kind. The parts
 * that SimulatedAd moves, writes to or listens to are handed back through its public references;
 * the rest is decoration. All of those references have to be set by the time the ad is created,
 * since it uses them without checking.
 */
#include "desktop/SystemWidgets.h"
#include "desktop/ads/SimulatedAd.h"

using engine::Color;
using engine::Object;
using engine::Vec2;

namespace desktop {

namespace {

using namespace system;

// The texts point to string literals, which live as long as the program, so nothing here owns
// them.
struct Advert {
    const char* format;
    const char* picture;
    const char* title;
    const char* slogan;
    Color background;
};

// In the order of AdKind.
constexpr Advert Adverts[] = {
    {"Rewarded ad", "adverts/tea", "Boba Cloud", "A little sip of sky.", Color::Hex(0x8FD8FF)},
    {"Interstitial ad", "adverts/donut", "Donut Planet", "Sprinkles in every orbit.",
     Color::Hex(0xFFD98A)},
    {"App-open ad", "adverts/cactus", "Cactus Pal", "The friend who never needs water.",
     Color::Hex(0xFFC4B0)},
    {"Native ad", "adverts/rocket", "Rocket Post", "Parcels at the speed of wow.",
     Color::Hex(0xB9B4FF)},
};

// Fills its parent completely, so the parent alone decides the size.
engine::Image& Wash(Object& parent, std::string name, Color color) {
    auto& wash = parent.AddChild(std::move(name)).Add<engine::Image>();
    wash.GetTransform().Stretch();
    wash.SetColor(color);
    return wash;
}

// Offsets count from the named corner or edge with y pointing up: negative at the top of the
// screen, positive in the footer's distance from the bottom.
void AddHeader(Object& screen, SimulatedAd& ad, const Advert& advert) {
    SimulatedBadge(screen, TopLeft, {48, -78});
    Label(screen, "Format", advert.format, {38, Ink, engine::TextAlignment::Left},
          {TopLeft, {324, -78}, {420, 60}});
    ad.closeButton =
        Button(screen, "AdClose", "Close", Emphasis::Quiet, {TopRight, {-48, -52}, {230, 112}});
}

void AddProduct(Object& screen, SimulatedAd& ad, const Advert& advert) {
    // Rays and product share this centre, so the rays turn around the product and reach (1250 -
    // 680) / 2 = 285 units beyond it on each side.
    constexpr Vec2 Stage{0, 270};
    engine::Image& rays = Picture(screen, "Rays", "fx/rays", {Middle, Stage, {1250, 1250}});
    rays.SetAlpha(0.7f);
    ad.rays = rays.Owner();
    ad.product = Picture(screen, "Product", advert.picture, {Middle, Stage, {680, 680}}).Owner();
    Label(screen, "Title", advert.title, {112}, {Middle, {0, -180}, {960, 150}});
    Label(screen, "Slogan", advert.slogan, {48}, {Middle, {0, -295}, {960, 70}});
}

void AddFooter(Object& screen, SimulatedAd& ad) {
    Object& card = Panel(screen, "Footer", Paper, {Bottom, {0, 48}, {984, 450}}).Owner();
    // Starts empty because the first step of the animation writes the text.
    ad.status = Label(card, "Status", "", {46}, {Top, {0, -36}, {860, 66}});
    Object& track = Box(card, "Track", {Top, {0, -122}, {860, 16}});
    Wash(track, "Groove", Mist);
    // Starts at full width; the animation then moves its right anchor. A share of 0.25 covers 215
    // of the track's 860 units.
    ad.progress = Wash(track, "Progress", Accent).Owner();
    ad.clickButton =
        Button(card, "AdClick", "Learn more", Emphasis::Strong, {Top, {0, -178}, {860, 140}});
    Label(card, "Note", "This ad is simulated. The product is made up.", {32, FaintInk},
          {Bottom, {0, 40}, {860, 60}});
}

} // namespace

void BuildSimulatedAd(Object& screen, SimulatedAd& ad, AdKind kind) {
    // The kind is the index, so Native, with the value 3, picks the rocket. A new kind needs its
    // own row in the same place, or this reads past the end of the table.
    const Advert& advert = Adverts[static_cast<std::size_t>(kind)];
    // Done before the ad's own pictures are added, so that the image found is the screen's
    // background.
    screen.GetInChildren<engine::Image>()->SetColor(advert.background);
    AddProduct(screen, ad, advert);
    AddHeader(screen, ad, advert);
    AddFooter(screen, ad);
}

} // namespace desktop
