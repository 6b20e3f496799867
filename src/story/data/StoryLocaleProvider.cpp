/*
 * Loads the story texts and answers lookups by key, first from the active language and then from
 * English. Two routes fill the same pair of static maps: the coroutines that read packaged files,
 * and ApplyLocale followed by FinalizeActiveLanguage. Both routes end by deriving readiness from
 * the English map alone, since that is the fallback for every other language. Loads and reloads
 * wait for a start-up load that is still running.
 */
#include "story/data/StoryLocaleProvider.h"

#include "data/tables/DataBuildPaths.h"
#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/values/Format.h"
#include "engine/values/JsonMapping.h"
#include "foundation/localization/GameLocalization.h"
#include "foundation/tools/RaisedFlag.h"
#include "story/data/StoryLanguageUtility.h"
#include "story/data/StoryLocaleData.h"

using engine::Format;
using engine::Log;
using engine::Task;
using engine::TaskOf;

namespace {

constexpr const char* English = StoryLanguageUtility::CodeEnglish;

} // namespace

StoryLocaleProvider::Texts StoryLocaleProvider::_english;
StoryLocaleProvider::Texts StoryLocaleProvider::_active;

void StoryLocaleProvider::ResetStatics() {
    _english.clear();
    _active.clear();
    _activeCode = "en";
    _loadAttempted = false;
    _isReady = false;
    _isReloading = false;
    _isLoading = false;
}

Task StoryLocaleProvider::CoLoadFromPackage() {
    if (_isReady) {
        co_return;
    }
    if (_isLoading) {
        // A second caller waits for the running load instead of starting its own. IsReady() then
        // tells whether that load brought any English texts.
        co_await engine::Until([] { return !_isLoading; });
        co_return;
    }
    const RaisedFlag loading(_isLoading);
    _loadAttempted = true;
    _english.clear();
    _active.clear();
    // English has to be in place before CoActivate, which copies it when the player's language has
    // no texts and takes readiness from it.
    _english = co_await CoLoadLocaleAsset(English, true);
    co_await CoActivate(ResolveLanguageCode(), "Locale");
    Log::Info(Format("[StoryLocaleProvider] Loaded Active={0} lines={1} ready={2}", _activeCode,
                     _active.size(), _isReady));
}

Task StoryLocaleProvider::CoReloadActiveLocale() {
    co_await engine::Until([] { return !_isLoading; });
    // Without English texts the full load is needed, because CoActivate fetches no more than the
    // target language.
    if (!_isReady && _english.empty()) {
        co_await CoLoadFromPackage();
        co_return;
    }
    const std::string target = ResolveLanguageCode();
    // After a fallback the active code is "en", so a target such as "de" still differs here and
    // its file is tried again.
    if (target == _activeCode && !_active.empty()) {
        co_return;
    }
    const RaisedFlag reloading(_isReloading);
    co_await CoActivate(target, "Reload locale");
    _loadAttempted = true;
    Log::Info(Format("[StoryLocaleProvider] Reloaded Active={0} lines={1} ready={2}", _activeCode,
                     _active.size(), _isReady));
}

// The new texts are gathered in a local map and swapped in after the await, so lookups made
// meanwhile still find the old ones. The code is taken by value because the coroutine needs it
// after it resumes.
Task StoryLocaleProvider::CoActivate(std::string code, std::string_view warningSubject) {
    Texts texts;
    if (code != English) {
        texts = co_await CoLoadLocaleAsset(code, false);
        if (texts.empty()) {
            Log::Warning("[StoryLocaleProvider] {} '{}' missing — fallback EN.", warningSubject,
                         code);
        }
    }
    // Reached for English itself as well as for a language without texts. English is already in
    // memory, so neither case reads its file again.
    if (texts.empty()) {
        ActivateEnglish();
    } else {
        _active = std::move(texts);
        _activeCode = code;
    }
    _isReady = !_english.empty();
}

void StoryLocaleProvider::ActivateEnglish() {
    // This must be a copy: Lookup and the readiness test go on using _english.
    _active = _english;
    _activeCode = English;
}

TaskOf<StoryLocaleProvider::Texts> StoryLocaleProvider::CoLoadLocaleAsset(std::string code,
                                                                          bool required) {
    Texts story =
        co_await CoLoadLocaleFile(DataBuildPaths::GetStoryLocaleAssetPath(code), code, required);
    // A missing sub-story file is logged as a warning even for English; the main file alone can be
    // required.
    Texts texts =
        co_await CoLoadLocaleFile(DataBuildPaths::GetSubStoryLocaleAssetPath(code), code, false);
    // Where both files have a key, the sub-story's entry stays.
    texts.merge(story);
    co_return texts;
}

