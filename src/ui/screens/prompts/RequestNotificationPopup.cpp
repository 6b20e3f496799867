/*
 * Asks the player first, and passes the request to the system only after OK. Both ways out meet in
 * FinishOnce, which acts once per showing.
 */
#include "ui/screens/prompts/RequestNotificationPopup.h"

#include "foundation/audio/SoundSystem.h"
#include "foundation/audio/Vibration.h"
#include "services/notifications/NotificationManager.h"

#include <utility>

void RequestNotificationPopup::Show(bool isDoAnimation, float delay) {
    _finishedSoft = false;
    _requestOsOnClose = false;
    BasePopup::Show(isDoAnimation, delay);
}

void RequestNotificationPopup::OnButtonOk() {
    if (!IsPresented()) {
        return;
    }
    SoundSystem::PlayUI();
    Vibration::Haptic(PresetType::Light);
    // Set before FinishOnce, which reads it. The second call, from OnHideStarted, then finds the
    // work done.
    _requestOsOnClose = true;
    FinishOnce();
    Hide();
}

void RequestNotificationPopup::OnHideStarted() {
    FinishOnce();
    BasePopup::OnHideStarted();
}

void RequestNotificationPopup::FinishOnce() {
    if (std::exchange(_finishedSoft, true) || !NotificationManager::Instance()) {
        return;
    }
    NotificationManager::MarkSoftPromptFinished();
    if (_requestOsOnClose) {
        NotificationManager::RequestOsPermissionFromSoftPrompt();
    }
}
