/*
 * Hands out the sheet list through a function-local static that is created at the first call and
 * shared by later ones; each call that finds no settings logs the error again.
 */
#include "foundation/localization/LocalizationSettings.h"

#include "engine/log/Log.h"
#include "engine/values/JsonMapping.h"
#include "foundation/singletons/ResourceAsset.h"

namespace Assets::Tamsel::Scripts {

const LocalizationSettings* LocalizationSettings::Instance() {
    static ResourceAsset<LocalizationSettings> asset("LocalizationSettings");
    const LocalizationSettings* settings = asset.Value();
    if (!settings) {
        engine::Log::Error(
            "Localization settings not found: Assets/Tamsel/Resources/LocalizationSettings.asset");
    }
    return settings;
}

} // namespace Assets::Tamsel::Scripts
