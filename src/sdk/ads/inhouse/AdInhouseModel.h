#pragma once

#include "sdk/ads/inhouse/TVKAdsStore.h"

namespace tvk {

// What the in-house module knows: its creatives, their folder and the server's settings.
class AdInhouseModel final {
public:
    // The callback runs after each new creative.
    explicit AdInhouseModel(std::filesystem::path adsFolderPath,
                            engine::Callback<> saveDataCallback = {})
        : _adsFolderPath(std::move(adsFolderPath)), _saveDataCallback(std::move(saveDataCallback)) {
    }

    const std::filesystem::path& AdsFolderPath() const { return _adsFolderPath; }
    int FileLimitCount() const { return _config.fileLimitCount; }
    bool EnableFirstRequestAds() const { return _config.enableFirstRequestAds; }
    void UpdateConfig(const TVKAds::AdsConfig& config) { _config = config; }

    // A text that cannot be read is logged, and changes nothing.
    void LoadData(const std::string& json);
    std::string SerializeData() const;

    OptionalCreative GetAdsData(TVKAdsType type) const { return _adsStore.GetAdsData(type); }
    OptionalCreative GetIconAd() const { return _adsStore.GetIconAd(); }
    OptionalCreative GetInterstitialAd() const { return _adsStore.GetInterstitialAd(); }
    OptionalCreative GetVideoAd() const { return _adsStore.GetVideoAd(); }
    void ResetAds(TVKAdsType type) { _adsStore.ResetAds(type); }
    void UpdateAdsData(const Campaign& campaign, const AdsItem& item);

private:
    TVKAdsStore _adsStore;
    std::filesystem::path _adsFolderPath;
    engine::Callback<> _saveDataCallback;
    TVKAds::AdsConfig _config{.fileLimitCount = 30, .enableFirstRequestAds = false};
};

} // namespace tvk
