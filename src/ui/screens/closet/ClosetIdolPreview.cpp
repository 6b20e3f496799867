/*
 * Shows the idol in an outfit and plays an upgrade effect over the picture. Show picks a key for
 * installed art and starts a load; OnLoaded swaps the new art in and releases the old. loadVersion
 * tells which answer still counts, so late art is released and not shown. The effect animates the
 * picture from saved values, and Show and Clear stop it before the art changes.
 */
#include "ui/screens/closet/ClosetIdolPreview.h"

#include "data/content/ContentDeliveryManager.h"
#include "data/content/ContentKeys.h"
#include "data/resources/SpriteData.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "ui/screens/closet/ClosetPreviewUpgradeData.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr TypeCloset HalloweenOutfit = TypeCloset::Closet_25;
// Keeps CanvasUnitsPerSpriteUnit from dividing by zero for a sprite without size.
constexpr float MinSpriteUnits = 0.01f;

// Prefers the outfit's full art, then its preview, then the default, whose readiness is not
// checked.
std::string ResolveKey(const ContentDeliveryManager& content, TypeCloset type) {
    for (const std::string& key : {ContentKeys::Closet(type), ContentKeys::ClosetPreview(type)}) {
        if (content.IsReady(key)) {
            return key;
        }
    }
    return ContentKeys::ClosetDefault;
}

void Release(const std::string& key) {
    // Clear also runs on destruction, when the manager may already be gone.
    if (ContentDeliveryManager::Exists()) {
        ContentDeliveryManager::Instance()->ReleaseAsset(key);
    }
}

} // namespace

void ClosetIdolPreview::Show(TypeCloset type) {
    // Two outfits can resolve to the same default key, and then the early return below would leave
    // the effect of the former outfit running.
    if (requestedType != type) {
        StopUpgradeEffect();
    }
    requestedType = type;

    ContentDeliveryManager* content = ContentDeliveryManager::Instance();
    if (!content) {
        Log::Warning("[ClosetIdolPreview] ContentDeliveryManager missing, cannot preview {}.",
                     EnumName(type));
        NotifyHalloweenEffectChanged();
        return;
    }
    const std::string key = ResolveKey(*content, type);
    // The art is already loaded or on its way. Listeners still need an answer, since the outfit
    // may have changed while the key did not.
    if (key == requestedKey) {
        NotifyHalloweenEffectChanged();
        return;
    }

    // Needed although the outfit may be the same: once its own art is installed, the key changes
    // from the default and the picture will be replaced.
    StopUpgradeEffect();
    requestedKey = key;
    const int version = ++loadVersion;
    // Not tied to this component: art that comes too late must still be released.
    const auto onLoaded = Callback<std::shared_ptr<SpriteData>>::Unowned(
        [preview = Ref<ClosetIdolPreview>(this), key, version](std::shared_ptr<SpriteData> data) {
            // If a second request follows the first, the first answer brings version 1 against a
            // loadVersion of 2, and its art is released at once.
            if (preview && version == preview->loadVersion) {
                preview->OnLoaded(std::move(data), key);
            } else if (data) {
                Release(key);
            }
        });
    content->LoadAsset<SpriteData>(key, onLoaded);
}

void ClosetIdolPreview::Clear() {
    StopUpgradeEffect();
    requestedKey.clear();
    requestedType.reset();
    // Disowns a load that is still under way, so that it cannot bring back the cleared picture.
    ++loadVersion;
    if (previewImage) {
        previewImage->SetSprite({});
        previewImage->SetEnabled(false);
    }
    ReleaseLoaded();
    NotifyHalloweenEffectChanged();
}

void ClosetIdolPreview::OnLoaded(std::shared_ptr<SpriteData> data, const std::string& key) {
    if (data) {
        // The old art is let go only now, so the former picture stays up during the load and after
        // a failed one.
        ReleaseLoaded();
        loadedData = std::move(data);
        loadedKey = key;
        ShowLoaded();
    } else {
        Log::Warning("[ClosetIdolPreview] Failed to load SpriteData '{}'.", key);
        // So that the next request for the failed key loads again.
        requestedKey = loadedKey;
    }
    // ShowLoaded has already used a waiting effect. After a failure or art without a sprite it is
    // dropped, so it cannot start on some later picture.
    pendingUpgradeEffect = false;
    NotifyHalloweenEffectChanged();
}

void ClosetIdolPreview::ShowLoaded() {
    if (!previewImage || loadedData->SpriteCount() == 0) {
        Log::Warning("[ClosetIdolPreview] SpriteData '{}' has no idle sprite.", loadedKey);
        return;
    }
    previewImage->SetSprite(loadedData->SetSprites(SpriteData::IdleSpriteIndex));
    previewImage->SetEnabled(true);
    if (pendingUpgradeEffect) {
        PlayUpgradeEffect();
    }
}

// The picture keeps the sprite that it shows alive by itself.
void ClosetIdolPreview::ReleaseLoaded() {
    if (loadedData) {
        Release(loadedKey);
        loadedData.reset();
        loadedKey.clear();
    }
}

// Compares the sprites because art without an idle sprite leaves the earlier picture on display.
bool ClosetIdolPreview::IsShowingLoadedArt() const {
    return loadedData && previewImage && previewImage->IsEnabled() && previewImage->GetSprite() &&
           previewImage->GetSprite() == loadedData->SetSprites(SpriteData::IdleSpriteIndex);
}

