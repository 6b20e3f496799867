#pragma once

#include "engine/scene/Event.h"
#include "foundation/localization/GameLanguage.h"
#include "foundation/localization/TextArguments.h"

#include <span>
#include <string>

namespace engine {
class Text;
}

struct LocalizationFontProfile;
struct ResolvedLocalizationFonts;

// The one way to translated text, and the choice of language. A lookup never fails: a missing
// translation gives the English text, else the fall-back, else the key.
class GameLocalization final {
public:
    static constexpr char LanguagePrefsKey[] = "KO19.Localization.Language";
    static constexpr char DefaultLanguageName[] = "English";

    // The arguments are anything that engine::Format takes, or one TextArguments.
    static std::string Get(std::string_view key, const auto&... arguments) {
        return Lookup(key, TextArguments{arguments...});
    }
    static std::string GetWithFallback(std::string_view key, FallbackText fallback,
                                       const auto&... arguments) {
        return Lookup(key, fallback, TextArguments{arguments...});
    }

    // These bind the widget for good: it follows the language, and takes the font of its role,
    // until it is bound again. An empty widget is skipped.
    static void SetText(engine::Ref<engine::Text> widget, std::string_view key,
                        const auto&... arguments) {
        Bind(widget, key, LocalizationTextRole::Body, {}, TextArguments{arguments...});
    }
    static void SetTextWithFallback(engine::Ref<engine::Text> widget, std::string_view key,
                                    FallbackText fallback, const auto&... arguments) {
        Bind(widget, key, LocalizationTextRole::Body, fallback, TextArguments{arguments...});
    }
    static void SetDisplayTextWithFallback(engine::Ref<engine::Text> widget, std::string_view key,
                                           FallbackText fallback, const auto&... arguments) {
        Bind(widget, key, LocalizationTextRole::Display, fallback, TextArguments{arguments...});
    }
    static void SetTextDynamic(engine::Ref<engine::Text> widget, std::string_view key,
                               TextArgumentsProvider argsProvider,
                               LocalizationTextRole role = LocalizationTextRole::Body,
                               FallbackText fallback = {});
    // Ends a widget's binding, so that a text set by hand survives a change of language.
    static void Unbind(engine::Ref<engine::Text> widget);

    static GameLanguage CurrentLanguage();
    static std::string CurrentLanguageCode() { return ToLanguageCode(CurrentLanguage()); }
    // A language that the sheets lack, or a code that names none, gives English.
    static void SetLanguage(GameLanguage language, bool save);
    static void SetLanguage(std::string_view code, bool save);
    // Raised at once, while the fonts are still those of the language before.
    static engine::Event<>& LanguageChanged();

    static std::string ToLanguageCode(GameLanguage language);
    static std::string ToSheetLanguage(GameLanguage language) { return engine::EnumName(language); }
    // Takes a code such as "zh_cn", a name in any case, or a number.
    static std::optional<GameLanguage> TryParseLanguage(std::string_view text);
    // From the device's language, such as "ja".
    static GameLanguage FromSystemLanguage(std::string_view systemLanguage);

    // Null, or empty, without the typography asset.
    static const LocalizationFontProfile* CurrentFontProfile();
    static std::span<const LocalizationFontProfile> GetSupportedLanguages();
    // Null until the first fonts have loaded.
    static const ResolvedLocalizationFonts* CurrentFonts();

    // Start-up hook, before everything else: the language is chosen again at the next use.
    static void ResetStatics() { _initialized = false; }
    // Start-up hook, before the first scene.
    static void RuntimeInitialize();
    // Chooses the language of this run, once: the saved one, else the device's, else English.
    static void Initialize();
    static void EnsureInitialized() { Initialize(); }
    static void ReadAllConfiguredLanguages(bool forceReload);
    static bool HasAllSupportedLanguages();

private:
    static std::string Lookup(std::string_view key, const TextArguments& arguments);
    static std::string Lookup(std::string_view key, FallbackText fallback,
                              const TextArguments& arguments);
    static void Bind(const engine::Ref<engine::Text>& widget, std::string_view key,
                     LocalizationTextRole role, FallbackText fallback, TextArguments arguments);
    static void Apply(GameLanguage language);

    static inline bool _initialized = false;
};
