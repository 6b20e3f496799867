/*
 * Holds one slot for each type of ad. ResetAds and UpdateAdsData both write through Fill, which
 * picks the slot by the type's number. The getters read through IfAvailable, so a filled slot
 * still reads as empty while its file is missing.
 */
#include "sdk/ads/inhouse/TVKAdsStore.h"

#include "engine/system/Files.h"

namespace tvk {
namespace {

OptionalCreative IfAvailable(const OptionalCreative& slot) {
    // Checked at every read, because the file can be deleted while the slot still names it.
    return slot && slot->IsAdsAvaiable() ? slot : std::nullopt;
}

} // namespace

bool TVKAdsData::IsAdsAvaiable() const {
    return !filePath.empty() && engine::Files::Exists(filePath);
}

OptionalCreative TVKAdsStore::GetAdsData(TVKAdsType type) const {
    switch (type) {
    case TVKAdsType::Icon:
        return GetIconAd();
    case TVKAdsType::Banner:
        return GetBannerAd();
    case TVKAdsType::Square:
        return GetSquareAd();
    case TVKAdsType::AdFullPortrait:
    // Both types share a getter that goes by IsLandScape(): asking for AdFullPortrait while it is
    // true gives the adFullLandscape slot.
    case TVKAdsType::AdFullLandscape:
        return GetInterstitialAd();
    case TVKAdsType::VideoAdPortrait:
    case TVKAdsType::VideoAdLandscape:
        return GetVideoAd();
    }
    // Reached by a number that is none of the types above.
    return std::nullopt;
}

OptionalCreative TVKAdsStore::GetIconAd() const {
    return IfAvailable(icon);
}

OptionalCreative TVKAdsStore::GetBannerAd() const {
    return IfAvailable(banner);
}

OptionalCreative TVKAdsStore::GetSquareAd() const {
    return IfAvailable(square);
}

OptionalCreative TVKAdsStore::GetInterstitialAd() const {
    return IfAvailable(IsLandScape() ? adFullLandscape : adFullPortrait);
}

OptionalCreative TVKAdsStore::GetVideoAd() const {
    return IfAvailable(IsLandScape() ? videoLandscape : videoPortrait);
}

void TVKAdsStore::ResetAds(TVKAdsType type) {
    Fill(type, std::nullopt);
}

void TVKAdsStore::UpdateAdsData(const Campaign& campaign, const AdsItem& item,
                                const std::filesystem::path& folder) {
    // The number comes from the server and may match no type; Fill then drops the creative.
    const auto type = static_cast<TVKAdsType>(item.type);
    Fill(type, TVKAdsData{campaign.id, type, item.name, item.installLink, folder / item.name});
}

void TVKAdsStore::Fill(TVKAdsType type, OptionalCreative creative) {
    // In the order of the types' numbers, which begin at 1.
    OptionalCreative* const slots[] = {&icon,           &banner,          &square,
                                       &adFullPortrait, &adFullLandscape, &videoPortrait,
                                       &videoLandscape};
    // AdFullPortrait is number 4 and so takes index 3. Without this check a 0 would give index -1.
    // A new type needs its slot at the matching place in the array.
    if (engine::IsDefined(type)) {
        *slots[static_cast<int>(type) - 1] = std::move(creative);
    }
}

} // namespace tvk
