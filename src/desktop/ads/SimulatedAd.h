#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace desktop {

enum class AdKind { Rewarded, Interstitial, AppOpen, Native };

// A full-screen ad for something that does not exist. It counts down and closes by itself; the
// player can close it sooner ("AdClose") or click it ("AdClick").
class SimulatedAd final : public engine::Component {
public:
    struct Options {
        AdKind kind = AdKind::Interstitial;
        float seconds = 0.0f;
        bool showsCountdown = true;
        bool dismissesOnClick = false;
    };

    static SimulatedAd& Open(const Options& options);
    void Close();
    // In the next frame, and without a reward.
    void CloseSoon() { _isCutShort = true; }

    engine::Callback<> onClicked;
    // A rewarded ad ran to its end.
    engine::Callback<> onWatched;
    engine::Callback<> onClosed;

    engine::Ref<engine::Object> product;
    engine::Ref<engine::Object> rays;
    engine::Ref<engine::Object> progress;
    engine::Ref<engine::Text> status;
    engine::Ref<engine::Button> clickButton;
    engine::Ref<engine::Button> closeButton;

private:
    void OnCreated() override;
    void OnPause(bool isPaused) override;

    engine::Task Play();
    void Animate(float elapsed) const;
    void Click();

    Options _options;
    bool _isCutShort = false;
};

void BuildSimulatedAd(engine::Object& screen, SimulatedAd& ad, AdKind kind);

} // namespace desktop
