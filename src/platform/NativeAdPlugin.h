#pragma once

#include "platform/Service.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

enum class NativePresentationState { Idle, Opening, Visible, Closed, Failed };

// The plug-in calls its listeners on threads of its own.
class OnFsnLoadListener {
public:
    virtual ~OnFsnLoadListener() = default;

    virtual void OnLoadingStarted() = 0;
    // The code 0 means loaded.
    virtual void OnLoadingCompleted(int errorCode, const std::string& errorMessage) = 0;
    virtual void OnAdPaid(const std::string& adSource, const std::string& adUnitId,
                          std::int64_t valueMicros, const std::string& currencyCode) = 0;
};

class OnFsnCompletedListener {
public:
    virtual ~OnFsnCompletedListener() = default;

    // An empty message means that the ad was shown and closed.
    virtual void OnAdCompleted(const std::string& errorMessage) = 0;
};

// One object of the plug-in, which loads and presents the ads of one unit in the app's current
// activity. Any call may throw. Once it is destroyed, its listeners hear nothing more.
class NativeAdPresenter {
public:
    struct Options {
        std::string adUnitId;
        int countdownSeconds = 0;
        bool loadsAfterClose = false;
        bool startsMuted = false;
        bool dismissesOnClick = false;
    };

    virtual ~NativeAdPresenter() = default;

    virtual void Init(const Options& options) = 0;
    virtual void SetDisplayCountDownUI(bool isDisplayed) = 0;
    virtual void SetFsnListener(std::shared_ptr<OnFsnLoadListener> listener) = 0;
    virtual void LoadAd() = 0;
    virtual void ShowAd(std::shared_ptr<OnFsnCompletedListener> listener) = 0;
    virtual bool IsAdReady() = 0;
    virtual bool IsAdLoading() = 0;
    virtual NativePresentationState GetPresentationState() = 0;
    virtual void AbortShow(const std::string& error) = 0;
    virtual void Release() = 0;
};

// The Android plug-in that renders native ads full screen. Other systems lack this service.
class NativeAdPlugin {
public:
    virtual ~NativeAdPlugin() = default;

    // Throws when the class is missing or cannot be made.
    virtual std::unique_ptr<NativeAdPresenter> Create(std::string_view javaClassName) = 0;
};

} // namespace platform
