#pragma once

#include "data/save/TypeCloset.h"
#include "engine/scene/Delegate.h"
#include "engine/values/BigInteger.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ClothesLevelData;

// The closet's rules: its one level, which raises all income, which outfits are unlocked, and how
// they are equipped.
class ClosetService final {
public:
    static constexpr int FirstPurchasePricePercent = 10;

    enum class EquipState { Equipped, CanEquip, Loading, DownloadFailed, Locked };

    // What one press of the upgrade button would buy.
    struct UpgradeQuote {
        bool IsValid = false;
        int LevelsGained = 0;
        int TargetLevel = 0;
        engine::BigInteger Price;
        // Before the price cut and the first purchase's discount.
        engine::BigInteger OriginalPrice;
        float UpgradeTime = 0.0f;
        bool IsFirstPurchase = false;
    };

    ClosetService() = delete;

    // Start-up hook: forgets the requests of an earlier run.
    static void ResetStatics();

    // The level rises when it is bought. The effective one, which pays, waits for the timer.
    static int Level();
    static int GetEffectiveLevel();
    static int MaxLevel();
    static bool IsMaxed();
    static const ClothesLevelData* GetNextLevelData();
    // The rank index that the next level needs, when the player is short of it.
    static std::optional<int> IsRankLocked();

    // Buying levels. CanUpgrade looks at the next one only.
    static bool IsFirstPurchase();
    static UpgradeQuote GetUpgradeQuote();
    static bool CanUpgrade();
    // Gives what was bought.
    static std::optional<UpgradeQuote> TryUpgrade();

    // The upgrade's timer, on the wall clock.
    static bool IsUpgrading();
    static bool CompleteTimerIfElapsed();
    static bool IsSkipRewardPending() { return isSkipRewardPending; }
    static void TrySkipTimerWithAd(engine::Callback<> onSkipped);
    // True when no timer runs any more.
    static bool TrySkipTimerWithTicket();

    static bool IsUnlocked(TypeCloset type);

    // Outfits for ads. A ticket counts as an ad, and the last one needed also equips the outfit.
    static int GetAdsProgress(TypeCloset type);
    static bool IsOutfitAdPending() { return isOutfitAdPending; }
    static void WatchAdForOutfit(TypeCloset type, engine::Callback<bool> onDone);
    static bool TryUseTicketForOutfit(TypeCloset type);

    // Outfits for sale.
    static void BuyOutfitIap(TypeCloset type, engine::Callback<bool> onDone);
    // False when no outfit has that product; true also when it was unlocked already.
    static bool GrantIapOutfit(std::string_view productId);
    // Trimmed and in table order.
    static std::vector<std::string> CollectIapProductIds();

    // Puts an event's outfit into the save document without saving. Once the caller has saved, it
    // runs the result, which announces the unlock. None when the outfit is not an event's.
    static std::optional<engine::Callback<>> TryGrantEventOutfit(TypeCloset type);

    // Equipping waits for the outfit's pack. A later call replaces one that is still waiting.
    static void Equip(TypeCloset type);
    static EquipState GetEquipState(TypeCloset type);
    static TypeCloset PendingEquipType() { return pendingEquipType; }
    // Replaces an equipped outfit that the table no longer allows.
    static void ValidateEquipped();

private:
    static UpgradeQuote QuoteNextLevel();
    static void AddAffordableLevels(UpgradeQuote& quote);
    static void CompleteFirstPurchase();
    static void AnnounceUpgrade(const UpgradeQuote& quote, int levelBefore);
    static void FinishTimer();

    static void HandleFreeUnlocks(int levelBefore, int levelAfter);
    static bool CanCountAdFor(TypeCloset type);
    static void AddOutfitAdProgress(TypeCloset type, bool usedTicket);
    static void Unlock(TypeCloset type, bool usedTicket);
    static void OnOutfitUnlocked(TypeCloset type, bool usedTicket);
    static void OnEquipPackResolved(TypeCloset type, bool success);
    static void ApplyEquippedOutfit(TypeCloset type);

    static inline bool isSkipRewardPending = false;
    static inline bool isOutfitAdPending = false;
    static inline TypeCloset pendingEquipType = TypeCloset::None;
    static inline TypeCloset failedEquipType = TypeCloset::None;
};
