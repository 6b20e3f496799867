#pragma once

#include "core/closet/ClosetDataSO.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/ui/BasePopup.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Image;
class RecyclingView;
} // namespace engine

class ClosetIdolPreview;
class ClosetInfoPanel;
class ClosetOutfitCell;
class ClosetPreviewAction;
class ClosetTabButton;
class StreamerProfile;
class ToggleMaxUpgrade;

namespace Quillon::UI {

// The closet: its level, and the outfits to try on, unlock and wear. It takes the place of the
// main screen, and brings that back when it closes.
class ClosetPopup final : public BasePopup {
public:
    engine::Ref<engine::RecyclingView> gridView;
    std::string cellPrefabName = "ClosetOutfitCell";
    engine::Ref<ClosetInfoPanel> infoPanel;
    std::vector<engine::Ref<ClosetTabButton>> tabButtons;
    engine::Ref<ClosetPreviewAction> previewAction;
    engine::Ref<ClosetIdolPreview> idolPreview;
    engine::Ref<engine::Object> _halloweenEffect;
    engine::Ref<engine::Image> _closetBgImage;
    // The usual background, and that of the Halloween outfit.
    std::array<engine::Sprite, 2> _closetBg;
    engine::Ref<StreamerProfile> streamerProfile;
    engine::Ref<ToggleMaxUpgrade> toggleMaxUpgrade;

    // Holds the grid, and ends above the ad banner while there can be one.
    engine::Ref<engine::Object> frameBanner;
    float frameBannerHeight = 700.0f;
    float frameNoBannerHeight = 885.0f;

    void Show(bool isDoAnimation = true, float delay = 0.0f) override;
    void Hide(bool isDoAnimation = true, float delay = 0.0f) override;

    // Lets the grid scroll, or locks it.
    void ActiveScrollRect(bool isActive);
    void SetMaxUpgrade(bool isMaxUpgrade);

    // After the first purchase, leads the player to try on the first outfit and wear it.
    void TryStartFirstEquipTutorial();
    bool IsFirstOutfitSelected() const { return selectedType == TypeCloset::Closet_1; }

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDisabled() override;
    void OnShowStarted() override;
    void OnShowCompleted() override;
    void OnHideCompleted() override;
    void StopFollowing();

    void AddListeners() { SetListening(true); }
    void RemoveListeners() { SetListening(false); }
    void SetListening(bool listens);
    void OnClosetStateChanged(EventName name, const EventData&);
    void OnClosetUpgradeCompleted(EventName, const EventData&);
    void OnContentPackChanged(EventName, const EventData& pack);
    void OnTicketChanged(EventName, const EventData&) { RefreshPreviewAction(); }

    // The selection.
    void Select(TypeCloset type);
    void ShowSelectedInPreview();
    void RefreshClosetBackground();
    void SetHalloweenEffectActive(bool isActive);

    // ClosetPopupGrid.cpp.
    void EnsureGridInitialized();
    engine::Object* OnGetItemByRowColumn(engine::RecyclingView& view, int index);
    void ReloadGrid(bool focusSelected);
    int GetFocusIndex() const;
    std::optional<int> FindOutfitIndex(TypeCloset type) const;
    void RefreshShownCells();
    void SelectTab(ClosetTab tab);
    void ShowTab(ClosetTab tab);
    void RefreshTabVisuals();
    void OnCellClicked(ClosetOutfitCell& cell);

    // ClosetPopupActions.cpp.
    void RefreshPreviewAction();
    void ShowUnlockAction(const ClosetOutfitInfo* outfit);
    void ShowAdAction(const ClosetOutfitInfo& outfit);
    void RefreshOutfitState();
    void EquipSelected();
    void WatchAdForSelected();
    void UseTicketForSelected();
    void BuyIapForSelected();
    void OnOutfitActionDone(bool success);

    // ClosetPopupTutorial.cpp.
    void OnLateFrame() override;
    static bool IsFirstEquipTutorialPending();
    void NoteTutorialPreview();
    void RefreshFirstEquipTutorial();
    std::optional<int> FindFirstOutfitIndex() const {
        return FindOutfitIndex(TypeCloset::Closet_1);
    }
    engine::Object* FindFirstOutfitCell() const;

    ClosetTab currentTab = ClosetTab::All;
    ClosetDataSO::Outfits outfits;
    // Empty while the closet is closed.
    std::optional<TypeCloset> selectedType;
    bool gridInitialized = false;
    bool isListening = false;

    bool firstEquipTutorialStarted = false;
    bool firstOutfitPreviewed = false;
    bool firstPreviewHandLogged = false;
};

} // namespace Quillon::UI

using Quillon::UI::ClosetPopup;

void BuildClosetPopup(engine::Object& root);
