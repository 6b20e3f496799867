#pragma once

#include "engine/values/EnumNames.h"
#include "foundation/localization/GameLanguage.h"

#include <span>
#include <string_view>

// The languages that a file of chat comments can be in.
ENGINE_ENUM(ChatCommentLanguage, English, English_US, French, German, Japanese, Korean, Portuguese,
            Spanish, Russian, Chinese, Thai, Polish, Vietnamese);

// Finds the chat's language and its file.
class ChatCommentLanguageUtility final {
public:
    static constexpr auto AllLanguages = engine::EnumValues<ChatCommentLanguage>;

    static std::span<const ChatCommentLanguage> GetAll() { return AllLanguages; }
    static std::string_view ToFileCode(ChatCommentLanguage language);
    // Whether the sheet's own text serves, with no translation.
    static bool UsesSourceCommentText(ChatCommentLanguage language);

    static ChatCommentLanguage FromGameLanguage(GameLanguage language);
    // From the device's two-letter language.
    static ChatCommentLanguage FromSystemLanguage(std::string_view languageCode);
    static bool IsUnitedStatesEnglish();
};
