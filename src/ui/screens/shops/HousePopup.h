/*
 * Declares the room item shop as a set of answers to UpgradeShop, which supplies the list and the
 * flow around it.
 */
#pragma once

#include "story/tutorial/TypeUpgradeTutorial.h"
#include "ui/screens/shops/UpgradeShop.h"

struct RoomItemData;

namespace Quillon::UI {

// The shop for the room items of the current house.
class HousePopup final : public UpgradeShop {
public:
    static constexpr char RowTemplate[] = "ItemHousePrefab";

    void Show(bool isDoAnimation = true, float delay = 0.0f) override;

private:
    void OnShowCompleted() override;
    void OnHideCompleted() override;

    int RowCount() const override;
    // The index must lie below RowCount, because the row data is read without a range check.
    engine::Object& TakeRow(engine::RecyclingView& view, int index) override;
    bool CanAffordRow(int index) const override;
    bool IsHintActive() const override { return IsHouseSoftTutorialActive(); }
    bool IsMaxUpgradeOn() const override;
    void SetMaxUpgrade(bool isMaxUpgrade) override;

    // These helpers are static as they work from saved progress and the current tutorial step.
    // Bringing the tutorial forward is not, since it refreshes this popup's list.
    static bool CanAffordRoomItem(const RoomItemData& item);
    static bool IsHouseSoftTutorialActive();
    static void DismissIncompleteHouseTutorialIfNeeded();
    void BringHouseUpgradeTutorialToFront(TypeUpgradeTutorial current);
};

} // namespace Quillon::UI

using Quillon::UI::HousePopup;
