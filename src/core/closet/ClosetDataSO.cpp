/*
 * Answers questions about outfits from one packaged table. The queries reach it through
 * GetBuiltInstance, which sorts the rows into a lookup by type and one list per tab before the
 * first answer. Those lookups hold pointers into the outfits vector, so the vector must not grow,
 * shrink or be reordered once they are built. They are built only once, so a later change to a
 * row's type or unlock type would not move it to another list.
 */
#include "core/closet/ClosetDataSO.h"

#include "engine/log/Log.h"
#include "engine/values/Text.h"
#include "foundation/singletons/ResourceAsset.h"

#include <algorithm>
#include <limits>

using namespace engine;

int ClosetOutfitInfo::AdsToUnlock() const {
    return std::max(1, AdsRequired);
}

std::string ClosetOutfitInfo::StoreProduct() const {
    return std::string(Trim(ProductId));
}

ClosetDataSO* ClosetDataSO::Instance() {
    static ResourceAsset<ClosetDataSO> asset("SO/ClosetDataSO");
    return asset.Value();
}

const ClosetOutfitInfo* ClosetDataSO::GetInfo(TypeCloset type) {
    const ClosetDataSO* table = GetBuiltInstance();
    if (!table) {
        return nullptr;
    }
    const auto found = table->byType.find(type);
    return found != table->byType.end() ? found->second : nullptr;
}

Sprite ClosetDataSO::GetIcon(TypeCloset type) {
    const ClosetOutfitInfo* outfit = GetInfo(type);
    if (!outfit) {
        return {};
    }
    return outfit->Icon ? outfit->Icon : outfit->Avatar;
}

Sprite ClosetDataSO::GetAvatar(TypeCloset type) {
    const ClosetOutfitInfo* outfit = GetInfo(type);
    return outfit ? outfit->Avatar : Sprite();
}

// The result is a view of the table's own list, not a copy, so asking often is cheap.
ClosetDataSO::Outfits ClosetDataSO::GetOutfits(ClosetTab tab) {
    const ClosetDataSO* table = GetBuiltInstance();
    if (!table) {
        return {};
    }
    switch (tab) {
    case ClosetTab::Free:
        return table->freeOutfits;
    case ClosetTab::RewardedAd:
        return table->rewardedOutfits;
    case ClosetTab::Iap:
        return table->iapOutfits;
    default:
        return table->allOutfits;
    }
}

// The search starts strictly above currentLevel. With free outfits at levels 3, 8 and 5, level 3
// gives the one at 5. On a tie min_element keeps the first in table order, and past the last
// unlock the result is null.
const ClosetOutfitInfo* ClosetDataSO::FindNextFreeUnlock(int currentLevel) {
    const auto ahead = CollectFreeUnlocksInRange(currentLevel, std::numeric_limits<int>::max());
    const auto next = std::ranges::min_element(ahead, {}, &ClosetOutfitInfo::UnlockLevel);
    return next != ahead.end() ? *next : nullptr;
}

std::vector<const ClosetOutfitInfo*> ClosetDataSO::CollectFreeUnlocksInRange(int fromLevelExclusive,
                                                                             int toLevelInclusive) {
    std::vector<const ClosetOutfitInfo*> unlocks;
    for (const ClosetOutfitInfo* outfit : GetOutfits(ClosetTab::Free)) {
        // The Free tab also holds default and event outfits, whose UnlockLevel unlocks nothing, so
        // the type is checked again.
        if (outfit->UnlockType == ClosetUnlockType::Free &&
            outfit->UnlockLevel > fromLevelExclusive && outfit->UnlockLevel <= toLevelInclusive) {
            unlocks.push_back(outfit);
        }
    }
    return unlocks;
}

const ClosetDataSO* ClosetDataSO::GetBuiltInstance() {
    ClosetDataSO* table = Instance();
    if (!table) {
        Log::Error("[ClosetDataSO] Missing asset at Resources/SO/ClosetDataSO");
    } else if (!table->cacheBuilt) {
        table->BuildLookups();
    }
    return table;
}

void ClosetDataSO::BuildLookups() {
    for (std::size_t index = 0; index < outfits.size(); ++index) {
        const ClosetOutfitInfo& outfit = outfits[index];
        // The first row of a type wins. A later one stays out of the tabs too, so no list shows an
        // outfit that GetInfo would not return.
        if (!byType.emplace(outfit.Type, &outfit).second) {
            Log::Warning("[ClosetDataSO] Duplicate outfit {}, entry {} ignored.",
                         EnumName(outfit.Type), index);
        } else if (outfit.Type != TypeCloset::None) {
            AddToTabs(outfit);
        }
    }
    cacheBuilt = true;
}

// Keeps table order, because BuildLookups hands over the rows from first to last.
void ClosetDataSO::AddToTabs(const ClosetOutfitInfo& outfit) {
    allOutfits.push_back(&outfit);
    switch (outfit.UnlockType) {
    case ClosetUnlockType::RewardedAd:
        rewardedOutfits.push_back(&outfit);
        break;
    case ClosetUnlockType::Iap:
        iapOutfits.push_back(&outfit);
        break;
    case ClosetUnlockType::Default:
    case ClosetUnlockType::Free:
    case ClosetUnlockType::InEvent:
        freeOutfits.push_back(&outfit);
        break;
    }
}
