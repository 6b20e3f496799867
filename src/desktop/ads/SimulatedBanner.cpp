/*
 * Shows a banner strip on a layer of its own and decides when a new ad is due. Loading and the
 * game's wish to see the banner arrive separately, and the strip is active only while both hold.
 * While it is live, a countdown raises onImpression, which the owner answers with revenue or a
 * failure.
 */
#include "desktop/ads/SimulatedBanner.h"

#include "desktop/Settings.h"
#include "desktop/SystemWidgets.h"
#include "engine/ui/Canvas.h"

using engine::Object;
using engine::TextAlignment;
using platform::MediatedBanners;

namespace desktop {

namespace {

using namespace system;

// The card is 120 high, which leaves 10 units of the strip above and below it.
constexpr float Height = 140.0f;
constexpr double UsualRefreshSeconds = 60.0;
constexpr engine::Color Cream = engine::Color::Hex(0xFFF1D0);

} // namespace

SimulatedBanner& SimulatedBanner::Create(MediatedBanners::Position position) {
    const Object& layer = AddLayer("SimulatedBanner", [position](Object& root) {
        // Under the phone's other screens.
        auto* canvas = root.Get<engine::Canvas>();
        canvas->SetSortingOrder(canvas->SortingOrder() - 1);
        // Anchors run from 0 at the bottom to 1 at the top; every position but TopCentre ends up
        // at the bottom.
        const float edge = position == MediatedBanners::Position::TopCentre ? 1.0f : 0.0f;
        root.Add<SimulatedBanner>().BuildStrip(root, edge);
    });
    return *layer.Get<SimulatedBanner>();
}

void SimulatedBanner::BuildStrip(Object& layer, float edge) {
    Object& strip = Box(layer, "AdBanner", {{0.5f, edge}, {}, {0, Height}});
    // Anchored from the left side to the right, so the width of 0 above means no more and no less
    // than the window's width.
    strip.GetTransform().SetAnchors({0, edge}, {1, edge});
    _strip = strip.Add<engine::Image>();
    _strip->SetHitTarget(true);
    // Goes through a lambda because the owner sets onClicked only after Create has returned.
    strip.Add<engine::Button>().onClick.Add({this, [this] { onClicked(); }});

    Object& card = Panel(strip, "Card", Cream, {.offset = {}, .size = {1056, 120}}).Owner();
    Picture(card, "Product", "adverts/donut", {Left, {24, 0}, {108, 108}});
    Label(card, "Title", "Donut Planet", {44, Ink, TextAlignment::Left},
          {Left, {152, 22}, {580, 58}});
    Label(card, "Slogan", "Sprinkles in every orbit.", {30, FaintInk, TextAlignment::Left},
          {Left, {152, -26}, {580, 42}});
    SimulatedBadge(card, Right, {-32, 0});
    strip.SetActive(false);
}

void SimulatedBanner::MarkLoaded() {
    _isLoaded = true;
    RefreshVisibility();
}

void SimulatedBanner::SetWanted(bool isWanted) {
    _isWanted = isWanted;
    RefreshVisibility();
}

void SimulatedBanner::SetBackgroundColor(engine::Color color) {
    _strip->SetColor(color);
}

void SimulatedBanner::RefreshVisibility() {
    // Only the strip is switched. This component sits on the layer above it, which is why OnFrame
    // has to check the strip itself.
    _strip->Owner().SetActive(_isLoaded && _isWanted);
}

void SimulatedBanner::OnFrame() {
    if (!_strip->IsLive()) {
        return;
    }
    // The countdown stands still while the strip is hidden: a banner hidden with 20 seconds left
    // goes on from 20.
    _secondsToRefresh -= engine::Time::RealDelta();
    // It starts at 0, so the first live frame already counts as an impression. The interval is
    // read anew each time, so a changed setting applies from the next refresh.
    if (_secondsToRefresh <= 0.0f) {
        _secondsToRefresh =
            static_cast<float>(Settings::Number("ads.banner.refreshSeconds", UsualRefreshSeconds));
        onImpression();
    }
}

} // namespace desktop
