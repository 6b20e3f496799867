#pragma once

#include "foundation/ui/BasePopup.h"

namespace engine {
class RecyclingView;
}

class FrameView;
class StreamerProfile;
class ToggleMaxUpgrade;

namespace Quillon::UI {

// Base of the room shop and the skill shop: a sheet with a list of rows and the max switch, which
// takes the main screen's place while the camera steps back.
class UpgradeShop : public BasePopup {
public:
    engine::Ref<engine::RecyclingView> mLoopListView;
    engine::Ref<StreamerProfile> streamerProfile;
    engine::Ref<FrameView> frameView;
    engine::Ref<ToggleMaxUpgrade> toggleMaxUpgrade;
    float timeZoom = 0.2f;

    // The panel that holds the list. It is shorter while there may be a banner under it.
    engine::Ref<engine::Object> frameBanner;
    float frameBannerHeight = 700.0f;
    float frameNoBannerHeight = 885.0f;

    void Show(bool isDoAnimation = true, float delay = 0.0f) override;
    void Hide(bool isDoAnimation = true, float delay = 0.0f) override;

    // Lets the list scroll, or locks it.
    void ActiveScrollRect(bool isActive);

protected:
    void OnFirstFrame() override { EnsureSetUp(); }
    void OnShowStarted() override;

    virtual int RowCount() const = 0;
    // The index is within the rows.
    virtual engine::Object& TakeRow(engine::RecyclingView& view, int index) = 0;
    virtual bool CanAffordRow(int index) const = 0;
    // A hint points at the first row, so the list must not scroll away from it.
    virtual bool IsHintActive() const = 0;
    virtual bool IsMaxUpgradeOn() const = 0;
    virtual void SetMaxUpgrade(bool isMaxUpgrade) = 0;

    // Redraws the list from the tables, and scrolls to the first thing that the player can buy.
    void ReloadRows();
    static void ReturnToMainScreen();

private:
    void EnsureSetUp();
    engine::Object* OnGetItemByIndex(engine::RecyclingView& view, int index);
    int GetFocusItemIndex() const;
    void ZoomCamera(bool isZoomOut) const;
};

} // namespace Quillon::UI

using Quillon::UI::UpgradeShop;
