#include "core/startup/Splash.h"

#include "engine/ui/Canvas.h"
#include "ui/kit/Kit.h"

namespace {

// Above everything of the game, which is built behind it, and below the system's own dialogs.
constexpr int SplashSortingOrder = 1000;

} // namespace

void BuildSplash(engine::Object& root) {
    using namespace kit;
    root.Add<engine::Canvas>(SplashSortingOrder);
    auto& splash = root.Add<Splash>();
    splash._timeCurve = engine::Curve::From(engine::Ease::InOutSine);

    Picture(root, "Backdrop", "splash/backdrop", Size(1080, 2520)).SetHitTarget(true);
    Bob(Picture(root, "Logo", "splash/logo", Centre(0, 520).Size(900, 520)));
    Picture(root, "Idol", "splash/idol", Centre(0, -190).Size(720, 960));

    splash._loadingSlider = Meter(root, "Bar", Tone::Primary, Bottom(170).Wide(56, 130));
    splash._textLoading = Text(root, "Status", "", style::Outlined.Sized(42).Wrapped().Top(),
                               Bottom(30).Wide(120, 60));
}
