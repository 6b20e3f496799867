/*
 * Connects the settings' switches and language list to the stored settings. Showing the popup
 * loads each switch from the save, and a flipped switch writes straight back through a static
 * handler. The language list is prepared both on enabling and on showing, so its one-time steps
 * are guarded by flags while the selection is synced every time. While the popup is enabled it
 * also follows language changes made elsewhere.
 */
#include "ui/screens/settings/SettingPopup.h"

#include "data/save/StaticVariables.h"
#include "engine/scene/Object.h"
#include "engine/ui/Dropdown.h"
#include "engine/values/Text.h"
#include "foundation/audio/MusicSystem.h"
#include "foundation/localization/GameLocalization.h"
#include "foundation/localization/LocalizationTypographySettings.h"
#include "services/tracking/TrackingManager.h"
#include "ui/main/GamePlayUI.h"
#include "ui/screens/cheats/CheatManager.h"
#include "ui/screens/settings/ButtonToggle.h"

#include <algorithm>
#include <utility>

namespace {

// Gives the name from the language's typography profile, or the enum's own name if the settings,
// the profile or a name that isn't blank is lacking.
std::string NativeName(GameLanguage language) {
    const auto* typography = LocalizationTypographySettings::Instance();
    const auto* profile = typography ? typography->TryGetProfile(language) : nullptr;
    if (profile && !engine::IsBlank(profile->NativeName)) {
        return profile->NativeName;
    }
    return engine::EnumName(language);
}

} // namespace

void SettingPopup::Show(bool isDoAnimation, float delay) {
    BasePopup::Show(isDoAnimation, delay);
    // The value goes in before the handler, so the first load is not written back. SetCallback
    // also redraws, which matters when the stored value is off: SetIsOn then sees no change and
    // draws nothing.
    toggleSound->SetIsOn(StaticVariables::IsSoundOn());
    toggleSound->SetCallback(&ChangeSound);
    toggleMusic->SetIsOn(StaticVariables::IsMusicOn());
    toggleMusic->SetCallback(&ChangeMusic);
    toggleVibration->SetIsOn(StaticVariables::IsVibrateOn());
    toggleVibration->SetCallback(&ChangeVibration);
    _cheatZone->SetActive(CheatManager::isCheat);
    PrepareLanguageDropdown();
}

void SettingPopup::OnLanguageSelected(int optionIndex) {
    // Eight languages allow 0 to 7, and 1 is German. Other indices are ignored.
    if (optionIndex >= 0 && optionIndex < std::ssize(SupportedLanguages)) {
        GameLocalization::SetLanguage(SupportedLanguages[optionIndex], /*save=*/true);
    }
}

void SettingPopup::OnEnabled() {
    PrepareLanguageDropdown();
    GameLocalization::LanguageChanged().Add({this, &SettingPopup::SyncLanguageDropdown});
}

void SettingPopup::OnDisabled() {
    // Pairs with the Add in OnEnabled; without it, each new enabling would add the handler again.
    GameLocalization::LanguageChanged().Remove({this, &SettingPopup::SyncLanguageDropdown});
}

void SettingPopup::OnHideCompleted() {
    if (GamePlayUI* mainScreen = GamePlayUI::Find()) {
        mainScreen->EndOverlayTutorialSuppress();
    }
    BasePopup::OnHideCompleted();
}

void SettingPopup::ChangeSound(bool isPlay) {
    StaticVariables::SetIsSoundOn(isPlay);
}

void SettingPopup::ChangeMusic(bool isPlay) {
    StaticVariables::SetIsMusicOn(isPlay);
    if (MusicSystem* music = MusicSystem::Instance()) {
        // The music system takes a mute flag, the opposite of the switch: on means a mute of
        // false.
        music->SetMusicMute(!isPlay);
    }
}

void SettingPopup::ChangeVibration(bool isPlay) {
    StaticVariables::SetIsVibrateOn(isPlay);
}

void SettingPopup::PrepareLanguageDropdown() {
    if (!_languageDropdown) {
        // Inactive children are searched too, so the dropdown is found even while its part of the
        // popup is hidden.
        _languageDropdown =
            Owner().GetInChildren<engine::Dropdown>(engine::Search::IncludeInactive);
    }
    if (_languageDropdown) {
        InitializeLanguageDropdown();
        BindLanguageOpenTracking();
        SyncLanguageDropdown();
    }
}

void SettingPopup::InitializeLanguageDropdown() {
    // Options are filled once, in the order of SupportedLanguages. OnLanguageSelected and
    // SyncLanguageDropdown both rely on an option's index being its index in that array.
    if (std::exchange(_languageDropdownInitialized, true)) {
        return;
    }
    std::vector<std::string> names;
    for (const GameLanguage language : SupportedLanguages) {
        names.push_back(NativeName(language));
    }
    _languageDropdown->SetOptions(std::move(names));
}

void SettingPopup::BindLanguageOpenTracking() {
    // Without a template the flag stays false, so the next preparation tries again.
    if (_languageOpenTrackingBound || !_languageDropdown->listTemplate) {
        return;
    }
    // The tracker goes on the template before the list opens, so that every copy carries the
    // callback and logs its own opening.
    auto& tracker = _languageDropdown->listTemplate->GetOrAdd<LanguageListOpenTracker>();
    tracker.OnOpened = &TrackingManager::LogSettingChangeLanguage;
    _languageOpenTrackingBound = true;
}

void SettingPopup::SyncLanguageDropdown() {
    if (!_languageDropdown) {
        return;
    }
    // Japanese gives index 5. A language outside the list falls back to 0, which is English.
    const auto current = std::ranges::find(SupportedLanguages, GameLocalization::CurrentLanguage());
    const auto index =
        current != SupportedLanguages.end() ? current - SupportedLanguages.begin() : 0;
    // Set silently, because this follows a language change and must not count as a new choice by
    // the player.
    _languageDropdown->SetValueSilently(static_cast<int>(index));
}
