#include "core/startup/Splash.h"

#include "engine/render/Texture.h"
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

    auto& backdrop = Picture(root, "Backdrop", "splash/backdrop", Size(1080, 2520));
    backdrop.SetHitTarget(true);
    auto& logo = Picture(root, "Logo", "splash/logo", Centre(0, 520).Size(900, 520));
    Bob(logo);
    auto& idol = Picture(root, "Idol", "splash/idol", Centre(0, -190).Size(720, 960));
    // Each is a page of its own, which waits to be drawn; these are decoded while the window opens.
    for (const engine::Image* picture : {&backdrop, &logo, &idol}) {
        if (const auto& texture = picture->GetSprite().GetTexture()) {
            texture->DecodeAhead();
        }
    }

    splash._loadingSlider = Meter(root, "Bar", Tone::Primary, Bottom(170).Wide(56, 130));
    splash._textLoading = Text(root, "Status", "", style::Outlined.Sized(42).Wrapped().Top(),
                               Bottom(30).Wide(120, 60));
}
