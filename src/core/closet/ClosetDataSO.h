#pragma once

#include "data/save/TypeCloset.h"
#include "engine/assets/Sprite.h"
#include "engine/values/Fields.h"

#include <map>
#include <span>
#include <string>
#include <vector>

enum class ClosetUnlockType {
    Default,    // From the start.
    Free,       // At a closet level.
    RewardedAd, // After some rewarded ads, or as many tickets.
    Iap,        // By a purchase.
    InEvent,    // As the reward of an event.
};

// The filters of the outfit list. Free holds all that costs neither ads nor money.
enum class ClosetTab { All, Free, RewardedAd, Iap };

// How one outfit looks in lists, and how it is unlocked.
struct ClosetOutfitInfo {
    TypeCloset Type = TypeCloset::Closet_1;
    engine::Sprite Icon;
    engine::Sprite Avatar;
    ClosetUnlockType UnlockType = ClosetUnlockType::Free;
    int UnlockLevel = 1;
    int AdsRequired = 1;
    std::string ProductId;

    // The two above as they count: at least one ad, and the product without blanks around it.
    int AdsToUnlock() const;
    std::string StoreProduct() const;

    ENGINE_FIELDS(Type, Icon, Avatar, UnlockType, UnlockLevel, AdsRequired, ProductId)
};

// The table of outfits. The queries read the packaged asset, whose rows last for the run; without
// it they log an error and answer as if there were no outfits.
class ClosetDataSO final {
public:
    using Outfits = std::span<const ClosetOutfitInfo* const>;

    static ClosetDataSO* Instance();
    const std::vector<ClosetOutfitInfo>& RawOutfits() const { return outfits; }

    static const ClosetOutfitInfo* GetInfo(TypeCloset type);
    // The avatar stands in for a missing icon.
    static engine::Sprite GetIcon(TypeCloset type);
    static engine::Sprite GetAvatar(TypeCloset type);
    // In table order. The default look is in no tab.
    static Outfits GetOutfits(ClosetTab tab);

    // The outfits that closet levels unlock.
    static const ClosetOutfitInfo* FindNextFreeUnlock(int currentLevel);
    static std::vector<const ClosetOutfitInfo*> CollectFreeUnlocksInRange(int fromLevelExclusive,
                                                                          int toLevelInclusive);

    ENGINE_FIELDS(outfits)

private:
    static const ClosetDataSO* GetBuiltInstance();
    void BuildLookups();
    void AddToTabs(const ClosetOutfitInfo& outfit);

    std::vector<ClosetOutfitInfo> outfits;

    bool cacheBuilt = false;
    std::map<TypeCloset, const ClosetOutfitInfo*> byType;
    std::vector<const ClosetOutfitInfo*> allOutfits;
    std::vector<const ClosetOutfitInfo*> freeOutfits;
    std::vector<const ClosetOutfitInfo*> rewardedOutfits;
    std::vector<const ClosetOutfitInfo*> iapOutfits;
};
