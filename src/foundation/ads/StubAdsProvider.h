#pragma once

#include "engine/scene/Component.h"
#include "foundation/ads/IAdsProvider.h"

namespace ZORTool::SDK {

// Pretends to show ads, for a facade that has no real provider.
class StubAdsProvider final : public IAdsProvider {
public:
    using Logger = engine::Callback<const std::string&>;

    // A rewarded ad takes `delay` seconds of real time, as a task of the runner.
    StubAdsProvider(bool mockSuccess, float delay, Logger log,
                    engine::Ref<engine::Component> runner);

    void Init(Done onInitialized) override;
    bool IsReady(AdType) const override { return _mockSuccess; }
    void ShowRewarded(const std::string& where, Done onSuccess, Done onFail) override;
    void ShowInterstitial(const std::string& where, Done onClosed, Done onFail) override;
    void ShowAppOpen(const std::string& where, Done onClosed, Done onFail) override;
    void ShowBanner(const std::string& where) override;
    void HideBanner() override;
    // There is nothing to fetch.
    void Load(AdType) override {}

private:
    bool _mockSuccess;
    float _delay;
    Logger _log;
    engine::Ref<engine::Component> _runner;
};

} // namespace ZORTool::SDK
