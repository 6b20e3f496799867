/*
 * Asks for the system's notification permission by two routes that share RequestPermission. The
 * automatic route waits for the ads privacy flow, asks at most once for an instance and then
 * stores a prompted mark. The soft route starts from the game's own popup and stores its own mark
 * before the system is asked. Both marks live in Prefs and outlast the run, while the two bool
 * members only hold back repeated or overlapping requests within it.
 */
#include "services/notifications/NotificationManager.h"

#include "data/save/StaticVariables.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "foundation/ui/UIManager.h"
#include "platform/NotificationCenter.h"
#include "services/ads/AdsManager.h"

using engine::Callback;
using engine::Log;
using engine::Prefs;
using engine::Time;
using engine::Until;
using platform::PermissionStatus;
using CenterService = platform::Service<platform::NotificationCenter>;

namespace {

constexpr std::string_view PermissionPromptedKey = "notif_permission_prompted";
constexpr std::string_view SoftPromptDoneKey = "notif_soft_prompt_done";
constexpr double AdServiceWaitSeconds = 5.0;
constexpr float PermissionDelaySeconds = 1.5f;
constexpr int FirstLaunchWithSoftPrompt = 2;

bool HasPromptedPermission() {
    return Prefs::GetInt(PermissionPromptedKey) == 1;
}

void MarkPermissionPrompted() {
    Prefs::SetInt(PermissionPromptedKey, 1);
    Prefs::Flush();
}

// Null covers both a missing center and a request that threw; RequestPermission takes it as an
// answer that will not come and goes on without waiting.
std::shared_ptr<const platform::PermissionRequest> TryCreatePermissionRequest() {
    try {
        auto* center = CenterService::Get();
        return center ? center->RequestPermission() : nullptr;
    } catch (const std::exception& error) {
        Log::Error("[Notification] xin quyen that bai: {}", error.what());
        return nullptr;
    }
}

BasePopup* FindSoftPrompt() {
    if (!UIManager::Exists()) {
        Log::Warning("[Notification] UIManager null, bo soft prompt.");
        return nullptr;
    }
    BasePopup* popup = UIManager::Instance()->GetPopup(PopupId::RequestNotificationPopup);
    if (!popup) {
        Log::Warning("[Notification] thieu RequestNotificationPopup trong BasePopupSO.");
    }
    return popup;
}

} // namespace

bool NotificationManager::HasOsPermission() {
    const auto* center = CenterService::Get();
    return center && center->Permission() == PermissionStatus::Allowed;
}

engine::Task NotificationManager::RequestPermissionAfterPrivacyFlow() {
    if (_permissionRequested || HasPromptedPermission()) {
        co_return;
    }
    // Only the manager's appearance is waited for with a limit: one that turns up after 2 seconds
    // ends the wait there, and none at all ends it at 5.
    const double giveUpTime = Time::Real() + AdServiceWaitSeconds;
    co_await Until([&] { return AdsManager::Exists() || Time::Real() >= giveUpTime; });
    if (!AdsManager::Exists()) {
        Log::Warning("[Notification] khong tim thay AdsManager, xin quyen khong cho privacy flow.");
    }
    // No time limit applies here, so a slow privacy flow is waited out; the wait also ends if the
    // manager disappears meanwhile.
    co_await Until([] {
        return !AdsManager::Exists() || AdsManager::Instance()->IsAdsPrivacyFlowCompleted();
    });
    TryRequestPermission(PermissionDelaySeconds);
}

void NotificationManager::TryRequestPermission(float delaySeconds) {
    // Tested again because the waits before this call leave time for the state to change.
    if (_permissionRequested || HasPromptedPermission()) {
        return;
    }
    // A permission that is already granted needs no question, yet the mark is stored so that later
    // launches skip the whole wait.
    if (HasOsPermission()) {
        MarkPermissionPrompted();
        return;
    }
    _permissionRequested = true;
    StartTask(RequestPermission(delaySeconds, true));
}

engine::Task NotificationManager::RequestPermission(float delaySeconds, bool marksPrompted) {
    if (delaySeconds > 0.0f) {
        co_await engine::RealSeconds(delaySeconds);
    }
    const auto request = TryCreatePermissionRequest();
    if (request) {
        co_await Until([&] { return request->status != PermissionStatus::RequestPending; });
        Log::Info("[Notification] POST_NOTIFICATIONS={}", engine::EnumName(request->status));
        // A granted permission releases the push token.
        TrySyncTvkProperties();
    }
    // Reached whatever the answer, and also when no request could be created, so the automatic
    // route does not ask at the next launch. The soft route passes false and leaves this mark
    // alone.
    if (marksPrompted) {
        MarkPermissionPrompted();
    }
}

bool NotificationManager::ShouldOfferSoftPromptAfterAfk() {
    // At launch 1 the count is below 2, so nothing is offered, but the done mark stays clear and
    // launch 2 can still ask.
    if (IsSoftPromptDone() || StaticVariables::AppLaunchCount() < FirstLaunchWithSoftPrompt) {
        return false;
    }
    // This query can write: a permission granted elsewhere settles the soft prompt for good.
    if (HasOsPermission()) {
        MarkSoftPromptFinished();
        return false;
    }
    return true;
}

void NotificationManager::TryShowSoftPromptAfterAfk(Callback<> onClosed) {
    if (!ShouldOfferSoftPromptAfterAfk()) {
        onClosed();
        return;
    }
    BasePopup* popup = FindSoftPrompt();
    if (!popup) {
        MarkSoftPromptFinished();
        onClosed();
        return;
    }
    // The handler is removed before onClosed runs, so a later hide of the same popup does not
    // report to this caller again.
    const auto onHidden = [popup, onClosed] {
        popup->SetOnCompleteHide({});
        onClosed();
    };
    popup->SetOnCompleteHide({popup, onHidden}).Show();
    Log::Info("[Notification] soft prompt after AFK (launch={}).",
              StaticVariables::AppLaunchCount());
}

void NotificationManager::RequestOsPermissionFromSoftPrompt(Callback<> onFinished) {
    // Marked before the guard and before the system answers, so the offer is not repeated even if
    // this request is turned away or the app is closed midway.
    MarkSoftPromptFinished();
    if (!_instance || _instance->_softPermissionRoutineRunning) {
        onFinished();
        return;
    }
    _instance->StartTask(_instance->RequestSoftPermission(std::move(onFinished)));
}

engine::Task NotificationManager::RequestSoftPermission(Callback<> onFinished) {
    // Held across the whole wait for the answer; a second request in that time has its callback
    // run at once instead of starting another routine.
    _softPermissionRoutineRunning = true;
    co_await RequestPermission(0.0f, false);
    _softPermissionRoutineRunning = false;
    onFinished();
}

void NotificationManager::MarkSoftPromptFinished() {
    if (IsSoftPromptDone()) {
        return;
    }
    Prefs::SetInt(SoftPromptDoneKey, 1);
    Prefs::Flush();
    Log::Info("[Notification] soft prompt marked done.");
}

bool NotificationManager::IsSoftPromptDone() {
    return Prefs::GetInt(SoftPromptDoneKey) == 1;
}
