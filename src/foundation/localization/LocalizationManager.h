#pragma once

#include "engine/scene/Event.h"
#include "foundation/localization/TextArguments.h"

#include <map>
#include <string>

namespace Assets::Tamsel::Scripts {

// The translations of all sheets, by language name and key, and the current language. It knows
// nothing of fonts or widgets; the game asks GameLocalization.
class LocalizationManager final {
public:
    using Translations = std::map<std::string, std::string, std::less<>>;
    using Store = std::map<std::string, Translations, std::less<>>;

    static constexpr char DefaultLanguage[] = "English";

    static inline engine::Event<> OnLocalizationChanged;

    // Does nothing once any language is there. What is wrong with a sheet or a row is logged, and
    // the rest is read.
    static void Read();
    // Goes back to English without raising the event.
    static void ResetCache();
    static const Store& Dictionary() { return _dictionary; }
    // In the order in which they were read.
    static const std::vector<std::string>& Keys() { return _keys; }

    static const std::string& Language() { return _language; }
    // A name that the sheets lack becomes English.
    static void SetLanguage(std::string_view language);
    static bool HasLanguage(std::string_view language);

    // A pattern that does not fit its arguments is logged, and returned unfilled.
    static std::string Localize(std::string_view key, const TextArguments& arguments = {});
    static std::string LocalizeOrFallback(std::string_view key, FallbackText fallback);
    // Null for an empty cell too.
    static const std::string* Find(std::string_view language, std::string_view key);
    // Nothing, with an error that names the key, when the pattern does not fit its arguments.
    static std::optional<std::string> TryFormat(std::string_view key, std::string_view pattern,
                                                const TextArguments& arguments);

private:
    static void ReadSheet(std::string_view name, std::string_view text);

    static inline Store _dictionary;
    static inline std::vector<std::string> _keys;
    static inline std::string _language = DefaultLanguage;
};

} // namespace Assets::Tamsel::Scripts
