/*
 * Gives each issue of the AdMob router and its controllers a fixed counter name and sends it to
 * one shared IssueCounters. Set-up issues go through LogOnce, while those of loading and showing
 * go through Log each time they occur. Names that concern one ad unit end in a bar and the unit's
 * id.
 */
#pragma once

#include "sdk/ads/IssueCounters.h"

namespace tvk {

// Counts what goes wrong in the AdMob router and its controllers.
class AdmobAdsRouterTracking final {
public:
    using Unit = const std::string&;

    static void CounterLog(const std::string& parameterName) { _counters.Log(parameterName); }
    static void CounterLogOnce(const std::string& parameterName) {
        _counters.LogOnce(parameterName);
    }

    // Of the set-up; once in a run.
    static void RewardAdUnitIdEmpty() { CounterLogOnce("Router_RewardAdUnitId_Empty"); }
    static void InterAdUnitIdEmpty() { CounterLogOnce("Router_InterAdUnitId_Empty"); }
    // The router calls this at each load or show that finds no controller, hence the once-only
    // count.
    static void ControllerNull() { CounterLogOnce("Router_Controller_Null"); }
    static void TVKSettingsNull() { CounterLogOnce("Router_TVKSettings_Null"); }
    static void ConfigParseException() { CounterLogOnce("Router_Config_ParseException"); }
    static void TvkAdmobRewardNamingInvalid() {
        CounterLogOnce("Router_TVK_Admob_RewardNaming_Invalid");
    }
    static void TvkAdmobInterNamingInvalid() {
        CounterLogOnce("Router_TVK_Admob_InterNaming_Invalid");
    }

    // Of loading.
    static void LoadRewardNoAdUnitId() { CounterLog("Load_Reward_NoAdUnitId"); }
    static void LoadInterNoAdUnitId() { CounterLog("Load_Inter_NoAdUnitId"); }
    // Unit id x gives Load_Reward_Timeout|x, so time-outs are counted apart for each unit.
    static void LoadRewardTimeout(Unit id) { CounterLog("Load_Reward_Timeout|" + id); }
    static void LoadInterTimeout(Unit id) { CounterLog("Load_Inter_Timeout|" + id); }
    static void RewardAdUnitDisabled(Unit id) { CounterLog("Reward_AdUnit_Disabled|" + id); }
    static void InterAdUnitDisabled(Unit id) { CounterLog("Inter_AdUnit_Disabled|" + id); }

    // Of showing.
    static void StateInconsistentReward(Unit id) { CounterLog("State_Inconsistent_Reward|" + id); }
    static void StateInconsistentInter(Unit id) { CounterLog("State_Inconsistent_Inter|" + id); }
    static void ShowRewardNotReady() { CounterLog("Show_Reward_NotReady"); }
    static void ShowInterNotReady() { CounterLog("Show_Inter_NotReady"); }
    static void ShowRewardException(Unit id) { CounterLog("Show_Reward_Exception|" + id); }
    static void ShowInterException(Unit id) { CounterLog("Show_Inter_Exception|" + id); }
    static void DisplayFailedReward(Unit id) { CounterLog("Display_Failed_Reward|" + id); }
    static void DisplayFailedInter(Unit id) { CounterLog("Display_Failed_Inter|" + id); }

    // The counters are static and outlive any one router; nothing else in this class calls Forget
    // on them.
    static void ResetStatics() { _counters.Forget(); }

private:
    // inline gives all code that includes this header the same object, so the once-only counts
    // hold across the router and its controllers.
    static inline IssueCounters _counters{"AdmobAdsRouter_Issue"};
};

} // namespace tvk
