/*
 * Decides which outfits are unlocked, grants them and puts them on. Level outfits follow from the
 * closet level alone, while those for ads, money and events are kept as ids in the save. Ads,
 * tickets and store grants reach OnOutfitUnlocked through Unlock; level unlocks call it directly,
 * and event grants hand it back for the caller to run after saving. Equip applies an outfit at
 * once when its pack is there, and otherwise leaves it in pendingEquipType until
 * OnEquipPackResolved. One ad flag is shared by all outfits, so only one outfit ad can be open at
 * a time.
 */
#include "core/closet/ClosetDataSO.h"
#include "core/closet/ClosetService.h"
#include "data/content/ContentDeliveryManager.h"
#include "data/content/ContentKeys.h"
#include "data/save/StaticVariables.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/values/Text.h"
#include "foundation/events/EventDispatcher.h"
#include "services/ads/AdsManager.h"
#include "services/ads/RewardedAdPlacements.h"
#include "services/store/IAPManager.h"
#include "services/tracking/TrackingManager.h"
#include "ui/screens/shops/TicketRewardUtility.h"

#include <algorithm>
#include <utility>

using namespace engine;

namespace {

// Null both for an unknown outfit and for one that is unlocked in another way, so callers need a
// single check.
const ClosetOutfitInfo* FindOutfit(TypeCloset type, ClosetUnlockType unlockType) {
    const ClosetOutfitInfo* outfit = ClosetDataSO::GetInfo(type);
    return outfit && outfit->UnlockType == unlockType ? outfit : nullptr;
}

template <class T>
void AddOnce(std::vector<T>& values, const T& value) {
    if (std::ranges::find(values, value) == values.end()) {
        values.push_back(value);
    }
}

bool IsPackMissing(const ContentDeliveryManager& content, TypeCloset type) {
    const std::string key = ContentKeys::Closet(type);
    // A key that the content manager does not know counts as not missing. There is nothing to
    // download for it, and waiting would hold up the outfit.
    return content.HasKey(key) && !content.IsReady(key);
}

void LogUnlock(TypeCloset type, bool usedTicket) {
    TrackingManager::LogGameplayBuyOutfit(type);
    const ClosetOutfitInfo* outfit = ClosetDataSO::GetInfo(type);
    // An outfit without a row is treated as a default one, so only the general event above is
    // logged.
    switch (outfit ? outfit->UnlockType : ClosetUnlockType::Default) {
    case ClosetUnlockType::Iap:
        TrackingManager::LogGameplayUnlockOutfitIap(type);
        break;
    case ClosetUnlockType::RewardedAd:
        if (usedTicket) {
            TrackingManager::LogGameplayUnlockOutfitTicket(type);
        } else {
            TrackingManager::LogGameplayUnlockOutfitAd(type);
        }
        break;
    case ClosetUnlockType::Free:
        TrackingManager::LogGameplayUnlockOutfitFree(type);
        break;
    case ClosetUnlockType::Default:
    case ClosetUnlockType::InEvent:
        break;
    }
}

// Of the unlocked outfits that cost nothing, the one that took the highest level.
TypeCloset FindBestFreeOutfit() {
    TypeCloset best = TypeCloset::None;
    std::optional<int> bestLevel;
    for (const ClosetOutfitInfo* outfit : ClosetDataSO::GetOutfits(ClosetTab::Free)) {
        // Default outfits count as level 0, below any free one from level 1 up. At closet level 5,
        // with outfits at 0, 3 and 7, the 7 is still locked and the 3 wins. Equal levels keep the
        // earlier row.
        const int level = outfit->UnlockType == ClosetUnlockType::Default ? 0 : outfit->UnlockLevel;
        if (ClosetService::IsUnlocked(outfit->Type) && (!bestLevel || level > *bestLevel)) {
            best = outfit->Type;
            bestLevel = level;
        }
    }
    return best;
}

} // namespace

