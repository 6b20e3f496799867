#pragma once

#include "data/save/TypeCloset.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class SkeletonPlayer;
class Text;
} // namespace engine

struct ClosetOutfitInfo;

// One outfit in the closet's grid. Its lock springs open if it is unlocked while the cell shows it.
class ClosetOutfitCell final : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Object> selectedFrame;
    engine::Ref<engine::Object> equippedMark;
    engine::Ref<engine::Text> equippedLabel;
    engine::Ref<engine::Object> lockOverlay;
    engine::Ref<engine::Text> lockLabel;
    // What the label stands on.
    engine::Ref<engine::Object> lockLabelFrame;
    engine::Ref<engine::Object> adsIcon;
    engine::Ref<engine::Object> lockIcon;
    engine::Ref<engine::Object> newTag;

    // `outfit` may be null.
    void Bind(const ClosetOutfitInfo* outfit, bool isSelected,
              engine::Callback<ClosetOutfitCell&> clickHandler);
    void Refresh(bool isSelected);

    const ClosetOutfitInfo* Info() const { return info; }
    // None while it shows no outfit.
    TypeCloset Type() const;

private:
    void OnCreated() override;
    void OnDisabled() override { ResetLock(); }
    void OnClick();

    void ShowEmpty();
    void ShowLocked();
    void ShowUnlocked(bool isJustUnlocked);
    void ShowLock(bool isShown);

    void PlayUnlockAnimation();
    void OnUnlockAnimationCompleted();
    void ResetLock();

    const ClosetOutfitInfo* info = nullptr;
    engine::Callback<ClosetOutfitCell&> onClicked;
    engine::Ref<engine::SkeletonPlayer> lockGraphic;
    bool wasUnlocked = false;
    bool isUnlockAnimating = false;
};
