#pragma once

#include "core/visuals/IdolState.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Event.h"
#include "engine/scene/Object.h"
#include "engine/values/DateTime.h"
#include "foundation/content/HouseType.h"

#include <memory>
#include <optional>

namespace engine {
class Material;
class ParticleEmitter;
class SpriteRenderer;
} // namespace engine

class Idol;
class SpriteData;

// Chooses which picture of her outfit the idol shows: she blinks while idle, poses when tapped and
// dances through a hype phase. It also places her in the house, and makes her shine when a closet
// upgrade completes.
class IdolController final : public engine::Component {
public:
    // Once each for every hype phase.
    static inline engine::Event<> OnHypeAnimPlay;
    static inline engine::Event<> OnHypeAnimStop;

    // The state of the idol's animator that plays on an outfit upgrade.
    static constexpr char ImpactState[] = "Impact1";

    engine::Event<IdolState> StateChanged;

    engine::Ref<Idol> _idol;
    engine::Ref<engine::ParticleEmitter> _lightEffect;
    engine::Template _outfitUpgradeLightPrefab;
    std::shared_ptr<const engine::Material> _outfitUpgradeMaterial;

    // Seconds of game time.
    float _timeBetweenIdleBlink = 3.0f;
    float _idleBlinkDuration = 0.2f;
    float _hypeAnimDuration = 30.0f;
    float _timeBetweenHypeFrame = 0.2f;

    IdolState CurrentState() const { return _idolState; }
    float HypeAnimDuration() const { return _hypeAnimDuration; }
    // A hype phase is ended only by its time, or by StopHype.
    void SetIdolState(IdolState state);
    void StopHype();
    // Announces the state without showing it.
    void ChangeIdolState(IdolState state);

    // The outfit. A new one shows once RefreshCurrentStateSprite is called.
    void SetSpriteData(std::shared_ptr<const SpriteData> spriteData);
    void RefreshCurrentStateSprite();
    // None when the outfit has no such picture.
    engine::Sprite TryGetLoadedSprite(int index) const;

    void SetVisible(bool isVisible);
    engine::SpriteRenderer* GetIdolSpriteRenderer() const;
    void ApplyRoomLayout(HouseType house);
    // Lifts her above the closet's backdrop, and puts her back.
    void SetOrderForCamOut();
    void ResetOrderForCamOut();

    // The effect plays at that local time, or as soon as the upgrade ends in another way.
    void RegisterOutfitUpgrade(engine::DateTime completionTime);
    void RestorePendingOutfitUpgrades();

private:
    // How the idol's renderer was before the flash.
    struct LookBeforeFlash {
        engine::Vec2 position;
        engine::Vec2 scale;
        std::shared_ptr<engine::Material> material;
    };

    void ShowSprite(const engine::Sprite& sprite);
    void StartIdleAnim();
    engine::Task Blink();
    void ApplyTapPoseSprite(bool pickRandom);
    void PlayHypeAnim();
    engine::Task Dance();
    int HypeFrameCount() const;
    void ShowHypeFrame();
    void StartHypeEffects();
    void StopHypeEffects();

    // The outfit upgrade: IdolControllerUpgrade.cpp.
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void CompleteOutfitUpgrade();
    void PlayOutfitUpgrade();
    engine::Task ShowOutfitUpgrade();
    void StopOutfitUpgrade();
    void StartFlash();
    bool IsFlashing() const;
    void EndFlash();
    void StartUpgradeLight();

    IdolState _idolState = IdolState::Idle;
    std::shared_ptr<const SpriteData> _spriteData;
    int _lastTapPoseIndex = 0;
    int _hypeFrameOffset = 0;
    bool _isHypeEffectsActive = false;
    engine::TaskHandle _idleTask;
    engine::TaskHandle _hypeTask;

    std::optional<engine::DateTime> _pendingOutfitUpgradeTime;
    bool _isOutfitUpgradeActive = false;
    bool _hasDeferredOutfitUpgrade = false;
    std::optional<LookBeforeFlash> _lookBeforeFlash;
    engine::Ref<engine::ParticleEmitter> _upgradeLight;
    engine::TaskHandle _outfitUpgradeTask;
};
