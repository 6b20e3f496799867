#pragma once

#include "data/save/TypeSkill.h"
#include "ui/screens/shops/ShopRow.h"

// One row of the skill shop. The followers of a timed level are held back until its timer ends.
class ItemSkill final : public ShopRow {
public:
    // The tiles behind the two icons, and their pictures by tier.
    engine::Ref<engine::Image> frameItem;
    engine::Ref<engine::Image> frameItemUpgrade;
    engine::Sprite frameBgDefault;
    engine::Sprite frameBgYellow;
    engine::Sprite frameBgGalaxy;

    void Init(const SkillItemData& skillInfo);

    // The skill that the row shows now.
    TypeSkill Type() const { return type; }

private:
    void OnDisabled() override;

    bool HasRecord() const override { return info != nullptr; }
    int LevelsOwned() const override { return level; }
    bool IsMaxed() const override { return level >= MaxOwnedLevel(); }
    bool IsUnlocked() const override;
    bool IsMaxUpgradeOn() const override;
    ShopOffer NextLevelOffer() const override { return OfferAt(level); }
    ShopOffer GetDataMaxUpgrade() const override;
    ShopOffer OwnedLevelOffer() const override { return OfferAt(level - 1); }
    engine::DateTime Deadline() const override;
    void SetDeadline(engine::DateTime deadline) override;

    void UpdateInfo() override;
    void DrawLockReason() override;
    void DrawIcons(int shownLevelsOwned) override;
    void _OnButtonBuyInternal() override;
    bool TrySkipForTicket() override;
    void OnStaleDeadlineCleared() override;
    std::span<const EventName> OwnEvents() const override;
    void OnOwnEvent(EventName, const EventData& payload) override { OnSkillItemUpdated(payload); }

    int MaxOwnedLevel() const { return static_cast<int>(info->Levels.size()); }
    ShopOffer OfferAt(int index) const;
    void OnSkillItemUpdated(const EventData& payload);
    void DrawTile(engine::Image& tile, engine::Image& icon, int forLevel) const;
    void RefreshProgressBar(bool animated);
    void GrantFollowers(const ShopOffer& offer);

    bool IsFirstSkillPurchase() const;
    void RefreshTutorialHand();
    static void CompleteSkillTutorial();

    const SkillItemData* info = nullptr;
    // The number of levels bought, and so the index of the next one.
    int level = 0;
    TypeSkill type = TypeSkill::None;
};
