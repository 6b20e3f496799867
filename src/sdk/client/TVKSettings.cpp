/*
 * Loads the settings asset and answers lookups of ad units by name. LoadSettings builds the name
 * maps from the loaded lists, and the getters search those maps through Find.
 */
#include "sdk/client/TVKSettings.h"

#include "engine/assets/Assets.h"
#include "engine/log/Log.h"

namespace tvk {
namespace {

template <class AdUnit>
std::map<std::string, AdUnit> ByName(const std::vector<AdUnit>& units) {
    std::map<std::string, AdUnit> byName;
    for (const AdUnit& unit : units) {
        byName[unit.adName] = unit;
    }
    return byName;
}

template <class AdUnit>
const AdUnit* Find(const std::map<std::string, AdUnit>& units, const std::string& name,
                   std::string_view notFoundText) {
    // The text passed in ends with an opening quote and the format adds the closing one, giving
    // for example: Not found MaxAdUnit with name: 'banner'. A returned pointer leads into the map,
    // so rebuilding the map invalidates it.
    const auto found = units.find(name);
    if (found == units.end()) {
        engine::Log::Error("{}{}'", notFoundText, name);
        return nullptr;
    }
    return &found->second;
}

} // namespace

std::optional<TVKSettings> TVKSettings::LoadSettings() {
    const auto asset = engine::Assets::LoadResource<TVKSettings>(TVK_SETTING_RESOURCE);
    if (!asset) {
        return std::nullopt;
    }
    // The maps are not among the asset's listed fields, so they are built here, before the copy is
    // returned.
    asset->LoadDict();
    return *asset;
}

void TVKSettings::LoadDict() {
    dictAndroidMaxUnitIds = ByName(androidMAXUnitIds);
    dictIOSMaxUnitIds = ByName(iosMAXUnitIds);
    dictAndroidAdmobUnitIds = ByName(androidAdmobUnitIds);
    dictIOSAdmobUnitIds = ByName(iosAdmobUnitIds);
}

const MAXInfo::MAXAdUnit* TVKSettings::GetMAXAdUnit(const std::string& name) const {
    return Find(dictAndroidMaxUnitIds, name, "Not found MaxAdUnit with name: '");
}

const AdmobInfo::AdmobAdUnit* TVKSettings::GetAdmobAdUnit(const std::string& name) const {
    return Find(dictAndroidAdmobUnitIds, name, "Not found AdmobAdUnit with name: '");
}

} // namespace tvk
