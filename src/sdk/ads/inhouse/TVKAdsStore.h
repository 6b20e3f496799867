#pragma once

#include "sdk/ads/inhouse/TVKAds.h"

namespace tvk {

// One creative on the device.
struct TVKAdsData {
    bool IsAdsAvaiable() const;
    const std::string& GetAdsPath() const { return filePath; }

    // The campaign's.
    std::string id;
    TVKAdsType type{};
    std::string fileName;
    std::string urlRedirect;
    std::string filePath;
    ENGINE_FIELDS(id, type, fileName, urlRedirect, filePath)
};

using OptionalCreative = std::optional<TVKAdsData>;
using CreativeCallback = engine::Callback<const TVKAdsData&>;

// At most one creative of each type. One whose file has gone reads as none.
class TVKAdsStore final {
public:
    // For a full-screen type, the creative that suits the screen, whichever way up was asked for.
    OptionalCreative GetAdsData(TVKAdsType type) const;
    OptionalCreative GetIconAd() const;
    OptionalCreative GetBannerAd() const;
    OptionalCreative GetSquareAd() const;
    OptionalCreative GetInterstitialAd() const;
    OptionalCreative GetVideoAd() const;

    // These two take the type exactly, and ignore one that they do not know.
    void ResetAds(TVKAdsType type);
    void UpdateAdsData(const Campaign& campaign, const AdsItem& item,
                       const std::filesystem::path& folder);

    ENGINE_FIELDS(icon, banner, square, adFullPortrait, adFullLandscape, videoPortrait,
                  videoLandscape)

private:
    void Fill(TVKAdsType type, OptionalCreative creative);

    OptionalCreative icon;
    OptionalCreative banner;
    OptionalCreative square;
    OptionalCreative adFullPortrait;
    OptionalCreative adFullLandscape;
    OptionalCreative videoPortrait;
    OptionalCreative videoLandscape;
};

} // namespace tvk
