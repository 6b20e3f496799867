#pragma once

#include "engine/tasks/Task.h"

#include <map>
#include <string>
#include <string_view>

// Holds the story's lines and speaker names for the whole run: those of the player's language, and
// the English ones to fall back on. Keys compare exactly.
class StoryLocaleProvider final {
public:
    // Start-up hook: forgets what an earlier run in the same process left.
    static void ResetStatics();
    // The start-up load. It does nothing once the provider is ready.
    static engine::Task CoLoadFromPackage();
    // After a change of language. The texts before it serve until it is done.
    static engine::Task CoReloadActiveLocale();
    // Only warns when it is too early; it starts no load.
    static void EnsureLoaded();

    // For texts in hand: apply the languages, then finalize.
    static void ApplyLocale(std::string_view code, std::string_view json, bool isEnglishMaster);
    static void FinalizeActiveLanguage();

    static bool IsReady() { return _isReady; }
    static bool IsReloading() { return _isReloading || _isLoading; }
    static const std::string& ActiveLanguageCode() { return _activeCode; }

    // Empty for a key that neither language has; for a line, with a warning.
    static std::string GetLine(std::string_view key);
    static std::string GetSpeakerName(std::string_view key);

    // The file code of the game's language, or of a device's.
    static std::string ResolveLanguageCode();
    static std::string ResolveLanguageCode(std::string_view systemLanguage);

private:
    struct Entry {
        std::string text;
        std::string speaker;
    };
    using Texts = std::map<std::string, Entry, std::less<>>;

    static engine::TaskOf<Texts> CoLoadLocaleAsset(std::string code, bool required);
    static engine::TaskOf<Texts> CoLoadLocaleFile(std::string address, std::string code,
                                                  bool required);
    static engine::Task CoActivate(std::string code, std::string_view warningSubject);
    static std::optional<Texts> TryParse(std::string_view code, std::string_view json);
    static void ActivateEnglish();
    static std::string Lookup(std::string_view key, std::string Entry::*field);

    static Texts _english;
    static Texts _active;
    static inline std::string _activeCode = "en";
    static inline bool _loadAttempted = false;
    static inline bool _isReady = false;
    static inline bool _isReloading = false;
    static inline bool _isLoading = false;
};
