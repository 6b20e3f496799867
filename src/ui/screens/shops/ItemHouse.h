#pragma once

#include "data/save/TypeItemRoom.h"
#include "ui/screens/shops/ShopRow.h"

// One item's row in the room shop. The first item's row also leads through the two upgrade
// tutorials: buying that item, and upgrading it.
class ItemHouse final : public ShopRow {
public:
    void Init(const RoomItemData& itemInfo);

    // The item that the row shows now.
    TypeItemRoom Type() const { return _type; }

    // The item is the house itself, or the one that it depends on is owned.
    static bool IsRoomItemDependencyUnlocked(const RoomItemData& item);

    // Marks the second upgrade tutorial done when the player's progress shows that it is.
    static bool TryCompleteUpgradeTutorial2FromProgress();

private:
    // Trade: ItemHouse.cpp.
    bool HasRecord() const override { return info != nullptr; }
    int LevelsOwned() const override { return level + 1; }
    bool IsMaxed() const override { return LevelsOwned() >= std::ssize(info->Levels); }
    bool IsUnlocked() const override { return IsRoomItemDependencyUnlocked(*info); }
    bool IsMaxUpgradeOn() const override;
    ShopOffer NextLevelOffer() const override { return OfferAt(level + 1); }
    ShopOffer GetDataMaxUpgrade() const override;
    ShopOffer OwnedLevelOffer() const override { return OfferAt(level); }
    engine::DateTime Deadline() const override;
    void SetDeadline(engine::DateTime deadline) override;

    void UpdateInfo() override;
    void DrawLockReason() override;
    void DrawIcons(int shownLevelsOwned) override;
    void _OnButtonBuyInternal() override;
    bool TrySkipForTicket() override;
    std::span<const EventName> OwnEvents() const override;
    void OnOwnEvent(EventName name, const EventData& payload) override;
    void OnActiveButtonBuy() override;

    ShopOffer OfferAt(int index) const;
    engine::BigInteger FollowersOfNext(int levelCount) const;
    void OnRoomItemUpdated(const EventData& payload);
    void ReportPurchase(int levelBefore, int levelAfter) const;

    // The tutorials: ItemHouseTutorial.cpp.
    bool IsTutorialRow() const { return _type == TypeItemRoom::Item1; }
    void RefreshTutorialHand();
    void LogTutorialPurchase() const;
    void HandleUpgradeTutorialProgress(int levelBeforePurchase);
    void TryShowDeferredUpgradeTutorial2();
    static void CompleteUpgradeTutorial2();

    const RoomItemData* info = nullptr;
    // The index of the last level bought, or -1.
    int level = -1;
    TypeItemRoom _type = TypeItemRoom::None;
};