bool ClosetService::IsUnlocked(TypeCloset type) {
    // FullCloset opens every type, even one that has no row in the table. Callers that need the
    // row must still look it up.
    if (type == TypeCloset::None || StaticVariables::FullCloset()) {
        return true;
    }
    const ClosetOutfitInfo* outfit = ClosetDataSO::GetInfo(type);
    if (!outfit) {
        return false;
    }
    switch (outfit->UnlockType) {
    case ClosetUnlockType::Default:
        return true;
    case ClosetUnlockType::Free:
        // Uses the bought level, not the effective one, so the outfit opens at once even while the
        // upgrade's timer runs.
        return Level() >= outfit->UnlockLevel;
    case ClosetUnlockType::RewardedAd:
    case ClosetUnlockType::Iap:
    case ClosetUnlockType::InEvent:
        return StaticVariables::IsClosetIdUnlocked(type);
    }
    return false;
}

// Runs after the new level is stored. Going from 2 to 4 announces the outfits of 3 and 4, but not
// those of 2 again. They skip Unlock because IsUnlocked reads them from the level and needs no
// stored id.
void ClosetService::HandleFreeUnlocks(int levelBefore, int levelAfter) {
    for (const ClosetOutfitInfo* outfit :
         ClosetDataSO::CollectFreeUnlocksInRange(levelBefore, levelAfter)) {
        OnOutfitUnlocked(outfit->Type, false);
    }
}

void ClosetService::Unlock(TypeCloset type, bool usedTicket) {
    // Only a newly added id is announced, so granting the same purchase again gives no second
    // badge, log entry or event.
    if (StaticVariables::AddClosetUnlock(type)) {
        OnOutfitUnlocked(type, usedTicket);
    }
}

void ClosetService::OnOutfitUnlocked(TypeCloset type, bool usedTicket) {
    StaticVariables::MarkClosetOutfitNew(type);
    AdsManager::TryProtectAdBreak(AdBreakProtectionReason::OutfitUnlocked);
    LogUnlock(type, usedTicket);
    if (ContentDeliveryManager* content = ContentDeliveryManager::Instance()) {
        if (IsPackMissing(*content, type)) {
            // The download starts at the unlock, so that the pack may be ready by the time the
            // player equips the outfit.
            content->EnsureAvailable(ContentKeys::Closet(type), nullptr, true);
        }
        content->PrefetchNext();
    }
    // Sent last, so that listeners already see the outfit marked as new.
    EventDispatcher::Instance().Dispatch(EventName::OnClosetUnlockChanged, type);
}

int ClosetService::GetAdsProgress(TypeCloset type) {
    return StaticVariables::GetClosetAdsCount(type);
}

// Guards ads and tickets alike. A ticket used while an ad is open could complete the outfit, and
// the ad's reward would then count towards something already unlocked.
bool ClosetService::CanCountAdFor(TypeCloset type) {
    return FindOutfit(type, ClosetUnlockType::RewardedAd) && !IsUnlocked(type) &&
           !isOutfitAdPending;
}

// Each refusal answers onDone with false at once. After the ad is shown, whichever of reward and
// end comes first takes the flag and answers, so onDone runs at most once.
void ClosetService::WatchAdForOutfit(TypeCloset type, Callback<bool> onDone) {
    if (!CanCountAdFor(type)) {
        onDone(false);
        return;
    }
    AdsManager* ads = AdsManager::Instance();
    if (!ads) {
        Log::Warning("[ClosetService] AdsManager missing, cannot watch ad for outfit {}.",
                     EnumName(type));
        onDone(false);
        return;
    }

    const auto onReward = Callback<>::Unowned([type, onDone] {
        if (std::exchange(isOutfitAdPending, false)) {
            // AddOutfitAdProgress runs before onDone, so the caller's callback already sees the
            // new count or the unlocked outfit.
            engine::Prefs::CommitTogether([type] { AddOutfitAdProgress(type, false); });
            onDone(true);
        }
    });
    const auto onEnded = Callback<>::Unowned([onDone] {
        if (std::exchange(isOutfitAdPending, false)) {
            onDone(false);
        }
    });
    isOutfitAdPending = true;
    ads->ShowRewarded(RewardedAdPlacements::ClosetOutfit, onReward, onEnded, onEnded);
}

