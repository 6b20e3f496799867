/*
 * Forwards calls to one plug-in object and turns the plug-in's listener interfaces into
 * std::function callbacks. The constructor creates the object where the plug-in exists, and most
 * calls pass through CanCall before they touch it. SetFsnListener and ShowAd wrap their callbacks
 * in listener objects that are held here until they are replaced or released. Release drops the
 * object for good, since nothing but the constructor creates one.
 */
#include "services/ads/FsnAd.h"

#include "engine/log/Log.h"

using engine::Log;
using platform::NativePresentationState;
using Plugin = platform::Service<platform::NativeAdPlugin>;

class FsnAd::AndroidOnFsnLoadListener final : public platform::OnFsnLoadListener {
public:
    AndroidOnFsnLoadListener(LoadCompleted onCompleted, LoadStarted onStarted, Paid onPaid)
        : _onCompleted(std::move(onCompleted)), _onStarted(std::move(onStarted)),
          _onPaid(std::move(onPaid)) {}

    void OnLoadingStarted() override { _onStarted(); }

    void OnLoadingCompleted(int errorCode, const std::string& errorMessage) override {
        _onCompleted(errorCode, errorMessage);
    }

    void OnAdPaid(const std::string& adSource, const std::string& adUnitId,
                  std::int64_t valueMicros, const std::string& currencyCode) override {
        _onPaid(adSource, adUnitId, valueMicros, currencyCode);
    }

private:
    LoadCompleted _onCompleted;
    LoadStarted _onStarted;
    Paid _onPaid;
};

class FsnAd::AndroidOnFsnCompletedListener final : public platform::OnFsnCompletedListener {
public:
    explicit AndroidOnFsnCompletedListener(Completed onCompleted)
        : _onCompleted(std::move(onCompleted)) {}

    void OnAdCompleted(const std::string& errorMessage) override { _onCompleted(errorMessage); }

private:
    Completed _onCompleted;
};

bool FsnAd::IsSupported() {
    return Plugin::Get() != nullptr;
}

FsnAd::FsnAd() {
    if (IsSupported()) {
        androidFsnAd = Plugin::Get()->Create("com.ko19.ads.ManagedFsnAd");
    }
}

// The log line depends on the platform, the result on the object. After Release on a supported
// device the answer is therefore false with nothing logged.
bool FsnAd::CanCall(std::string_view operation) const {
    if (!IsSupported()) {
        Log::Info("{}() only supports Android for now ...", operation);
    }
    return androidFsnAd != nullptr;
}

void FsnAd::Init(const platform::NativeAdPresenter::Options& options) {
    if (CanCall("Init")) {
        androidFsnAd->Init(options);
    }
}

void FsnAd::SetDisplayCountDownUI(bool isDisplayed) {
    if (CanCall("SetDisplayCountDownUI")) {
        androidFsnAd->SetDisplayCountDownUI(isDisplayed);
    }
}

void FsnAd::SetFsnListener(LoadCompleted onLoadCompleted, LoadStarted onLoadStarted, Paid onPaid) {
    if (CanCall("SetFsnListener")) {
        onFsnLoadListener = std::make_shared<AndroidOnFsnLoadListener>(
            std::move(onLoadCompleted), std::move(onLoadStarted), std::move(onPaid));
        androidFsnAd->SetFsnListener(onFsnLoadListener);
    }
}

void FsnAd::LoadAd() {
    if (CanCall("LoadAd")) {
        Log::Info("LoadAd()");
        androidFsnAd->LoadAd();
    }
}

void FsnAd::ShowAd(Completed onCompleted) {
    if (CanCall("ShowAd")) {
        Log::Info("ShowAd()");
        onFsnCompletedListener =
            std::make_shared<AndroidOnFsnCompletedListener>(std::move(onCompleted));
        // The listener is stored in the member before the call, so this class already holds it if
        // the plug-in reports back during ShowAd.
        androidFsnAd->ShowAd(onFsnCompletedListener);
    } else if (!IsSupported()) {
        // Without a plug-in nobody else would end the show, so the callback runs right here,
        // before ShowAd returns.
        onCompleted("");
    }
}

bool FsnAd::IsAdReady() {
    return CanCall("IsAdReady") && androidFsnAd->IsAdReady();
}

bool FsnAd::IsAdLoading() {
    return CanCall("IsAdLoading") && androidFsnAd->IsAdLoading();
}

NativePresentationState FsnAd::GetPresentationState() {
    // The pointer is tested directly, not through CanCall, so frequent queries without an object
    // log nothing.
    return androidFsnAd ? androidFsnAd->GetPresentationState() : NativePresentationState::Failed;
}

void FsnAd::AbortShow(const std::string& error) {
    if (androidFsnAd) {
        androidFsnAd->AbortShow(error);
    }
}

// The resets stand outside the try block, so the object and both listeners are dropped even when
// the plug-in throws a std::exception. A second call finds no object and changes nothing.
void FsnAd::Release() {
    try {
        if (CanCall("Release")) {
            androidFsnAd->Release();
        }
    } catch (const std::exception& error) {
        Log::Warning("[Ads][Native] Release failed: {}", error.what());
    }
    androidFsnAd.reset();
    onFsnLoadListener.reset();
    onFsnCompletedListener.reset();
}
