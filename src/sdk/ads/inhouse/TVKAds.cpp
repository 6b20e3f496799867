/*
 * Finds creatives' files on disk and sends the requests to the ad server. Most calls fetch or post
 * a record through the account helpers and pass the caller's callbacks on. GetConfig and
 * GetAdSource instead turn an error into a default answer, so their callers need no error path.
 */
#include "sdk/ads/inhouse/TVKAds.h"

#include "engine/system/Files.h"
#include "engine/values/NumberText.h"
#include "sdk/account/AccountRequests.h"

namespace tvk {
namespace {

using engine::Files;

// The player is waiting for the ad.
constexpr int AdSourceTimeoutSeconds = 1;

} // namespace

std::filesystem::path AdsItem::Folder() {
    return Files::DataFolder() / "adinhouse";
}

bool AdsItem::HasPlainName() const {
    return Files::IsPlainName(name);
}

bool AdsItem::IsAdsAvaiable() const {
    return HasPlainName() && Files::Exists(GetAdsPath());
}

std::string AdsItem::GetAdsPath() const {
    // The check must precede the join: an absolute name would replace the folder, and one with
    // ".." would climb out of it.
    return HasPlainName() ? (Folder() / name).string() : std::string();
}

std::string TVKAds::Url(std::string_view path) {
    return DomainHelper::FormatUrl(DomainHelper::DomainAds(), path);
}

void TVKAds::GetConfig(engine::Callback<const std::optional<AdsConfig>&> callBack) {
    // The callback is copied into the handlers, since a reply may come after this function has
    // returned.
    const auto handle = [callBack](const std::optional<AdsConfig>& config) {
        try {
            callBack(config);
        } catch (const std::exception&) {
            // A callback that throws is run a second time, so it must bear being called twice.
            // These defaults are 60 files and first requests on, while the model starts with 30
            // and off.
            callBack(AdsConfig());
        }
    };
    const auto onError = [callBack](std::int64_t, const std::string&) { callBack(AdsConfig()); };
    account::FetchRecord<AdsConfig>(RequestInfo::Get(GetConfigUrl()), handle,
                                    ErrorCallback::Unowned(onError));
}

void TVKAds::RequestAdsCampaign(CampaignCallback onComplete, ErrorCallback errorCallback) {
    account::FetchRecord<Campaign>(RequestInfo::Get(RequestAdsUrl()), onComplete, errorCallback);
}

void TVKAds::LoadAds(TVKAdsType type, CampaignCallback onComplete, ErrorCallback errorCallback) {
    // The type's number replaces {0}: VideoAdPortrait, the sixth type, asks for
    // /api/ads/load?type=6.
    account::FetchRecord<Campaign>(RequestInfo::Get(FillUrl(LoadAdsUrl(), static_cast<int>(type))),
                                   onComplete, errorCallback);
}

void TVKAds::ActionAds(ActionAdsData::AdsActionType act, TVKAdsType type, const std::string& campId,
                       engine::Callback<> onComplete, ErrorCallback errorCallback) {
    // The text of the reply is dropped; onComplete learns only that one came.
    const auto handle = [onComplete](const std::string&) { onComplete(); };
    account::Send(account::PostRecord(ActionAdUrl(), ActionAdsData(campId, act, type)), handle,
                  errorCallback);
}

void TVKAds::GetAdSource(TVKAdsType type, engine::Callback<AdSourceType> onComplete) {
    const auto onReply = [onComplete](const std::string& reply) {
        const std::optional<int> source = engine::TryParseInt(reply);
        // A reply that does not parse as a whole number counts as OutHouse, just as an error does.
        onComplete(source ? static_cast<AdSourceType>(*source) : AdSourceType::OutHouse);
    };
    const auto onError = [onComplete](std::int64_t, const std::string&) {
        onComplete(AdSourceType::OutHouse);
    };
    // The answer is a bare number and not a record, and it needs its own short timeout, so the
    // request is started directly. GetAdSourceUrl has no placeholder, unlike LoadAdsUrl, so the
    // query is added here.
    TVKClientBase::StartRequest<std::string>(
        RequestInfo::Get(FillUrl(GetAdSourceUrl() + "?type={0}", static_cast<int>(type))),
        TextCallback::Unowned(onReply), ErrorCallback::Unowned(onError), true,
        AdSourceTimeoutSeconds);
}

} // namespace tvk