bool ClosetService::TryUseTicketForOutfit(TypeCloset type) {
    // The check stands first so that no ticket is spent on an outfit that can't take it.
    return CanCountAdFor(type) &&
           TicketRewardUtility::TryPayWithTicket([type] { AddOutfitAdProgress(type, true); });
}

void ClosetService::AddOutfitAdProgress(TypeCloset type, bool usedTicket) {
    // With AdsToUnlock at 3, counts of 1 and 2 only refresh the views, and 3 unlocks and equips.
    // The row can't be null here, since CanCountAdFor found it before the ad or ticket was
    // accepted.
    if (StaticVariables::AddClosetAdsCount(type) < ClosetDataSO::GetInfo(type)->AdsToUnlock()) {
        EventDispatcher::Instance().Dispatch(EventName::OnClosetUnlockChanged);
        return;
    }
    Unlock(type, usedTicket);
    Equip(type);
}

void ClosetService::BuyOutfitIap(TypeCloset type, Callback<bool> onDone) {
    const ClosetOutfitInfo* outfit = FindOutfit(type, ClosetUnlockType::Iap);
    // A blank product is an error in the table, so it is logged apart from the ordinary refusals
    // below.
    if (outfit && IsBlank(outfit->ProductId)) {
        Log::Error("[ClosetService] Outfit {} is IAP but ProductId is empty in ClosetDataSO.",
                   EnumName(type));
        onDone(false);
        return;
    }
    if (!outfit || IsUnlocked(type)) {
        onDone(false);
        return;
    }
    IAPManager* store = IAPManager::Instance();
    if (!store) {
        Log::Warning("[ClosetService] IAPManager missing, cannot buy outfit {}.", EnumName(type));
        onDone(false);
        return;
    }

    const auto onSuccess = Callback<>::Unowned([type, onDone] {
        // This callback does not unlock anything itself. It equips the outfit only if the grant
        // has already gone through, and reports the purchase as done either way.
        if (IsUnlocked(type)) {
            Equip(type);
        }
        onDone(true);
    });
    const auto onFail =
        IAPManager::FailCallback::Unowned([type, onDone](const std::string& reason) {
            Log::Warning("[ClosetService] Buy outfit {} failed: {}", EnumName(type), reason);
            onDone(false);
        });
    store->BuyClosetOutfit(outfit->StoreProduct(), onSuccess, onFail);
}

bool ClosetService::GrantIapOutfit(std::string_view productId) {
    // Without this, a blank id would match the first row whose own product is blank and unlock it
    // for nothing.
    if (IsBlank(productId)) {
        return false;
    }
    for (const ClosetOutfitInfo* outfit : ClosetDataSO::GetOutfits(ClosetTab::Iap)) {
        // Both sides are trimmed and case is ignored, so " Outfit_A " finds "outfit_a". Only the
        // first match in table order is unlocked.
        if (EqualsIgnoreCase(outfit->StoreProduct(), Trim(productId))) {
            Unlock(outfit->Type, false);
            return true;
        }
    }
    return false;
}

std::vector<std::string> ClosetService::CollectIapProductIds() {
    std::vector<std::string> productIds;
    for (const ClosetOutfitInfo* outfit : ClosetDataSO::GetOutfits(ClosetTab::Iap)) {
        if (!IsBlank(outfit->ProductId)) {
            // Outfits that share a product put its id in the list once.
            AddOnce(productIds, outfit->StoreProduct());
        }
    }
    return productIds;
}

// There are three answers: no value for an outfit that is not an event's, an empty callback for
// one already unlocked, and otherwise the announcement to run after the save.
std::optional<Callback<>> ClosetService::TryGrantEventOutfit(TypeCloset type) {
    if (!FindOutfit(type, ClosetUnlockType::InEvent)) {
        return std::nullopt;
    }
    if (IsUnlocked(type)) {
        return Callback<>();
    }
    // The ids go straight into the document because the caller does the saving. The unlock check
    // above keeps the first list free of repeats, while the list of new outfits needs AddOnce.
    StaticVariables::UserData().closetUnlockedIds.push_back(static_cast<int>(type));
    AddOnce(StaticVariables::UserData().closetNewIds, static_cast<int>(type));
    return Callback<>::Unowned([type] { OnOutfitUnlocked(type, false); });
}

