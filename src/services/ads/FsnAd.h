#pragma once

#include "platform/NativeAdPlugin.h"

#include <functional>

// The bridge to one object of the Android plug-in for full-screen native ads. Where there is no
// plug-in, each call only says so. Its callbacks run on the plug-in's threads.
class FsnAd final {
public:
    using LoadCompleted = std::function<void(int errorCode, const std::string& errorMessage)>;
    using LoadStarted = std::function<void()>;
    using Paid = std::function<void(const std::string& adSource, const std::string& adUnitId,
                                    std::int64_t valueMicros, const std::string& currencyCode)>;
    using Completed = std::function<void(const std::string& errorMessage)>;

    static bool IsSupported();

    // This and every call but Release pass on what the plug-in throws.
    FsnAd();

    void Init(const platform::NativeAdPresenter::Options& options);
    void SetDisplayCountDownUI(bool isDisplayed);
    void SetFsnListener(LoadCompleted onLoadCompleted, LoadStarted onLoadStarted, Paid onPaid);
    void LoadAd();
    void ShowAd(Completed onCompleted);
    bool IsAdReady();
    bool IsAdLoading();
    platform::NativePresentationState GetPresentationState();
    void AbortShow(const std::string& error);
    void Release();

private:
    class AndroidOnFsnLoadListener;
    class AndroidOnFsnCompletedListener;

    // Whether there is an object to call.
    bool CanCall(std::string_view operation) const;

    std::unique_ptr<platform::NativeAdPresenter> androidFsnAd;
    std::shared_ptr<platform::OnFsnLoadListener> onFsnLoadListener;
    std::shared_ptr<platform::OnFsnCompletedListener> onFsnCompletedListener;
};
