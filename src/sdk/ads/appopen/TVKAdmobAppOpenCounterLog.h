#pragma once

#include "sdk/ads/IssueCounters.h"

namespace tvk {

// For an app that wants to know how soon its first app-open ad comes. Each is sent once in a run.
class TVKAdmobAppOpenCounterLog final {
public:
    static void CounterLog(const std::string& parameterName) { _counters.LogOnce(parameterName); }

    static void CounterFirstLoad() { CounterLog("01.First_Load"); }
    static void CounterFirstLoadSuccess() { CounterLog("02.First_Load_Success"); }
    static void CounterFirstShow() { CounterLog("03.First_Show"); }
    static void CounterFirstShowSuccess() { CounterLog("04.First_Show_Success"); }

    static void ResetStatics() { _counters.Forget(); }

private:
    static inline IssueCounters _counters{"AdmobAppOpen_LoadAd"};
};

} // namespace tvk
