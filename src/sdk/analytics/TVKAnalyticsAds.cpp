/*
 * Builds the two ad events. The AdImpressionLog forms make a chain: the one with an AdType turns
 * it into its name and calls the one with an AdPlatform, which does the same for the platform and
 * calls the all-text form, where listeners are told and the event is logged. The AdsLog forms work
 * likewise, but send the ad type and action as numbers.
 */
#include "sdk/analytics/TVKAnalytics.h"

namespace tvk {

void TVKAnalytics::AdImpressionLog(Text targetLevel, Text adPlatform, Text adSource, Text adType,
                                   double value, Text adUnitId, Text placement, Text group,
                                   Text userType, Text subGroup) {
    // Raised only at the end of the chain, so listeners hear once whichever form was called, and
    // get the ad type as text.
    OnAdimpressionLog.Raise(targetLevel, adType);
    LogEvent("ad_impression_log", {{"targetLevel", targetLevel},
                                   {"adPlatform", adPlatform},
                                   {"adSource", adSource},
                                   {"adType", adType},
                                   {"value", value},
                                   {"group", group},
                                   {"subGroup", subGroup},
                                   {"userType", userType},
                                   {"adUnitId", adUnitId},
                                   {"placement", placement}});
}

void TVKAnalytics::AdImpressionLog(Text targetLevel, AdPlatform adPlatform, Text adSource,
                                   Text adType, double value, Text adUnitId, Text placement,
                                   Text group, Text userType, Text subGroup) {
    AdImpressionLog(targetLevel, engine::EnumName(adPlatform), adSource, adType, value, adUnitId,
                    placement, group, userType, subGroup);
}

void TVKAnalytics::AdImpressionLog(Text targetLevel, AdPlatform adPlatform, Text adSource,
                                   AdType adType, double value, Text group, Text userType,
                                   Text subGroup) {
    // This form has no ad unit or placement to pass on, so both parameters go out empty.
    AdImpressionLog(targetLevel, adPlatform, adSource, engine::EnumName(adType), value, "", "",
                    group, userType, subGroup);
}

void TVKAnalytics::AdsLog(Text targetLevel, AdType adType, Text adWhere, Text group, Text userType,
                          AdActionType actionType, Text subGroup) {
    // The cast selects the int form; with the enum passed on unchanged, this method would call
    // itself without end. AdType::banner arrives as 3.
    AdsLog(targetLevel, static_cast<int>(adType), adWhere, group, userType, actionType, subGroup);
}

void TVKAnalytics::AdsLog(Text targetLevel, int adType, Text adWhere, Text group, Text userType,
                          AdActionType actionType, Text subGroup) {
    LogEvent("ads_log", {{"targetLevel", targetLevel},
                         {"adType", adType},
                         {"adWhere", adWhere},
                         {"group", group},
                         {"subGroup", subGroup},
                         {"userType", userType},
                         {"actionType", static_cast<int>(actionType)}});
}

} // namespace tvk
