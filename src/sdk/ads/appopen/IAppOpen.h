#pragma once

#include "platform/AdMob.h"

namespace tvk {

// An ad for the moment when the app opens.
class IAppOpen {
public:
    using PaidCallback = engine::Callback<const std::optional<platform::AdValue>&>;
    using FailedCallback = engine::Callback<const platform::AdError&>;

    virtual ~IAppOpen() = default;

    virtual void LoadAd() = 0;
    // Whether the next launch should load ahead. All kinds of app-open ad share the answer.
    virtual void SetCanPreload(bool preload) = 0;
    virtual bool CanPreload() const = 0;
    virtual bool CanShow() const = 0;
    virtual bool IsReady() const = 0;
    // The callback always runs: at once when nothing can be shown.
    virtual void ShowAd(engine::Callback<> executeFinishCallBack) = 0;
    virtual void DestroyAd() = 0;

    // Each replaces all listeners of its event.
    virtual void SetEventOnAdOnAdPaid(PaidCallback callback) = 0;
    virtual void SetEventOnAdClicked(engine::Callback<> callback) = 0;
    virtual void SetEventOnAdImpressionRecorded(engine::Callback<> callback) = 0;
    virtual void SetEventOnAdFullScreenContentOpened(engine::Callback<> callback) = 0;
    virtual void SetEventOnAdFullScreenContentClosed(engine::Callback<> callback) = 0;
    virtual void SetEventOnAdFullScreenContentFailed(FailedCallback callback) = 0;
};

} // namespace tvk
