/*
 * Ties the chat comment languages to the short codes used in their file names, and turns a game
 * language or a device's language code into one of them. The table below is read by position, so
 * it has to keep step with the enumeration. A language that finds no match becomes English.
 */
#include "data/tables/ChatCommentLanguage.h"

#include "engine/system/Device.h"

namespace {

// In the order of the enumeration.
constexpr std::string_view FileCodes[] = {"en", "en_us", "fr", "de", "ja", "ko", "pt",
                                          "es", "ru",    "zh", "th", "pl", "vi"};

} // namespace

std::string_view ChatCommentLanguageUtility::ToFileCode(ChatCommentLanguage language) {
    return FileCodes[engine::IsDefined(language) ? static_cast<int>(language) : 0];
}

bool ChatCommentLanguageUtility::UsesSourceCommentText(ChatCommentLanguage language) {
    return language == ChatCommentLanguage::English || language == ChatCommentLanguage::English_US;
}

ChatCommentLanguage ChatCommentLanguageUtility::FromGameLanguage(GameLanguage language) {
    // Each of the game's languages has a namesake here.
    const auto namesake = engine::TryParseEnum<ChatCommentLanguage>(engine::EnumName(language));
    return engine::IsDefined(language) && namesake ? *namesake : ChatCommentLanguage::English;
}

ChatCommentLanguage ChatCommentLanguageUtility::FromSystemLanguage(std::string_view languageCode) {
    // Settled before the search, which would stop at English for "en" and so never give the
    // American variant.
    if (languageCode == "en" && IsUnitedStatesEnglish()) {
        return ChatCommentLanguage::English_US;
    }
    // Searches by file code and compares exactly: "fr" gives French, "FR" falls back to English.
    const auto found = std::ranges::find(AllLanguages, languageCode, ToFileCode);
    return found != AllLanguages.end() ? *found : ChatCommentLanguage::English;
}

bool ChatCommentLanguageUtility::IsUnitedStatesEnglish() {
    return engine::StartsWith(engine::Device::Facts().culture, "en-US", engine::Case::Ignore);
}
