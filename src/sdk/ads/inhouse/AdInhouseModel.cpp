/*
 * Keeps the creatives in memory and turns them to and from JSON. The save callback runs only when
 * a creative is filed, so neither LoadData nor a reset sets it off.
 */
#include "sdk/ads/inhouse/AdInhouseModel.h"

#include "engine/log/Log.h"

namespace tvk {

void AdInhouseModel::LoadData(const std::string& json) {
    try {
        _adsStore = engine::FromJson<TVKAdsStore>(json);
    } catch (const engine::JsonError& error) {
        engine::Log::Error("Error loading InHouse Ad data: {}", error.what());
    }
}

std::string AdInhouseModel::SerializeData() const {
    return engine::ToJson(_adsStore);
}

void AdInhouseModel::UpdateAdsData(const Campaign& campaign, const AdsItem& item) {
    _adsStore.UpdateAdsData(campaign, item, _adsFolderPath);
    _saveDataCallback();
}

} // namespace tvk
