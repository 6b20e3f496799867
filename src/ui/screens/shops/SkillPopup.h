/*
 * Declares the skill shop as a set of answers to the questions that UpgradeShop asks, plus its own
 * steps on showing and hiding.
 */
#pragma once

#include "ui/screens/shops/UpgradeShop.h"

struct SkillItemData;

namespace Quillon::UI {

// The shop for the idol's skills.
class SkillPopup final : public UpgradeShop {
public:
    // The name by which TakeRow asks the list for a row, so the list's template must carry it.
    static constexpr char RowTemplate[] = "ItemSkillPrefab";

private:
    void OnShowCompleted() override;
    void OnHideCompleted() override;

    int RowCount() const override;
    engine::Object& TakeRow(engine::RecyclingView& view, int index) override;
    bool CanAffordRow(int index) const override;
    bool IsHintActive() const override;
    bool IsMaxUpgradeOn() const override;
    void SetMaxUpgrade(bool isMaxUpgrade) override;

    static bool CanAffordSkillItem(const SkillItemData& item);
    static void DismissIncompleteSkillTutorialIfNeeded();
};

} // namespace Quillon::UI

using Quillon::UI::SkillPopup;
