/*
 * Loads the configured sheets into one store, by language and then by key, and answers lookups
 * from it. Loading happens at the first lookup, and a non-empty store marks it as done. A text is
 * sought in the current language, then in English, then in the caller's fallback, and last the key
 * itself is used. Sheets and rows that break the rules are logged and skipped, so the others still
 * load.
 */
#include "foundation/localization/LocalizationManager.h"

#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "foundation/localization/LocalizationSettings.h"
#include "foundation/localization/SheetReader.h"

#include <set>

namespace Assets::Tamsel::Scripts {

using engine::Log;

namespace {

// The header must have at least one cell, or begin() + 1 would run past the end; CheckHeader makes
// sure of that first. Example: "Key, English, English" gives a set of 1 against 3 - 1 = 2 columns,
// so it is refused.
bool HasDistinctLanguages(const SheetRow& header) {
    const std::set<std::string> languages(header.begin() + 1, header.end());
    return languages.size() == header.size() - 1 && !languages.contains("");
}

bool CheckHeader(std::string_view name, const std::vector<SheetRow>& rows) {
    if (rows.empty()) {
        Log::Error("[Localization] Sheet `{}` is empty.", name);
    } else if (rows.front().size() <= 1) {
        Log::Error("[Localization] Sheet `{}` has no language columns.", name);
    } else if (!HasDistinctLanguages(rows.front())) {
        Log::Error("[Localization] Empty or duplicated languages found in `{}`. This sheet is not "
                   "loaded.",
                   name);
    } else {
        return true;
    }
    return false;
}

} // namespace

void LocalizationManager::Read() {
    if (!_dictionary.empty()) {
        return;
    }
    const LocalizationSettings* settings = LocalizationSettings::Instance();
    if (!settings) {
        Log::Error("[Localization] LocalizationSettings could not be loaded.");
        return;
    }
    for (const Sheet& sheet : settings->Sheets) {
        if (!engine::Assets::Exists(sheet.TextAsset)) {
            Log::Error("[Localization] A configured sheet has no TextAsset. (`{}`)", sheet.Name);
        } else if (const auto file = engine::Assets::Load<engine::AssetFile>(sheet.TextAsset)) {
            ReadSheet(sheet.Name, file->bytes);
        }
    }
    // A language chosen before loading could not be checked then, so it is checked here. The
    // change back to English raises no event.
    if (!_dictionary.contains(_language)) {
        _language = DefaultLanguage;
    }
}

void LocalizationManager::ResetCache() {
    _dictionary.clear();
    _keys.clear();
    _language = DefaultLanguage;
}

void LocalizationManager::SetLanguage(std::string_view language) {
    // While the store is empty, a name that is not blank is accepted unchecked, and Read settles
    // it later.
    if (engine::IsBlank(language) || (!_dictionary.empty() && !_dictionary.contains(language))) {
        language = DefaultLanguage;
    }
    if (language != _language) {
        // Stored before the event is raised, so that listeners who look up their texts already get
        // the new language.
        _language = language;
        OnLocalizationChanged.Raise();
    }
}

bool LocalizationManager::HasLanguage(std::string_view language) {
    Read();
    return _dictionary.contains(language);
}

std::string LocalizationManager::Localize(std::string_view key, const TextArguments& arguments) {
    // The key doubles as the fallback, so a missing text shows its key on screen.
    const std::string pattern = LocalizeOrFallback(key, key);
    return TryFormat(key, pattern, arguments).value_or(pattern);
}

std::string LocalizationManager::LocalizeOrFallback(std::string_view key, FallbackText fallback) {
    Read();
    if (const std::string* text = Find(_language, key)) {
        return *text;
    }
    if (const std::string* english = Find(DefaultLanguage, key)) {
        Log::Warning("[Localization] Translation not found: {} ({}). Using English.", key,
                     _language);
        return *english;
    }
    Log::Warning("[Localization] Translation not found: {} ({}).", key, _language);
    return std::string(fallback.value_or(key));
}

const std::string* LocalizationManager::Find(std::string_view language, std::string_view key) {
    const auto column = _dictionary.find(language);
    if (column == _dictionary.end()) {
        return nullptr;
    }
    const auto cell = column->second.find(key);
    // An empty cell counts as missing, which lets an untranslated text fall through to English.
    return cell == column->second.end() || cell->second.empty() ? nullptr : &cell->second;
}

std::optional<std::string> LocalizationManager::TryFormat(std::string_view key,
                                                          std::string_view pattern,
                                                          const TextArguments& arguments) {
    // Without arguments the pattern is not parsed, so braces in a plain text cause no format
    // error.
    if (arguments.empty()) {
        return std::string(pattern);
    }
    try {
        return engine::FormatList(pattern, arguments);
    } catch (const engine::FormatError& error) {
        Log::Error("[Localization] Invalid format key={}: {}", key, error.what());
        return std::nullopt;
    }
}

void LocalizationManager::ReadSheet(std::string_view name, std::string_view text) {
    std::vector<SheetRow> rows = ReadSheetRows(text);
    if (!CheckHeader(name, rows)) {
        return;
    }
    const SheetRow& header = rows.front();
    // Registers a language even if no row follows, and keeps what earlier sheets stored for it.
    for (const std::string& language : std::span(header).subspan(1)) {
        _dictionary.try_emplace(language);
    }
    for (SheetRow& row : std::span(rows).subspan(1)) {
        // Pads a short row with empty cells, so that row[column] below stays in range, and cuts
        // off cells beyond the header.
        row.resize(header.size());
        const std::string& key = row.front();
        const auto hasKey = [&key](const auto& column) { return column.second.contains(key); };
        // All languages are searched because sheets may have different columns. The row read first
        // wins.
        if (std::ranges::any_of(_dictionary, hasKey)) {
            Log::Error("[Localization] Duplicated key `{}` found in `{}`. This row is not loaded.",
                       key, name);
        } else if (!key.empty()) {
            _keys.push_back(key);
            for (std::size_t column = 1; column < header.size(); ++column) {
                // A sheet writes a line break as a backslash and the letter n; here the two
                // characters become one real line break.
                _dictionary[header[column]][key] = engine::Replace(row[column], "\\n", "\n");
            }
        }
    }
}

} // namespace Assets::Tamsel::Scripts
