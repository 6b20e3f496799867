/*
 * Plays the ad server: it hands out the ad settings, the campaign, the creative files and the
 * choice between our own ads and the mediation's. The campaign's links point to the creative
 * endpoint of this same backend, so a client that follows them comes back here. The only state
 * kept between requests is the turn count for each ad type.
 */
#include "desktop/backend/EndpointFamily.h"
#include "desktop/backend/Endpoints.h"
#include "engine/assets/Assets.h"
#include "engine/values/NumberText.h"
#include "sdk/ads/inhouse/TVKAds.h"

#include <fmt/format.h>

namespace desktop {
namespace {

using engine::Assets;
using tvk::AdSourceType;

constexpr int NoSuchCreative = 404;

// The asset build makes the campaign and its files; only their addresses are not known until now.
tvk::Campaign ReadCampaign(const BackendRequest& request) {
    // Parsed anew for each request, so callers may change their copy, as CampaignOfType does,
    // without touching the next reply.
    auto campaign = engine::FromJson<tvk::Campaign>(Assets::Read("creatives/campaign.json").bytes);
    // The host is the one the client used for this request, so the links work for it whatever
    // address the backend has. An item named "a.mp4" gets the path /creatives/a.mp4.
    const std::string host = request.headers.Find("Host").value();
    for (tvk::AdsItem& item : campaign.ads) {
        item.url = fmt::format("http://{}/creatives/{}", host, item.name);
    }
    return campaign;
}

BackendReply AdConfig(const BackendRequest&) {
    return JsonReply(tvk::TVKAds::AdsConfig());
}

BackendReply WholeCampaign(const BackendRequest& request) {
    return JsonReply(ReadCampaign(request));
}

BackendReply CampaignOfType(const BackendRequest& request) {
    const std::optional<int> type = engine::TryParseInt(request.Query("type"));
    tvk::Campaign campaign = ReadCampaign(request);
    // If the type is missing or not a number, the optional is empty and equals no item's type, so
    // the reply is a campaign without ads and not an error.
    std::erase_if(campaign.ads, [&](const tvk::AdsItem& item) { return item.type != type; });
    return JsonReply(campaign);
}

BackendReply Creative(const BackendRequest& request) {
    // Only the last segment of the path is used, so files are looked up directly under creatives.
    const std::string address = "creatives/" + request.LastSegment();
    if (!Assets::Exists(address)) {
        return BackendReply::Error(NoSuchCreative, "There is no such creative.");
    }
    return {.contentType = "application/octet-stream", .body = Assets::Read(address).bytes};
}

// For each type, our own ads and the mediation's take turns.
class Rotation final {
public:
    BackendReply NextSource(const BackendRequest& request) {
        // The count is read before it goes up: requests 1, 3 and 5 for a type get our own ads, 2
        // and 4 the mediation's. Another type starts its own count at 0.
        const bool isOurTurn = _requestCounts[request.Query("type")]++ % 2 == 0;
        return JsonReply(isOurTurn ? AdSourceType::InHouse : AdSourceType::OutHouse);
    }

private:
    std::map<std::string, int> _requestCounts;
};

} // namespace

void AddAdServerEndpoints() {
    const EndpointFamily<Rotation> ads("/api/ads/");
    ads.Add("adConfig", "GET", "config", AdConfig);
    ads.Add("adCampaign", "GET", "request", WholeCampaign);
    ads.Add("adLoad", "GET", "load", CampaignOfType);
    // Interactions are only acknowledged; nothing is counted here.
    ads.Add("adAction", "POST", "interact", Acknowledge);
    ads.Add("adSource", "GET", "getAdSource", &Rotation::NextSource);
    // Added outside the family because its path does not share the prefix, and open to anyone.
    LocalBackend::Add({"creative", "GET", "/creatives/*", Access::Anyone, Creative});
}

} // namespace desktop
