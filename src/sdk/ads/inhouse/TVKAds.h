#pragma once

#include "sdk/ads/TVKAdsType.h"
#include "sdk/wire/Errors.h"
#include "sdk/wire/ISerializableObject.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace tvk {

// One creative of a campaign.
struct AdsItem {
    // Where downloaded creatives are kept.
    static std::filesystem::path Folder();

    // The name comes from the server, and must not lead out of the folder.
    bool HasPlainName() const;
    // Whether its file has been downloaded.
    bool IsAdsAvaiable() const;
    // Empty without a plain name.
    std::string GetAdsPath() const;

    int type = 0;
    std::string url;
    std::string name;
    std::string installLink;
    ENGINE_FIELDS(type, url, name, installLink)
};

// The creatives that promote one app.
struct Campaign {
    std::string id;
    std::vector<AdsItem> ads;
    std::string pknId;
    ENGINE_FIELDS(id, ads, pknId)
};

struct AdsResponse {
    std::vector<Campaign> result;
    ENGINE_FIELDS(result)
};

// The report that a creative was shown or clicked.
struct ActionAdsData : SerializableObject<ActionAdsData> {
    enum class AdsActionType { Show = 1, Click = 2 };

    ActionAdsData(std::string campId, AdsActionType act, TVKAdsType type)
        : campId(std::move(campId)), act(act), type(type) {}

    std::string campId;
    AdsActionType act;
    TVKAdsType type;
    ENGINE_FIELDS(campId, act, type)
};

// The client of the server that hands out our own cross-promotion. Every request needs a login;
// without an SDK client none is sent and nothing is called back.
class TVKAds final {
public:
    struct AdsConfig {
        int fileLimitCount = 60;
        bool enableFirstRequestAds = true;
        ENGINE_FIELDS(fileLimitCount, enableFirstRequestAds)
    };

    using CampaignCallback = engine::Callback<const std::optional<Campaign>&>;

    static std::string GetConfigUrl() { return Url("/api/ads/config"); }
    static std::string RequestAdsUrl() { return Url("/api/ads/request"); }
    static std::string LoadAdsUrl() { return Url("/api/ads/load?type={0}"); }
    static std::string ActionAdUrl() { return Url("/api/ads/interact"); }
    static std::string GetAdSourceUrl() { return Url("/api/ads/getAdSource"); }

    // The callback gets the defaults when the request fails, and when it has itself thrown.
    static void GetConfig(engine::Callback<const std::optional<AdsConfig>&> callBack);
    static void RequestAdsCampaign(CampaignCallback onComplete, ErrorCallback errorCallback = {});
    static void LoadAds(TVKAdsType type, CampaignCallback onComplete,
                        ErrorCallback errorCallback = {});
    static void ActionAds(ActionAdsData::AdsActionType act, TVKAdsType type,
                          const std::string& campId, engine::Callback<> onComplete = {},
                          ErrorCallback errorCallback = {});
    // Without a usable answer within a second, it is OutHouse.
    static void GetAdSource(TVKAdsType type, engine::Callback<AdSourceType> onComplete);

private:
    static std::string Url(std::string_view path);
};

} // namespace tvk
