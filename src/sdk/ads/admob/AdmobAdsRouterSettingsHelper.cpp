/*
 * Turns the ad units of the settings into ordered id lists, for families of three slots. Table
 * maps slot names to ids, IdOf adds the gate on the last slot, and Ids walks the slots by
 * priority; the public lookups are thin calls on three constant families. Nothing is cached, so
 * each lookup reads the settings as they are then.
 */
#include "sdk/ads/admob/AdmobAdsRouterSettingsHelper.h"

#include "engine/values/Text.h"
#include "sdk/client/TVKInitialization.h"

#include <algorithm>
#include <array>

namespace tvk {
namespace {

using Helper = AdmobAdsRouterSettingsHelper;

// Slots in the order of their priority, and the formats that may fill them.
struct Family {
    // name is a string_view, so this compares text and not pointers.
    bool HasSlot(std::string_view name) const { return std::ranges::count(slots, name) > 0; }

    // Of two units in one slot, the later counts.
    Helper::IdBySlotName Table() const {
        Helper::IdBySlotName table;
        if (const auto* units = Helper::GetPlatformAdmobUnitList()) {
            for (const Helper::AdUnit& unit : *units) {
                // Blanks around a name are dropped, so " RewardHigh " fills RewardHigh. A unit
                // with no id is skipped and cannot wipe an earlier one.
                const std::string name(engine::Trim(unit.adName));
                if (!unit.adUnitId.empty() && takesFormat(unit) && HasSlot(name)) {
                    table[name] = unit.adUnitId;
                }
            }
        }
        return table;
    }

    std::optional<std::string> IdOf(const std::string& slotName) const {
        const Helper::IdBySlotName table = Table();
        // The last slot is the gate: with RewardHigh filled and RewardAll empty, even RewardHigh
        // yields nothing. A name outside the family fails the second test, so at() below finds its
        // key.
        if (!Helper::HasNonEmptySlot(table, slots.back()) ||
            !Helper::HasNonEmptySlot(table, slotName)) {
            return std::nullopt;
        }
        return table.at(slotName);
    }

    Helper::Ids Ids() const {
        Helper::Ids ids;
        for (const char* slot : slots) {
            // An unfilled slot becomes "" and AppendUnique drops it. Ids a, b and a in the three
            // slots give the list a, b.
            Helper::AppendUnique(ids, IdOf(slot).value_or(""));
        }
        return ids;
    }

    std::array<const char*, 3> slots;
    bool (*takesFormat)(const Helper::AdUnit&);
};

// The gate must stand last, since IdOf takes slots.back().
constexpr Family Reward{{"RewardHigh", "RewardMedium", Helper::RewardAllSlot},
                        Helper::IsRewardAdFormat};
constexpr Family Inter{{"InterHigh", "InterMedium", Helper::InterAllSlot},
                       Helper::IsInterstitialAdFormat};
// Takes the same format as Inter; only the slot names tell the two families apart.
constexpr Family InterOpen{{"InterOpenHigh", "InterOpenMedium", Helper::InterOpenAllSlot},
                           Helper::IsInterstitialAdFormat};

} // namespace

std::optional<std::string> Helper::TryGetRewardSlotAdUnitId(const std::string& slotName) {
    return Reward.IdOf(slotName);
}

std::optional<std::string> Helper::TryGetInterSlotAdUnitId(const std::string& slotName) {
    return Inter.IdOf(slotName);
}

std::optional<std::string> Helper::TryGetInterOpenSlotAdUnitId(const std::string& slotName) {
    return InterOpen.IdOf(slotName);
}

void Helper::ResolveFromTvkSettings(Ids& rewardUnitIds, Ids& interstitialUnitIds) {
    rewardUnitIds = Reward.Ids();
    interstitialUnitIds = Inter.Ids();
}

Helper::Ids Helper::ResolveInterOpenFromTvkSettings() {
    return InterOpen.Ids();
}

bool Helper::TryGetSlotDictionaries(IdBySlotName& rewardIdBySlotName,
                                    IdBySlotName& interIdBySlotName) {
    // These tables pass by the gate, so they may hold RewardHigh while RewardAll is empty. True
    // says that the settings exist, not that a slot is filled.
    rewardIdBySlotName = Reward.Table();
    interIdBySlotName = Inter.Table();
    return GetPlatformAdmobUnitList() != nullptr;
}

bool Helper::TryGetInterOpenSlotDictionary(IdBySlotName& interOpenIdBySlotName) {
    interOpenIdBySlotName = InterOpen.Table();
    return GetPlatformAdmobUnitList() != nullptr;
}

const std::vector<Helper::AdUnit>* Helper::GetPlatformAdmobUnitList() {
    const TVKSettings* settings = TVKInitialization::TvkSettings();
    return settings ? &settings->androidAdmobUnitIds : nullptr;
}

bool Helper::HasNonEmptySlot(const IdBySlotName& byName, const std::string& slotName) {
    const auto found = byName.find(slotName);
    return found != byName.end() && !found->second.empty();
}

bool Helper::IsFixedRewardSlotName(std::string_view adName) {
    // The name must match exactly: Table trims before it asks, this does not.
    return Reward.HasSlot(adName);
}

bool Helper::IsFixedInterSlotName(std::string_view adName) {
    return Inter.HasSlot(adName);
}

bool Helper::IsFixedInterOpenSlotName(std::string_view adName) {
    return InterOpen.HasSlot(adName);
}

bool Helper::IsRewardAdFormat(const AdUnit& unit) {
    return unit.adFormat == AdmobInfo::AdmobAdFormat::Rewarded ||
           unit.adFormat == AdmobInfo::AdmobAdFormat::RewardedIntersitial;
}

bool Helper::IsInterstitialAdFormat(const AdUnit& unit) {
    return unit.adFormat == AdmobInfo::AdmobAdFormat::Interstitial;
}

void Helper::AppendUnique(Ids& list, const std::string& id) {
    if (!id.empty() && std::ranges::count(list, id) == 0) {
        list.push_back(id);
    }
}

} // namespace tvk
