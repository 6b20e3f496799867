#pragma once

#include "data/save/TypeCloset.h"
#include "engine/scene/Event.h"
#include "engine/scene/Object.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Image;
class Material;
class ParticleEmitter;
} // namespace engine

class SpriteData;
struct ClosetPreviewUpgradeData;

// The large picture of the idol in the closet. It shows the best art of an outfit that is
// installed, and downloads none.
class ClosetIdolPreview final : public engine::Component {
public:
    engine::Ref<engine::Image> previewImage;
    std::shared_ptr<const ClosetPreviewUpgradeData> upgradeAnimation;
    std::shared_ptr<const engine::Material> upgradeMaterial;
    // Adds a particle emitter, placed and sized as for the idol's sprite at its own size.
    engine::Template upgradeLightTemplate;

    // Raised after every attempt to show: whether the Halloween outfit's own art is on display.
    engine::Event<bool> HalloweenEffectChanged;

    // Showing the same outfit again takes up art that has been installed since.
    void Show(TypeCloset type);
    // Forgets the outfit, and lets its art go.
    void Clear();

    // Now, or as soon as the picture has loaded.
    void PlayUpgradeEffect();
    void StopUpgradeEffect();

private:
    void OnDisabled() override { StopUpgradeEffect(); }
    void OnDestroyed() override { Clear(); }

    void OnLoaded(std::shared_ptr<SpriteData> data, const std::string& key);
    void ShowLoaded();
    void ReleaseLoaded();
    bool IsShowingLoadedArt() const;
    void NotifyHalloweenEffectChanged();

    engine::Task PlayUpgrade();
    void BeginUpgradeVisual();
    void RestoreVisual();
    float CanvasUnitsPerSpriteUnit() const;
    void StartUpgradeLight(float unitScale);

    std::optional<TypeCloset> requestedType;
    std::string requestedKey;
    // Only the answer to the latest request counts.
    int loadVersion = 0;
    std::shared_ptr<SpriteData> loadedData;
    std::string loadedKey;

    engine::TaskHandle upgradeTask;
    bool pendingUpgradeEffect = false;
    bool isPlayingUpgrade = false;
    engine::Vec2 originalPosition;
    engine::Vec2 originalScale;
    std::shared_ptr<engine::Material> originalMaterial;
    std::shared_ptr<engine::Material> materialInstance;
    engine::Ref<engine::ParticleEmitter> upgradeLight;
    engine::Vec2 lightTemplatePosition;
    engine::Vec2 lightTemplateScale;
};
