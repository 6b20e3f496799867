/*
 * Finds the font profile of a language in the shared tuning asset, with English as the substitute.
 */
#include "foundation/localization/LocalizationTypographySettings.h"

#include "engine/values/JsonMapping.h"
#include "foundation/singletons/ResourceAsset.h"

#include <algorithm>

bool LocalizationFontProfile::IsHeavy(GameLanguage language) {
    return language == GameLanguage::Japanese || language == GameLanguage::Chinese ||
           language == GameLanguage::Korean;
}

const LocalizationTypographySettings* LocalizationTypographySettings::Instance() {
    static ResourceAsset<LocalizationTypographySettings> asset(ResourcePath);
    return asset.Value();
}

const LocalizationFontProfile*
LocalizationTypographySettings::TryGetProfile(GameLanguage language) const {
    // The first profile wins if a language is listed twice. The pointer leads into the vector, so
    // it is valid only while profiles is unchanged.
    const auto profile = std::ranges::find(profiles, language, &LocalizationFontProfile::Language);
    return profile == profiles.end() ? nullptr : &*profile;
}

const LocalizationFontProfile*
LocalizationTypographySettings::GetProfileOrEnglish(GameLanguage language) const {
    const LocalizationFontProfile* profile = TryGetProfile(language);
    // Still null when English has no profile either, so callers must check.
    return profile ? profile : TryGetProfile(GameLanguage::English);
}
