#include "sdk/wire/AppInfo.h"

#include "engine/values/Text.h"

namespace tvk {

using engine::Trim;

AdjustInfo::AdjustInfo(std::string_view appTokenKey, std::string environment,
                       std::string_view sdkVersion)
    : appTokenKey(Trim(appTokenKey)), environment(std::move(environment)),
      sdkVersion(Trim(sdkVersion)) {}

IronSourceInfo::IronSourceInfo(std::string_view appKey, std::string_view sdkVersion)
    : appKey(Trim(appKey)), sdkVersion(Trim(sdkVersion)) {}

MAXInfo::MAXAdUnit::MAXAdUnit(std::string_view adUnitId, MAXAdFormat adFormat)
    : adUnitId(Trim(adUnitId)), adFormat(adFormat) {}

MAXInfo::MAXInfo(std::string_view sdkKey, std::string_view sdkVersion,
                 std::vector<MAXAdUnit> adUnits)
    : sdkKey(Trim(sdkKey)), sdkVersion(Trim(sdkVersion)), adUnits(std::move(adUnits)) {}

AdmobInfo::AdmobAdUnit::AdmobAdUnit(std::string_view adUnitId, AdmobAdFormat adFormat)
    : adUnitId(Trim(adUnitId)), adFormat(adFormat) {}

AdmobInfo::AdmobInfo(std::string_view admobAppId, std::vector<AdmobAdUnit> adUnits)
    : admobAppId(Trim(admobAppId)), adUnits(std::move(adUnits)) {}

} // namespace tvk
