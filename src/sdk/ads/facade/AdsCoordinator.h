#pragma once

#include "engine/scene/Component.h"
#include "sdk/ads/TVKAdsType.h"

namespace tvk {

class IAdInhousePresenter;
class IAdOuthousePresenter;

// Answers the facade's requests while it is enabled: it asks the ad server whose turn it is, and
// falls back on the other source. When neither has an ad, no callback runs; and a source that
// tries and fails runs onShowFail even if the other then shows.
class AdsCoordinator final : public engine::Component {
public:
    // There need be no in-house presenter.
    void Bind(IAdInhousePresenter* inhouse, IAdOuthousePresenter* outhouse);
    IAdInhousePresenter* GetInhousePresenter() const;
    IAdOuthousePresenter* GetOuthousePresenter() const;

private:
    struct Request {
        TVKAdsType type;
        // The reward of a video, or the word that an interstitial has started.
        engine::Callback<> onSuccess;
        engine::Callback<> onAdClosed;
        engine::Callback<> onShowFail;
    };

    void OnEnabled() override;
    void OnDisabled() override;

    void HandleVideoAdRequested(engine::Callback<> onUserEarnedReward,
                                engine::Callback<> onAdClosed, engine::Callback<> onShowFail);
    void HandleInterstitialRequested(engine::Callback<> onShowCompleted,
                                     engine::Callback<> onAdClosed, engine::Callback<> onShowFail);

    void ShowVideo(const Request& request, AdSourceType source) const;
    void ShowInterstitial(const Request& request, AdSourceType source) const;

    bool TryInhouseVideo(const Request& request) const;
    bool TryOuthouseVideo(const Request& request) const;
    bool TryInhouseInterstitial(const Request& request) const;
    bool TryOuthouseInterstitial(const Request& request) const;
    bool HasCreative(TVKAdsType type) const;
    void LoadCreative(TVKAdsType type) const;

    engine::Ref<IAdInhousePresenter> inhousePresenter;
    engine::Ref<IAdOuthousePresenter> outhousePresenter;
};

} // namespace tvk
