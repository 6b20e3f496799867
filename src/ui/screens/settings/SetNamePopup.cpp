/*
 * Lets the player enter the idol's name, stores it and announces the change. Show fills the field
 * from the save, and each edit then decides whether the confirm button can be pressed. At first
 * play the close button is hidden and the close handler does nothing, so a name has to be
 * confirmed.
 */
#include "ui/screens/settings/SetNamePopup.h"

#include "data/save/StaticVariables.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "engine/values/Text.h"
#include "foundation/audio/SoundSystem.h"
#include "foundation/audio/Vibration.h"
#include "foundation/events/EventDispatcher.h"
#include "ui/main/GamePlayUI.h"

SetNamePopup& SetNamePopup::SetFirstPlay(bool isFirstPlay) {
    _isFirstPlay = isFirstPlay;
    return *this;
}

void SetNamePopup::Show(bool isDoAnimation, float delay) {
    // A payload overrides what SetFirstPlay set; without one, the flag keeps its last value.
    if (const bool* isFirstPlay = DataAs<bool>()) {
        _isFirstPlay = *isFirstPlay;
    }
    if (closeButton) {
        closeButton->Owner().SetActive(!_isFirstPlay);
        closeButton->SetInteractable(!_isFirstPlay);
    }
    if (nameInput) {
        nameInput->SetCharacterLimit(MaxNameLength);
        nameInput->SetValue(StaticVariables::IdolName());
    }
    BasePopup::Show(isDoAnimation, delay);
    // The stored name may be blank, so the button is set once here without waiting for an edit.
    RefreshConfirmButton();
}

void SetNamePopup::_OnConfirm() {
    SoundSystem::PlayUI();
    Vibration::Haptic(PresetType::Light);
    const std::string name = GetTrimmedName();
    // A name of spaces trims to nothing and is refused here too, since this method is public and
    // can be reached without the button.
    if (name.empty()) {
        return;
    }
    StaticVariables::SetIdolName(name);
    StaticVariables::SetHasChosenIdolName(true);
    // The name is stored before the event goes out, so listeners that read the save find the new
    // one.
    EventDispatcher::Instance().Dispatch(EventName::OnChangeNameIdol, StaticVariables::IdolName());
    Hide();
}

void SetNamePopup::AddListener() {
    BasePopup::AddListener();
    if (confirmButton) {
        confirmButton->onClick.Add({this, &SetNamePopup::_OnConfirm});
    }
    if (nameInput) {
        nameInput->onValueChanged.Add({this, &SetNamePopup::OnNameChanged});
    }
}

void SetNamePopup::RemoveListener() {
    BasePopup::RemoveListener();
    if (confirmButton) {
        confirmButton->onClick.Remove({this, &SetNamePopup::_OnConfirm});
    }
    if (nameInput) {
        nameInput->onValueChanged.Remove({this, &SetNamePopup::OnNameChanged});
    }
}

void SetNamePopup::OnClickCloseListenerMethod() {
    // Hiding the button is not enough, as this handler may be reached in other ways.
    if (!_isFirstPlay) {
        BasePopup::OnClickCloseListenerMethod();
    }
}

void SetNamePopup::OnHideCompleted() {
    // Lifts the main screen's hold on its tutorial, whether the popup was confirmed or closed.
    if (GamePlayUI* mainScreen = GamePlayUI::Find()) {
        mainScreen->EndOverlayTutorialSuppress();
    }
    BasePopup::OnHideCompleted();
}

void SetNamePopup::RefreshConfirmButton() {
    if (confirmButton) {
        confirmButton->SetInteractable(!GetTrimmedName().empty());
    }
}

std::string SetNamePopup::GetTrimmedName() const {
    return nameInput ? std::string(engine::Trim(nameInput->Value())) : std::string();
}
