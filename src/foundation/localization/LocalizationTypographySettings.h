#pragma once

#include "engine/values/Fields.h"
#include "foundation/localization/GameLanguage.h"

#include <string>
#include <vector>

// The fonts of one language, each by its address or empty for none.
struct LocalizationFontProfile {
    GameLanguage Language = GameLanguage::English;
    // The language's name in itself.
    std::string NativeName;
    // For basic texts.
    std::string DisplayFontRef;
    std::string BodyFontRef;
    std::string FallbackFontRef;
    // For rich texts.
    std::string DisplayRichFontRef;
    std::string BodyRichFontRef;
    std::string FallbackRichFontRef;
    // Multiplies every font size.
    float SizeScale = 1.0f;
    ENGINE_FIELDS(Language, NativeName, DisplayFontRef, BodyFontRef, FallbackFontRef,
                  DisplayRichFontRef, BodyRichFontRef, FallbackRichFontRef, SizeScale)

    // Its fonts hold thousands of glyphs.
    bool IsHeavyLanguage() const { return IsHeavy(Language); }
    static bool IsHeavy(GameLanguage language);
};

// The tuning asset that gives each language its fonts.
struct LocalizationTypographySettings {
    static constexpr char ResourcePath[] = "SO/LocalizationTypographySettings";

    std::vector<LocalizationFontProfile> profiles;
    ENGINE_FIELDS(profiles)

    // Null while the asset is missing.
    static const LocalizationTypographySettings* Instance();

    const LocalizationFontProfile* TryGetProfile(GameLanguage language) const;
    const LocalizationFontProfile* GetProfileOrEnglish(GameLanguage language) const;
};
