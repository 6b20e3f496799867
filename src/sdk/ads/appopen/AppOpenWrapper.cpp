/*
 * Keeps the two switches of an app-open ad in the preferences and lets a caller take over its
 * events. The switches are read from the preferences at each call, so the object holds no copy
 * that could go stale. Each listener setter goes through ReplaceListeners, which leaves the event
 * with just the new one.
 */
#include "sdk/ads/appopen/AppOpenWrapper.h"

#include "engine/prefs/Prefs.h"

namespace tvk {
namespace {

using engine::Callback;
using engine::Prefs;

constexpr const char* CanPreloadKey = "CanPreLoadAOA";

// Clear has to come before Add, or the new listener would go too. Listeners added straight to the
// public event are dropped as well.
template <class... Args>
void ReplaceListeners(engine::Event<Args...>& event, Callback<Args...> listener) {
    event.Clear();
    event.Add(std::move(listener));
}

} // namespace

void AppOpenWrapper::SetCanPreload(bool preload) {
    Prefs::SetInt(CanPreloadKey, preload ? 1 : 0);
}

bool AppOpenWrapper::CanPreload() const {
    // With nothing stored this reads 0, so loading ahead is off until it is turned on.
    return Prefs::GetInt(CanPreloadKey, 0) == 1;
}

void AppOpenWrapper::SetCanShow(bool value) {
    Prefs::SetInt(_canShowKey, value ? 1 : 0);
    Prefs::Flush();
}

bool AppOpenWrapper::CanShow() const {
    // A missing entry reads as 1 here, so showing is allowed until SetCanShow(false) stores 0.
    return Prefs::GetInt(_canShowKey, 1) == 1;
}

void AppOpenWrapper::SetEventOnAdOnAdPaid(PaidCallback callback) {
    ReplaceListeners(OnAdPaid, std::move(callback));
}

void AppOpenWrapper::SetEventOnAdClicked(Callback<> callback) {
    ReplaceListeners(OnAdClicked, std::move(callback));
}

void AppOpenWrapper::SetEventOnAdImpressionRecorded(Callback<> callback) {
    ReplaceListeners(OnAdImpressionRecorded, std::move(callback));
}

void AppOpenWrapper::SetEventOnAdFullScreenContentOpened(Callback<> callback) {
    ReplaceListeners(OnAdFullScreenContentOpened, std::move(callback));
}

void AppOpenWrapper::SetEventOnAdFullScreenContentClosed(Callback<> callback) {
    ReplaceListeners(OnAdFullScreenContentClosed, std::move(callback));
}

void AppOpenWrapper::SetEventOnAdFullScreenContentFailed(FailedCallback callback) {
    ReplaceListeners(OnAdFullScreenContentFailed, std::move(callback));
}

} // namespace tvk