void ClosetIdolPreview::NotifyHalloweenEffectChanged() {
    // The default art does not count, even when it stands in for the Halloween outfit.
    const bool hasItsArt = loadedKey == ContentKeys::Closet(HalloweenOutfit) ||
                           loadedKey == ContentKeys::ClosetPreview(HalloweenOutfit);
    HalloweenEffectChanged.Raise(requestedType == HalloweenOutfit && hasItsArt &&
                                 IsShowingLoadedArt());
}

void ClosetIdolPreview::PlayUpgradeEffect() {
    // Puts the picture back first. Otherwise a restart halfway, at say 1.2 times the size, would
    // save that as the original scale.
    StopUpgradeEffect();
    if (!IsLive() || !previewImage || !upgradeAnimation || !upgradeMaterial) {
        return;
    }
    // The wanted art is not in place yet, so the effect waits for ShowLoaded to start it.
    if (loadedKey != requestedKey || !loadedData || !previewImage->GetSprite()) {
        pendingUpgradeEffect = true;
    } else {
        upgradeTask = StartTask(PlayUpgrade());
    }
}

// Leaves the picture's transform and material alone when no effect is playing, so it can be called
// at any time.
void ClosetIdolPreview::StopUpgradeEffect() {
    pendingUpgradeEffect = false;
    upgradeTask.Stop();
    RestoreVisual();
    if (upgradeLight) {
        upgradeLight->StopAndClear();
        upgradeLight->Owner().SetActive(false);
    }
}

Task ClosetIdolPreview::PlayUpgrade() {
    BeginUpgradeVisual();
    const float unitScale = CanvasUnitsPerSpriteUnit();
    StartUpgradeLight(unitScale);

    Transform& picture = previewImage->GetTransform();
    // Each frame is worked out from the saved originals, so nothing adds up: an original scale of
    // 2 and a curve value of 1.1 give 2.2. The curve's offset is in sprite units, hence unitScale.
    for (float time = 0.0f; time < upgradeAnimation->duration; time += Time::RealDelta()) {
        picture.SetPosition(originalPosition +
                            upgradeAnimation->Position(time) * originalScale * unitScale);
        picture.SetScale(originalScale * upgradeAnimation->Scale(time));
        upgradeAnimation->ApplyMaterial(*materialInstance, time);
        co_await NextFrame();
    }
    RestoreVisual();

    // The light may outlast the picture's animation; it is switched off only when its last
    // particles are gone.
    if (upgradeLight) {
        co_await Until([this] { return !upgradeLight->IsAlive(); });
        upgradeLight->Owner().SetActive(false);
    }
}

void ClosetIdolPreview::BeginUpgradeVisual() {
    originalPosition = previewImage->GetTransform().Position();
    originalScale = previewImage->GetTransform().Scale();
    originalMaterial = previewImage->GetMaterial();
    // The animation writes to a private copy, which is reused by later plays, so the shared
    // upgradeMaterial keeps its values.
    if (materialInstance) {
        *materialInstance = *upgradeMaterial;
    } else {
        materialInstance = std::make_shared<Material>(*upgradeMaterial);
    }
    previewImage->SetMaterial(materialInstance);
    isPlayingUpgrade = true;
}

void ClosetIdolPreview::RestoreVisual() {
    if (isPlayingUpgrade && previewImage) {
        previewImage->GetTransform().SetPosition(originalPosition);
        previewImage->GetTransform().SetScale(originalScale);
        previewImage->SetMaterial(originalMaterial);
    }
    isPlayingUpgrade = false;
}

// Takes the tighter of the two ratios, as for a sprite fitted whole into its frame: a 400 by 600
// picture and a 4 by 5 sprite give 100 and 120, so 100.
float ClosetIdolPreview::CanvasUnitsPerSpriteUnit() const {
    const Vec2 picture = previewImage->GetTransform().Size();
    const Vec2 sprite = previewImage->GetSprite().WorldSize();
    return std::min(picture.x / std::max(sprite.x, MinSpriteUnits),
                    picture.y / std::max(sprite.y, MinSpriteUnits));
}

void ClosetIdolPreview::StartUpgradeLight(float unitScale) {
    if (!upgradeLightTemplate) {
        return;
    }
    Object& picture = previewImage->Owner();
    // Created once, directly after the picture among its siblings. The template's position and
    // scale are saved now, because the lines below overwrite them on the object.
    if (!upgradeLight) {
        Object& created = picture.Parent()->AddChild("UpgradeLight", upgradeLightTemplate);
        created.SetSiblingIndex(picture.SiblingIndex() + 1);
        upgradeLight = created.Get<ParticleEmitter>();
        lightTemplatePosition = created.GetTransform().Position();
        lightTemplateScale = created.GetTransform().Scale();
    }

    // Emitters measure in canvas units, wherever they are.
    const Vec2 scale = originalScale * unitScale / CanvasUnitsPerWorldUnit;
    // At an original scale of 1 and a unitScale equal to CanvasUnitsPerWorldUnit, the template's
    // own offset and scale apply unchanged.
    Transform& light = upgradeLight->GetTransform();
    light.SetLocalPosition(picture.GetTransform().LocalPosition() + lightTemplatePosition * scale);
    light.SetScale(lightTemplateScale * scale);
    upgradeLight->Owner().SetActive(true);
    // The layout is settled before Play, so that the first particles do not start from an outdated
    // place.
    Layout::Rebuild(*picture.Parent());
    upgradeLight->StopAndClear();
    upgradeLight->Play();
}
