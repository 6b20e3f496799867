/*
 * Moves creatives from the server into the model, and from the model onto the screen. LoadAds
 * empties a type's slot, and each item of the campaign that comes back goes through Fetch, which
 * downloads it if needed, to Store, which files and saves it. Show takes a creative from the
 * model, hands it to the view, reports it and calls LoadAds for the type it was asked for.
 * Initialize belongs before HandleConfigLoaded, which would otherwise find no saved creatives and
 * request them again.
 */
#include "sdk/ads/inhouse/AdInhousePresenter.h"

#include "sdk/ads/AdsEvents.h"
#include "sdk/ads/TVKAdManagerTracking.h"

namespace tvk {

void AdInhousePresenter::Initialize() {
    if (const std::string saved = _view.LoadTVKAdsData(); !saved.empty()) {
        _model.LoadData(saved);
    }
}

void AdInhousePresenter::HandleConfigLoaded(const TVKAds::AdsConfig& config) {
    _model.UpdateConfig(config);
    // Files go before the stock is checked: a creative whose file has just been removed then
    // counts as missing, and is fetched again below.
    _view.RemoveOldFiles(_model.AdsFolderPath(), _model.FileLimitCount());
    if (!_model.EnableFirstRequestAds()) {
        return;
    }
    for (const TVKAdsType type :
         {TVKAdsType::Icon, TVKAdsType::AdFullPortrait, TVKAdsType::VideoAdPortrait}) {
        if (!GetAdsData(type)) {
            LoadAds(type);
        }
    }
}

void AdInhousePresenter::LoadAds(TVKAdsType type) {
    // The slot is emptied in memory only. The saved text keeps the old creative until the next
    // Store.
    _model.ResetAds(type);
    const auto onCampaign = [this](const std::optional<Campaign>& campaign) {
        if (!campaign) {
            return;
        }
        // Two items of the same type share one slot, so the one stored last stays.
        for (const AdsItem& item : campaign->ads) {
            Fetch(*campaign, item);
        }
    };
    TVKAds::LoadAds(type, {this, onCampaign});
}

void AdInhousePresenter::Fetch(const Campaign& campaign, const AdsItem& item) {
    if (item.IsAdsAvaiable()) {
        Store(campaign, item);
        return;
    }
    // The campaign is captured by value, because the download may complete after the caller's
    // campaign is gone.
    const auto store = [this, campaign](const AdsItem& fetched) { Store(campaign, fetched); };
    _view.StartDownload(item, _model.AdsFolderPath(), {this, store});
}

void AdInhousePresenter::Store(const Campaign& campaign, const AdsItem& item) {
    _model.UpdateAdsData(campaign, item);
    // The whole store is saved after each item, so a later download that fails costs nothing
    // already stored.
    SaveData();
}

bool AdInhousePresenter::ShowVideoAds(Callback onUserEarnedReward, Callback onAdClosed,
                                      Callback onShowFail) {
    return ShowVideoAds(VideoTypeForScreen(), onUserEarnedReward, onAdClosed, onShowFail);
}

bool AdInhousePresenter::ShowVideoAds(TVKAdsType type, Callback onUserEarnedReward,
                                      Callback onAdClosed, Callback onShowFail) {
    // Capturing by reference holds only because Show calls this before it returns. It must not be
    // kept for later.
    const auto spawn = [&](const TVKAdsData& creative) {
        _view.SpawnVideoAds(creative, onUserEarnedReward, onAdClosed);
    };
    return Show(type, {this, spawn}, "inhouse_reward_video_ex", onShowFail);
}

bool AdInhousePresenter::ShowInterstitial(Callback onAdClosed, Callback onShowFail) {
    return ShowInterstitial(InterstitialTypeForScreen(), onAdClosed, onShowFail);
}

bool AdInhousePresenter::ShowInterstitial(TVKAdsType type, Callback onAdClosed,
                                          Callback onShowFail) {
    const auto spawn = [&](const TVKAdsData& creative) {
        _view.SpawnInterstitial(creative, onAdClosed);
    };
    return Show(type, {this, spawn}, "inhouse_interstitial_ex", onShowFail);
}

bool AdInhousePresenter::ShowIconAd(TVKAdsType type) {
    return Show(type, nullptr, "inhouse_icon_ex", nullptr);
}

bool AdInhousePresenter::Show(TVKAdsType type, const CreativeCallback& spawn,
                              const char* issueCounter, const Callback& onShowFail) {
    // This is a copy, so the catch block still has the creative even if LoadAds has emptied the
    // slot before it throws.
    const OptionalCreative creative = GetAdsData(type);
    if (!creative) {
        HandleLoadFail(type);
        onShowFail();
        return false;
    }
    try {
        OnAdOpenedEvent.Raise(*creative);
        // If this throws, the show is not reported and no reload starts, so the creative stays in
        // its slot for another try.
        spawn(*creative);
        TVKAds::ActionAds(ActionAdsData::AdsActionType::Show, creative->type, creative->id);
        LoadAds(type);
        return true;
    } catch (const std::exception& error) {
        TVKAdManagerTracking::Count(issueCounter);
        HandleShowFail(*creative, error);
        onShowFail();
        return false;
    }
}

void AdInhousePresenter::HandleLoadFail(TVKAdsType type) {
    // There is no creative to pass on here, so listeners get just an error that names the type.
    const std::runtime_error error(fmt::format("Load Ad {} failed", engine::EnumName(type)));
    OnAdLoadFailEvent.Raise(error);
    RaiseAdFailed(type, error);
}

void AdInhousePresenter::HandleShowFail(const TVKAdsData& creative, const std::exception& error) {
    OnAdOpenFailEvent.Raise(creative, error);
    RaiseAdFailed(creative.type, error);
}

void AdInhousePresenter::RaiseAdFailed(TVKAdsType type, const std::exception& error) {
    AdsEvents::RaiseAdFailed("AdInhouse", type, error);
}

} // namespace tvk
