#pragma once

#include "engine/scene/Component.h"
#include "sdk/ads/IAdsInterface.h"

namespace tvk {

// Mediations draw their ads themselves, so this view has nothing to do.
class IAdOuthouseView {
public:
    virtual ~IAdOuthouseView() = default;
};
class AdOuthouseView final : public engine::Component, public IAdOuthouseView {};

// The mediation sources, in the order in which they are asked.
class AdOuthouseModel final {
public:
    using Controllers = std::vector<engine::Ref<IAdsInterface>>;

    // One that is listed already keeps its place.
    void AddOutHouseController(engine::Ref<IAdsInterface> controller);
    const Controllers& GetOutHouseControllers() const { return outHouseControllers; }

private:
    Controllers outHouseControllers;
};

// What the coordinator asks of the mediation sources. A show tells whether it started.
class IAdOuthousePresenter {
public:
    virtual ~IAdOuthousePresenter() = default;

    virtual void Initialize() = 0;
    virtual bool IsVideoRewardAdsReady() = 0;
    virtual bool IsInterstitialAdsReady() = 0;
    virtual bool ShowVideoAds(engine::Callback<> onUserEarnedReward, engine::Callback<> onAdClosed,
                              engine::Callback<> onShowFail) = 0;
    virtual bool ShowInterstitial(engine::Callback<> onShowCompleted, engine::Callback<> onAdClosed,
                                  engine::Callback<> onShowFail) = 0;
    virtual void AddAdOutHouseController(engine::Ref<IAdsInterface> controller) = 0;
};

// Shows on the first mediation source that is ready.
class AdOuthousePresenter final : public engine::Referable, public IAdOuthousePresenter {
public:
    AdOuthousePresenter(engine::Ref<IAdOuthouseView> view, AdOuthouseModel model)
        : _view(std::move(view)), _model(std::move(model)) {}

    void Initialize() override {}
    bool IsVideoRewardAdsReady() override;
    bool IsInterstitialAdsReady() override;
    // When a source throws, onShowFail runs and the next one is tried.
    bool ShowVideoAds(engine::Callback<> onUserEarnedReward, engine::Callback<> onAdClosed,
                      engine::Callback<> onShowFail) override;
    // Only one source is tried.
    bool ShowInterstitial(engine::Callback<> onShowCompleted, engine::Callback<> onAdClosed,
                          engine::Callback<> onShowFail) override;
    void AddAdOutHouseController(engine::Ref<IAdsInterface> controller) override;

private:
    engine::Ref<IAdOuthouseView> _view;
    AdOuthouseModel _model;
};

} // namespace tvk
