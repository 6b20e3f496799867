#pragma once

#include "engine/net/HttpMessage.h"
#include "foundation/singletons/Singleton.h"
#include "foundation/ui/PopupId.h"
#include "platform/Hosts.h"

#include <string>

namespace ZORTool::Utilities {

// Probes a server every few seconds of real time, and keeps the no-internet popup up while there
// is no answer. The device counts as online until a probe says otherwise.
class InternetChecker final : public Singleton<InternetChecker> {
public:
    float onlineCheckInterval = 3.0f;
    float offlineCheckInterval = 2.0f;
    int requestTimeoutSeconds = 3;
    // It should answer a HEAD request with an empty 204.
    std::string probeUrl = platform::AddressOf(platform::Hosts::Probe);
    // Sends nothing while the device itself knows that it has no network.
    bool useReachabilityFastFail = true;
    bool autoStart = true;
    bool showPopupOnOffline = true;
    PopupId noInternetPopupId = PopupId::NoInternetPopup;

    // Raised with the new state when it flips.
    engine::Event<bool> OnConnectivityChanged;

    bool IsOnline() const { return _isOnline; }
    bool IsMonitoring() const { return _isMonitoring; }
    void StartMonitoring();
    void StopMonitoring();

    // One probe beside the regular ones. It replaces an earlier one, which then never answers.
    void CheckNow(engine::Callback<bool> onDone = {});

    static bool IsRequestSuccessful(const engine::HttpResponse& response);

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPause(bool isPaused) override;

    engine::Task MonitorLoop();
    engine::Task SingleCheck(engine::Callback<bool> onDone);
    engine::TaskOf<bool> ProbeInternet();
    void ApplyStatus(bool isOnline);
    void UpdatePopup();

    engine::TaskHandle _monitorRoutine;
    engine::TaskHandle _singleCheckRoutine;
    bool _isOnline = true;
    bool _isMonitoring = false;
    // The state flipped, and there has been no popup manager to tell since.
    bool _isPopupOutdated = false;
};

} // namespace ZORTool::Utilities

using ZORTool::Utilities::InternetChecker;
