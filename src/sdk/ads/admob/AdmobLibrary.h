#pragma once

#include "platform/AdMob.h"

// Calls into Google Mobile Ads that are safe on a device without it, where every load fails.
namespace tvk::admob {

void RaiseEventsOnMainThread();

void Load(const std::string& adUnitId, platform::AdMob::LoadCallback<platform::AppOpenAd> onDone);
void Load(const std::string& adUnitId,
          platform::AdMob::LoadCallback<platform::InterstitialAd> onDone);
void Load(const std::string& adUnitId, platform::AdMob::LoadCallback<platform::RewardedAd> onDone);

} // namespace tvk::admob
