/*
 * Plays one ad on a system screen of its own. Open builds the screen, OnCreated connects the
 * buttons and starts Play, and Play animates frame by frame until the time is up or the ad is cut
 * short. The buttons, a pause and the end of the time all lead to Close, which raises onClosed.
 */
#include "desktop/ads/SimulatedAd.h"

#include "desktop/SystemScreen.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"

#include <fmt/core.h>

#include <cmath>

using engine::Object;

namespace desktop {

namespace {

constexpr float RewardNoticeSeconds = 0.6f;
// At this speed the rays need 360 / 14, about 26 seconds, for a full turn; the product sways once
// in 2π / 3.5, about 1.8 seconds.
constexpr float RayDegreesPerSecond = 14.0f;
constexpr float SwayDegrees = 5.0f;
constexpr float SwayRadiansPerSecond = 3.5f;

} // namespace

SimulatedAd& SimulatedAd::Open(const Options& options) {
    const SystemScreen& screen =
        SystemScreen::Open("SimulatedAd", engine::Color::White(), [&options](Object& root) {
            // Options and widgets are filled in while the screen is being built, because OnCreated
            // relies on both.
            auto& ad = root.Add<SimulatedAd>();
            ad._options = options;
            BuildSimulatedAd(root, ad, options.kind);
        });
    return *screen.Owner().Get<SimulatedAd>();
}

void SimulatedAd::Close() {
    // The buttons and the end of Play can both come here, and a call during destruction must not
    // raise onClosed again.
    if (!Owner().IsBeingDestroyed()) {
        Owner().Get<SystemScreen>()->Close();
        onClosed();
    }
}

void SimulatedAd::OnCreated() {
    clickButton->onClick.Add({this, &SimulatedAd::Click});
    closeButton->onClick.Add({this, &SimulatedAd::Close});
    status->SetEnabled(_options.showsCountdown);
    StartTask(Play());
}

// As on a phone, a player who leaves during an ad comes back to the game and not to the ad.
void SimulatedAd::OnPause(bool isPaused) {
    if (isPaused) {
        CloseSoon();
    }
}

engine::Task SimulatedAd::Play() {
    float elapsed = 0.0f;
    do {
        Animate(elapsed);
        co_await engine::NextFrame();
        elapsed += engine::Time::RealDelta();
    } while (elapsed < _options.seconds && !_isCutShort);

    // Only an ad that ran its full time earns the reward; one cut short goes straight to Close.
    if (!_isCutShort && _options.kind == AdKind::Rewarded) {
        // The loop ends without drawing its last step, so the bar is filled up here.
        Animate(_options.seconds);
        status->SetText("Reward earned!");
        onWatched();
        co_await engine::RealSeconds(RewardNoticeSeconds);
    }
    Close();
}

void SimulatedAd::Animate(float elapsed) const {
    // With a length of 0 the share is 1 and nothing is divided by zero. At 7.5 of 30 seconds it is
    // 0.25, a quarter of the bar.
    const float share = elapsed < _options.seconds ? elapsed / _options.seconds : 1.0f;
    progress->GetTransform().SetAnchors({0.0f, 0.0f}, {share, 1.0f});
    rays->GetTransform().SetRotation(-RayDegreesPerSecond * elapsed);
    product->GetTransform().SetRotation(SwayDegrees * std::sin(SwayRadiansPerSecond * elapsed));

    const char* outcome = _options.kind == AdKind::Rewarded ? "Reward" : "Closes";
    // Rounded up: 7.2 seconds into 30 leaves 22.8 and shows 23, so the count does not reach 0
    // before the time is up.
    status->SetText(fmt::format("{} in {}", outcome, std::ceil(_options.seconds - elapsed)));
}

void SimulatedAd::Click() {
    onClicked();
    if (_options.dismissesOnClick) {
        Close();
    }
}

} // namespace desktop
