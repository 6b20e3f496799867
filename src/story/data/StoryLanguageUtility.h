#pragma once

#include "foundation/localization/GameLanguage.h"

#include <span>
#include <string_view>

// A language in which the story is written.
struct StoryLanguageDef {
    std::string_view SheetTab;
    std::string_view FileCode;
    // The share link of its tab in the online spreadsheet.
    std::string_view DefaultSheetUrl;
    GameLanguage Language;
};

// The story's languages, and the codes that name their files.
class StoryLanguageUtility final {
public:
    static constexpr char CodeEnglish[] = "en";

    static std::span<const StoryLanguageDef> GetAll();
    static bool IsSupported(std::string_view fileCode);

    // Both give English for a language that the story lacks.
    static std::string_view FromGameLanguage(GameLanguage language);
    // From the device's language, such as "ja" or "zh-Hant".
    static std::string_view FromSystemLanguage(std::string_view systemLanguage);
};
