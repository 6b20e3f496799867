#pragma once

#include "engine/scene/Delegate.h"
#include "services/ads/FsnAd.h"

#include <atomic>
#include <limits>

// One slot for full-screen native ads: it loads, retries and shows one at a time, and tells of each
// show's end exactly once. A plug-in that throws costs no more than the ad.
class FullScreenNativeAd final : public engine::Referable {
public:
    // Hands a callback to the main thread. It is called on the plug-in's threads.
    using Dispatch = std::function<void(engine::Callback<>)>;
    // An empty error means that the ad was shown and closed.
    using Completion = engine::Callback<const std::string&>;

    // Throws when the plug-in cannot be set up.
    FullScreenNativeAd(std::string adUnitId, int countdownSeconds, Dispatch dispatch);
    ~FullScreenNativeAd() override;

    bool IsReady();
    platform::NativePresentationState PresentationState();

    void Load();
    // To be called in every frame.
    void RetryIfNeeded(int maxAttempts, float baseDelay, float maxDelay);

    bool Show(engine::Callback<> onImpression, Completion onCompleted, std::string targetLevel,
              std::string placement);
    // Ends a show whose end the plug-in has not reported.
    void RecoverCompletion(bool success);
    // The callbacks of a running show are never called.
    void Dispose();

private:
    struct ShowRequest {
        engine::Callback<> OnImpression;
        Completion OnCompleted;
        std::string TargetLevel;
        std::string Placement;
        bool PaidHandled = false;
        bool ShowSuccessHandled = false;
        bool Completed = false;
    };
    using RequestPtr = std::shared_ptr<ShowRequest>;

    // What _retryAt holds when it is not a time.
    static constexpr double NoRetry = std::numeric_limits<double>::infinity();
    static constexpr double RetryToBeScheduled = -NoRetry;

    void Listen();
    void OnLoadingStarted();
    void OnLoaded(int errorCode, const std::string& errorMessage);
    void OnPaid(const RequestPtr& request, const std::string& source, const std::string& unit,
                std::int64_t micros, const std::string& currency);
    void MarkShowSuccess(ShowRequest& request);
    void AbortShow(const std::string& error);
    void Complete(RequestPtr request, const std::string& error);

    FsnAd _ad;
    std::string _adUnitId;
    Dispatch _dispatch;
    bool _disposed = false;
    bool _loading = false;
    bool _showing = false;
    int _retryAttempt = 0;
    double _retryAt = NoRetry;
    // The plug-in's threads read it too.
    std::atomic<RequestPtr> _lastShow;
    bool _stateReadFailed = false;
};