TaskOf<StoryLocaleProvider::Texts>
StoryLocaleProvider::CoLoadLocaleFile(std::string address, std::string code, bool required) {
    const auto load = engine::Assets::LoadAsync<engine::AssetFile>(address);
    co_await load.Wait();
    Texts texts;
    if (const auto file = load.Result()) {
        // A file that fails to parse ends up the same as one without texts: the caller gets an
        // empty map.
        texts = TryParse(code, file->bytes).value_or(Texts());
    } else {
        Log::Write(required ? engine::LogLevel::Error : engine::LogLevel::Warning,
                   "[StoryLocaleProvider] Packaged file load failed: " + address);
    }
    load.Release();
    co_return texts;
}

// Gives nullopt for broken JSON, but an empty map for a valid document without keyed lines.
// ApplyLocale relies on the difference: after a parse failure the earlier texts stay.
std::optional<StoryLocaleProvider::Texts> StoryLocaleProvider::TryParse(std::string_view code,
                                                                        std::string_view json) {
    try {
        Texts texts;
        for (StoryLocaleLineEntry& line : engine::FromJson<StoryLocaleData>(json).lines) {
            if (!line.key.empty()) {
                // When a key occurs twice in one file, the later line wins.
                texts[line.key] = {std::move(line.text), std::move(line.speakerName)};
            }
        }
        return texts;
    } catch (const engine::JsonError& error) {
        Log::Error("[StoryLocaleProvider] Parse {} failed: {}", code, error.what());
        return std::nullopt;
    }
}

void StoryLocaleProvider::EnsureLoaded() {
    // Once a load has been attempted this stays quiet, even if the load failed.
    if (!_isReady && !_loadAttempted) {
        Log::Warning("[StoryLocaleProvider] Called before the packaged files had loaded.");
    }
}

void StoryLocaleProvider::ApplyLocale(std::string_view code, std::string_view json,
                                      bool isEnglishMaster) {
    if (engine::IsBlank(json)) {
        if (isEnglishMaster) {
            Log::Error("[StoryLocaleProvider] Empty locale JSON code={}", code);
        }
        return;
    }
    if (std::optional<Texts> texts = TryParse(code, json)) {
        // All languages but English share the one _active map, and the code is not kept with it.
        // The texts applied last must therefore be those of the language that
        // FinalizeActiveLanguage will resolve.
        const bool isEnglish = isEnglishMaster || engine::EqualsIgnoreCase(code, English);
        (isEnglish ? _english : _active) = std::move(*texts);
    }
}

void StoryLocaleProvider::FinalizeActiveLanguage() {
    _activeCode = ResolveLanguageCode();
    if (_activeCode == English) {
        ActivateEnglish();
    } else if (_active.empty()) {
        Log::Warning("[StoryLocaleProvider] Locale '{}' empty — fallback EN.", _activeCode);
        ActivateEnglish();
    }
    _isReady = !_english.empty();
    _loadAttempted = true;
    Log::Info(Format("[StoryLocaleProvider] Active={0} lines={1} enLines={2} ready={3}",
                     _activeCode, _active.size(), _english.size(), _isReady));
}

std::string StoryLocaleProvider::GetLine(std::string_view key) {
    std::string text = Lookup(key, &Entry::text);
    if (text.empty() && !key.empty()) {
        Log::Warning("[StoryLocaleProvider] Missing line key={}", key);
    }
    return text;
}

std::string StoryLocaleProvider::GetSpeakerName(std::string_view key) {
    return Lookup(key, &Entry::speaker);
}

// An empty field counts as missing, and each field falls back by itself. A German entry with a
// text but no speaker gives the German text and the English speaker name.
std::string StoryLocaleProvider::Lookup(std::string_view key, std::string Entry::*field) {
    EnsureLoaded();
    const auto read = [&](const Texts& texts) {
        const auto found = texts.find(key);
        return found == texts.end() ? std::string() : found->second.*field;
    };
    const std::string active = read(_active);
    return active.empty() && _activeCode != English ? read(_english) : active;
}

std::string StoryLocaleProvider::ResolveLanguageCode() {
    return std::string(StoryLanguageUtility::FromGameLanguage(GameLocalization::CurrentLanguage()));
}

std::string StoryLocaleProvider::ResolveLanguageCode(std::string_view systemLanguage) {
    return std::string(StoryLanguageUtility::FromSystemLanguage(systemLanguage));
}
