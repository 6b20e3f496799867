/*
 * Settles the game's language and passes lookups and widget bindings on to the classes that do the
 * work. Lookups, CurrentLanguage and SetLanguage first call EnsureInitialized, which on first use
 * makes sure that the sheets are read and picks a language. Initialize and SetLanguage both end in
 * Apply, which switches LocalizationManager and then asks for the fonts. The current language is
 * not stored here: it is read back from LocalizationManager as a sheet name and parsed.
 */
#include "foundation/localization/GameLocalization.h"

#include "engine/prefs/Prefs.h"
#include "engine/scene/Object.h"
#include "engine/system/Device.h"
#include "engine/text/Text.h"
#include "foundation/localization/LocalizationFontService.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/localization/LocalizationTypographySettings.h"
#include "foundation/localization/LocalizedText.h"
#include "foundation/localization/RuntimeLocalizationBinder.h"

#include <algorithm>

using Assets::Tamsel::Scripts::LocalizationManager;

namespace {

struct LanguageCode {
    std::string_view code;
    GameLanguage language;
    // Whether a device calls the language this.
    bool isSystemCode = true;
};

// A language's first code is its own; the others are only accepted.
constexpr LanguageCode LanguageCodes[] = {
    {"EN", GameLanguage::English},         {"DE", GameLanguage::German},
    {"FR", GameLanguage::French},          {"RU", GameLanguage::Russian},
    {"VI", GameLanguage::Vietnamese},      {"JA", GameLanguage::Japanese},
    {"JP", GameLanguage::Japanese, false}, {"ZH-CN", GameLanguage::Chinese},
    {"ZH", GameLanguage::Chinese},         {"KO", GameLanguage::Korean},
    {"KR", GameLanguage::Korean, false},
};

// Turns " zh_cn" into "ZH-CN", the form in which the table is written; FindCode compares exactly
// and would miss it otherwise.
std::string AsCode(std::string_view text) {
    return engine::ToUpper(engine::Replace(engine::Trim(text), "_", "-"));
}

const LanguageCode* FindCode(std::string_view code) {
    const auto* entry = std::ranges::find(LanguageCodes, code, &LanguageCode::code);
    return entry == std::end(LanguageCodes) ? nullptr : entry;
}

bool HasColumn(GameLanguage language) {
    return LocalizationManager::HasLanguage(GameLocalization::ToSheetLanguage(language));
}

} // namespace

void GameLocalization::SetTextDynamic(engine::Ref<engine::Text> widget, std::string_view key,
                                      TextArgumentsProvider argsProvider, LocalizationTextRole role,
                                      FallbackText fallback) {
    if (widget) {
        TextBinding::Of(*widget).BindDynamic(key, role, fallback, std::move(argsProvider));
    }
}

void GameLocalization::Unbind(engine::Ref<engine::Text> widget) {
    if (widget) {
        TextBinding::Of(*widget).LocalizationKey.clear();
    }
}

GameLanguage GameLocalization::CurrentLanguage() {
    EnsureInitialized();
    return TryParseLanguage(LocalizationManager::Language()).value_or(GameLanguage::English);
}

void GameLocalization::SetLanguage(GameLanguage language, bool save) {
    // Comes first even though a language is about to be set: otherwise the next lookup would run
    // Initialize, which would choose again and undo an unsaved choice.
    EnsureInitialized();
    if (!HasColumn(language)) {
        // The sheets are read afresh once, in case the column has been missing from the cache,
        // before English is taken instead.
        ReadAllConfiguredLanguages(true);
        language = HasColumn(language) ? language : GameLanguage::English;
    }
    if (save) {
        // Saves the language that is left after the fall-back, by its sheet name, which
        // TryParseLanguage reads back at the next start.
        engine::Prefs::SetString(LanguagePrefsKey, ToSheetLanguage(language));
        engine::Prefs::Flush();
    }
    Apply(language);
}

void GameLocalization::SetLanguage(std::string_view code, bool save) {
    SetLanguage(TryParseLanguage(code).value_or(GameLanguage::English), save);
}

engine::Event<>& GameLocalization::LanguageChanged() {
    return LocalizationManager::OnLocalizationChanged;
}

