#pragma once

#include "foundation/localization/GameLanguage.h"
#include "foundation/ui/BasePopup.h"

#include <array>

namespace engine {
class Dropdown;
}

class ButtonToggle;

namespace Quillon::UI {

// Sound, music, vibration and language, and the cheat panel while cheats are on.
class SettingPopup final : public BasePopup {
public:
    // In the order of the list.
    static constexpr std::array SupportedLanguages{GameLanguage::English,    GameLanguage::German,
                                                   GameLanguage::French,     GameLanguage::Russian,
                                                   GameLanguage::Vietnamese, GameLanguage::Japanese,
                                                   GameLanguage::Chinese,    GameLanguage::Korean};

    engine::Ref<ButtonToggle> toggleSound;
    engine::Ref<ButtonToggle> toggleMusic;
    engine::Ref<ButtonToggle> toggleVibration;
    engine::Ref<engine::Object> _cheatZone;
    // Found among the children unless set.
    engine::Ref<engine::Dropdown> _languageDropdown;

    void Show(bool isDoAnimation = true, float delay = 0.0f) override;
    void OnLanguageSelected(int optionIndex);

private:
    // Sits on the list's template, and so is copied and enabled each time that the list opens.
    class LanguageListOpenTracker final : public engine::Component {
    public:
        engine::Callback<> OnOpened;

    private:
        void OnEnabled() override { OnOpened(); }
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void OnHideCompleted() override;

    static void ChangeSound(bool isPlay);
    static void ChangeMusic(bool isPlay);
    static void ChangeVibration(bool isPlay);

    void PrepareLanguageDropdown();
    void InitializeLanguageDropdown();
    void BindLanguageOpenTracking();
    void SyncLanguageDropdown();

    bool _languageDropdownInitialized = false;
    bool _languageOpenTrackingBound = false;
};

} // namespace Quillon::UI

using Quillon::UI::SettingPopup;

void BuildSettingPopup(engine::Object& root);
