/*
 * Passes each start-up phase on to the SDK. The order across phases matters: statics are reset at
 * registration, before Initialize and LoadSettings run, and AdMob is started after both.
 */
#include "app/SdkStartUp.h"

#include "sdk/ads/admob/AdmobStartUp.h"
#include "sdk/client/TVKCore.h"
#include "sdk/client/TVKInitialization.h"
#include "sdk/revenue/TVKImpressionTracking.h"

void SdkAtRegistration() {
    tvk::TVKInitialization::ResetStaticsOnLoad();
}

void SdkBeforeFirstScene() {
    tvk::TVKCore::Initialize();
    tvk::TVKInitialization::LoadSettings();
    tvk::TVKAdmobInitialization::InitAdmobSDK();
}

void SdkAfterFirstScene() {
    tvk::TVKInitialization::OnRuntimeInitialized();
    tvk::TVKImpressionTracking::PluginInfo();
    tvk::TVKAdmobInfo::SetAdmobInfo();
    tvk::AdmobInitialization::InitAdmobSDKVersion();
}