void ClosetService::Equip(TypeCloset type) {
    if (!IsUnlocked(type)) {
        Log::Warning("[ClosetService] Cannot equip locked outfit {}.", EnumName(type));
        return;
    }
    // A new attempt clears the last failure, so the outfit no longer shows as DownloadFailed.
    failedEquipType = TypeCloset::None;
    ContentDeliveryManager* content = ContentDeliveryManager::Instance();
    if (!content || !IsPackMissing(*content, type)) {
        // Dropping the pending outfit matters here: if its pack arrived later, it would otherwise
        // replace the one just put on.
        pendingEquipType = TypeCloset::None;
        ApplyEquippedOutfit(type);
        return;
    }

    // Set before the event and the request, so that listeners see Loading and an answer given
    // during the call is not taken for an old one.
    pendingEquipType = type;
    EventDispatcher::Instance().Dispatch(EventName::OnContentPackStateChanged);
    const auto onResolved =
        Callback<bool>::Unowned([type](bool success) { OnEquipPackResolved(type, success); });
    content->EnsureAvailable(ContentKeys::Closet(type), onResolved, true);
}

void ClosetService::OnEquipPackResolved(TypeCloset type, bool success) {
    // If the player picks one outfit and then another while both download, the first answer no
    // longer matches and is ignored.
    if (type != pendingEquipType) {
        return;
    }
    pendingEquipType = TypeCloset::None;
    if (success) {
        ApplyEquippedOutfit(type);
    } else {
        failedEquipType = type;
        Log::Warning("[ClosetService] Closet pack for {} failed to download; equip cancelled.",
                     EnumName(type));
    }
    EventDispatcher::Instance().Dispatch(EventName::OnContentPackStateChanged);
}

// Putting on the outfit already worn does nothing, so it is not logged as a new choice.
void ClosetService::ApplyEquippedOutfit(TypeCloset type) {
    if (StaticVariables::TypeClosetCurrent() == type) {
        return;
    }
    // Wearing this outfit ends the tutorial step that CompleteFirstPurchase may have left pending.
    if (type == TypeCloset::Closet_1) {
        StaticVariables::SetClosetFirstEquipTutorialPending(false);
    }
    StaticVariables::SetTypeClosetCurrent(type);
    TrackingManager::LogGameplayEquipOutfit(type);
}

// The order of the checks sets the priority. A worn outfit that is no longer allowed shows as
// Locked, and one being downloaded shows as Loading.
ClosetService::EquipState ClosetService::GetEquipState(TypeCloset type) {
    if (!IsUnlocked(type)) {
        return EquipState::Locked;
    }
    if (type == StaticVariables::TypeClosetCurrent()) {
        return EquipState::Equipped;
    }
    // The default look needs no download; in the two fields below, None means no outfit at all.
    if (type == TypeCloset::None) {
        return EquipState::CanEquip;
    }
    if (type == pendingEquipType) {
        return EquipState::Loading;
    }
    return type == failedEquipType ? EquipState::DownloadFailed : EquipState::CanEquip;
}

void ClosetService::ValidateEquipped() {
    const TypeCloset equipped = StaticVariables::TypeClosetCurrent();
    // The row is checked as well because FullCloset also unlocks types that the table no longer
    // has. None is the default look and needs no row.
    if (IsUnlocked(equipped) && (equipped == TypeCloset::None || ClosetDataSO::GetInfo(equipped))) {
        return;
    }
    const TypeCloset replacement = FindBestFreeOutfit();
    Log::Warning("[ClosetService] Equipped outfit {} is locked under new closet rules → {}.",
                 EnumName(equipped), EnumName(replacement));
    // Stored directly, not through Equip, so the change neither waits for a download nor counts as
    // the player's choice in tracking.
    StaticVariables::SetTypeClosetCurrent(replacement);
}
