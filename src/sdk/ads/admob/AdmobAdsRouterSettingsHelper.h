#pragma once

#include "sdk/wire/AppInfo.h"

#include <map>
#include <optional>

namespace tvk {

// Finds the AdMob ad units that the settings asset has under the fixed slot names. Each family of
// slots yields nothing unless its last one, the gate, is filled.
class AdmobAdsRouterSettingsHelper final {
public:
    using AdUnit = AdmobInfo::AdmobAdUnit;
    using Ids = std::vector<std::string>;
    using IdBySlotName = std::map<std::string, std::string>;

    static constexpr const char* RewardAllSlot = "RewardAll";
    static constexpr const char* InterAllSlot = "InterstitialBackfill";
    static constexpr const char* InterOpenAllSlot = "InterOpenAll";

    static std::optional<std::string> TryGetRewardSlotAdUnitId(const std::string& slotName);
    static std::optional<std::string> TryGetInterSlotAdUnitId(const std::string& slotName);
    static std::optional<std::string> TryGetInterOpenSlotAdUnitId(const std::string& slotName);

    // By priority, each id once.
    static void ResolveFromTvkSettings(Ids& rewardUnitIds, Ids& interstitialUnitIds);
    static Ids ResolveInterOpenFromTvkSettings();

    // False without the settings asset.
    static bool TryGetSlotDictionaries(IdBySlotName& rewardIdBySlotName,
                                       IdBySlotName& interIdBySlotName);
    static bool TryGetInterOpenSlotDictionary(IdBySlotName& interOpenIdBySlotName);
    // The Android list, on every platform; null without the settings asset.
    static const std::vector<AdUnit>* GetPlatformAdmobUnitList();

    static bool HasNonEmptySlot(const IdBySlotName& byName, const std::string& slotName);
    static bool IsFixedRewardSlotName(std::string_view adName);
    static bool IsFixedInterSlotName(std::string_view adName);
    static bool IsFixedInterOpenSlotName(std::string_view adName);
    static bool IsRewardAdFormat(const AdUnit& unit);
    static bool IsInterstitialAdFormat(const AdUnit& unit);
    // Passes over an id that is empty or listed.
    static void AppendUnique(Ids& list, const std::string& id);
};

} // namespace tvk
