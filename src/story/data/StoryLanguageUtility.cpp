/*
 * Keeps the one table of story languages and maps a game language or a device's language tag to
 * the code that names the story files. Lookups by code and by game language search the same table,
 * and both mappings fall back to English when nothing matches.
 */
#include "story/data/StoryLanguageUtility.h"

#include "data/sheets/DataBuildSheetLinks.h"

#include <algorithm>
#include <array>

namespace {

// File codes must stay in lower case here, because FindByCode lowers only the code it is given.
constexpr auto All = std::to_array<StoryLanguageDef>({
    {"EN", "en", DataBuildSheetLinks::StoryEn, GameLanguage::English},
    {"DE", "de", DataBuildSheetLinks::StoryDe, GameLanguage::German},
    {"RU", "ru", DataBuildSheetLinks::StoryRu, GameLanguage::Russian},
    {"VI", "vi", DataBuildSheetLinks::StoryVi, GameLanguage::Vietnamese},
    {"FR", "fr", DataBuildSheetLinks::StoryFr, GameLanguage::French},
    {"JP", "ja", DataBuildSheetLinks::StoryJp, GameLanguage::Japanese},
    {"CN", "zh", DataBuildSheetLinks::StoryCn, GameLanguage::Chinese},
    {"KO", "ko", DataBuildSheetLinks::StoryKo, GameLanguage::Korean},
});

const StoryLanguageDef* FindByCode(std::string_view fileCode) {
    const auto found =
        std::ranges::find(All, engine::ToLower(fileCode), &StoryLanguageDef::FileCode);
    return found == All.end() ? nullptr : &*found;
}

} // namespace

std::span<const StoryLanguageDef> StoryLanguageUtility::GetAll() {
    return All;
}

bool StoryLanguageUtility::IsSupported(std::string_view fileCode) {
    return FindByCode(fileCode) != nullptr;
}

std::string_view StoryLanguageUtility::FromGameLanguage(GameLanguage language) {
    const auto found = std::ranges::find(All, language, &StoryLanguageDef::Language);
    return found == All.end() ? CodeEnglish : found->FileCode;
}

std::string_view StoryLanguageUtility::FromSystemLanguage(std::string_view systemLanguage) {
    // Only the part before the first separator counts: "zh-Hant" becomes "zh". Without a separator
    // the whole text is kept.
    const StoryLanguageDef* language =
        FindByCode(systemLanguage.substr(0, systemLanguage.find_first_of("-_")));
    return language ? language->FileCode : CodeEnglish;
}