std::string GameLocalization::ToLanguageCode(GameLanguage language) {
    // The search stops at the language's first row, so Chinese gives "ZH-CN" and not "ZH". A value
    // without a row gets the first row of the table, "EN".
    const auto* entry = std::ranges::find(LanguageCodes, language, &LanguageCode::language);
    return std::string((entry == std::end(LanguageCodes) ? LanguageCodes : entry)->code);
}

std::optional<GameLanguage> GameLocalization::TryParseLanguage(std::string_view text) {
    if (const LanguageCode* entry = FindCode(AsCode(text))) {
        return entry->language;
    }
    const auto named = engine::TryParseEnum<GameLanguage>(text, engine::Case::Ignore);
    // Numbers are accepted too, so a value such as 99, which no language has, must be turned away
    // here.
    return named && engine::IsDefined(*named) ? named : std::nullopt;
}

GameLanguage GameLocalization::FromSystemLanguage(std::string_view systemLanguage) {
    // The region makes no difference: Traditional Chinese is Chinese.
    const std::string code = AsCode(systemLanguage);
    // "zh_TW" has become "ZH-TW" and is cut to "ZH", which is Chinese; a code without a hyphen
    // stays whole. "JP" has a row but is no system code, so it gives English.
    const LanguageCode* entry = FindCode(code.substr(0, code.find('-')));
    return entry && entry->isSystemCode ? entry->language : GameLanguage::English;
}

const LocalizationFontProfile* GameLocalization::CurrentFontProfile() {
    const auto* settings = LocalizationTypographySettings::Instance();
    return settings ? settings->GetProfileOrEnglish(CurrentLanguage()) : nullptr;
}

std::span<const LocalizationFontProfile> GameLocalization::GetSupportedLanguages() {
    if (const auto* settings = LocalizationTypographySettings::Instance()) {
        return settings->profiles;
    }
    return {};
}

const ResolvedLocalizationFonts* GameLocalization::CurrentFonts() {
    return LocalizationFontService::Current();
}

void GameLocalization::RuntimeInitialize() {
    // The flag has to fall first, or Initialize would return at once.
    _initialized = false;
    LocalizationManager::ResetCache();
    Initialize();
}

void GameLocalization::Initialize() {
    if (_initialized) {
        return;
    }
    ReadAllConfiguredLanguages(false);
    const GameLanguage wanted = TryParseLanguage(engine::Prefs::GetString(LanguagePrefsKey))
                                    .value_or(FromSystemLanguage(engine::Device::Facts().language));
    // Set before Apply, which raises the language change: a listener that asks for the language
    // comes back through EnsureInitialized and would otherwise start all this again.
    _initialized = true;
    Apply(HasColumn(wanted) ? wanted : GameLanguage::English);
}

void GameLocalization::ReadAllConfiguredLanguages(bool forceReload) {
    if (forceReload || !HasAllSupportedLanguages()) {
        LocalizationManager::ResetCache();
        LocalizationManager::Read();
    }
}

bool GameLocalization::HasAllSupportedLanguages() {
    return std::ranges::all_of(engine::EnumValues<GameLanguage>, HasColumn);
}

std::string GameLocalization::Lookup(std::string_view key, const TextArguments& arguments) {
    EnsureInitialized();
    return LocalizationManager::Localize(key, arguments);
}

std::string GameLocalization::Lookup(std::string_view key, FallbackText fallback,
                                     const TextArguments& arguments) {
    EnsureInitialized();
    const std::string pattern = LocalizationManager::LocalizeOrFallback(key, fallback);
    // When the arguments cannot be put into the pattern, the result is the fall-back as it stands,
    // with its placeholders unfilled, or the key if there is none.
    return LocalizationManager::TryFormat(key, pattern, arguments)
        .value_or(std::string(fallback.value_or(key)));
}

void GameLocalization::Bind(const engine::Ref<engine::Text>& widget, std::string_view key,
                            LocalizationTextRole role, FallbackText fallback,
                            TextArguments arguments) {
    if (widget) {
        TextBinding::Of(*widget).Bind(key, role, fallback, std::move(arguments));
    }
}

void GameLocalization::Apply(GameLanguage language) {
    LocalizationManager::SetLanguage(ToSheetLanguage(language));
    // If the language's fonts are loaded already, the refresh runs inside this call, else when the
    // load ends. It also runs when there is no font profile, so the texts still change language.
    LocalizationFontService::EnsureFontsFor(language, &RuntimeLocalizationBinder::RefreshAllLoaded);
}
