/*
 * Plays the shine of a finished outfit upgrade. A registered time waits until OnFrame finds it due
 * or the closet no longer upgrading; completion then clears it and starts a task that flashes the
 * idol and plays a light. StopOutfitUpgrade undoes both, whether the task ends or is cut short.
 * While the component is not live, a flag holds the effect back until OnEnabled.
 */
#include "core/visuals/IdolController.h"

#include "core/closet/ClosetService.h"
#include "core/visuals/Idol.h"
#include "data/save/StaticVariables.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/time/WallClock.h"

using engine::DateTime;
using engine::SpriteRenderer;
using engine::WallClock;

void IdolController::RegisterOutfitUpgrade(DateTime completionTime) {
    if (completionTime <= WallClock::Now()) {
        CompleteOutfitUpgrade();
    } else {
        // There is one slot, so a later registration replaces an earlier one.
        _pendingOutfitUpgradeTime = completionTime;
    }
}

void IdolController::RestorePendingOutfitUpgrades() {
    const DateTime deadline = StaticVariables::ClosetUpgradeTime();
    if (StaticVariables::ClosetLevel() > 0 && deadline > DateTime::Min()) {
        RegisterOutfitUpgrade(deadline);
    }
}

void IdolController::OnFrame() {
    if (_pendingOutfitUpgradeTime &&
        (*_pendingOutfitUpgradeTime <= WallClock::Now() || !ClosetService::IsUpgrading())) {
        CompleteOutfitUpgrade();
    }
}

void IdolController::OnEnabled() {
    if (std::exchange(_hasDeferredOutfitUpgrade, false)) {
        PlayOutfitUpgrade();
    }
}

void IdolController::OnDisabled() {
    // This must come before StopOutfitUpgrade, which clears the active flag. An effect cut off
    // here plays again from its start on the next enabling.
    _hasDeferredOutfitUpgrade = _hasDeferredOutfitUpgrade || _isOutfitUpgradeActive;
    StopOutfitUpgrade();
}

void IdolController::CompleteOutfitUpgrade() {
    _pendingOutfitUpgradeTime.reset();
    ClosetService::CompleteTimerIfElapsed();
    PlayOutfitUpgrade();
}

void IdolController::PlayOutfitUpgrade() {
    if (!IsLive()) {
        _hasDeferredOutfitUpgrade = true;
        return;
    }
    // Puts back the look of a flash that still runs; otherwise StartFlash would save the flashing
    // look as the one to restore.
    StopOutfitUpgrade();
    _isOutfitUpgradeActive = true;
    _outfitUpgradeTask = StartTask(ShowOutfitUpgrade());
}

engine::Task IdolController::ShowOutfitUpgrade() {
    StartFlash();
    StartUpgradeLight();
    co_await engine::NextFrame();
    // Without an animator this is over at once, and only the light plays.
    co_await engine::Until([this] { return !IsFlashing(); });
    EndFlash();
    // Waits for the last particles, which StopOutfitUpgrade would clear away.
    co_await engine::Until([this] { return !_upgradeLight || !_upgradeLight->IsAlive(); });
    StopOutfitUpgrade();
}

void IdolController::StopOutfitUpgrade() {
    _outfitUpgradeTask.Stop();
    EndFlash();
    if (_upgradeLight) {
        _upgradeLight->StopAndClear();
        _upgradeLight->Owner().SetActive(false);
    }
    _isOutfitUpgradeActive = false;
}

void IdolController::StartFlash() {
    SpriteRenderer* renderer = GetIdolSpriteRenderer();
    if (!renderer || !_idol->UpgradeAnimator()) {
        return;
    }
    const engine::Transform& transform = renderer->GetTransform();
    _lookBeforeFlash = {transform.Position(), transform.Scale(), renderer->GetMaterial()};
    if (_outfitUpgradeMaterial) {
        // The renderer gets its own copy, so changes to it do not reach the shared material.
        renderer->SetMaterial(std::make_shared<engine::Material>(*_outfitUpgradeMaterial));
    }
    _idol->UpgradeAnimator()->SetEnabled(true);
    _idol->UpgradeAnimator()->Play(ImpactState);
}

bool IdolController::IsFlashing() const {
    const engine::Animator* animator = _idol ? _idol->UpgradeAnimator() : nullptr;
    return animator && animator->IsLive() && animator->NormalizedTime() < 1.0f;
}

void IdolController::EndFlash() {
    // Taking the saved look out makes a second call harmless: the task calls this itself, and
    // again through StopOutfitUpgrade.
    const std::optional<LookBeforeFlash> look = std::exchange(_lookBeforeFlash, std::nullopt);
    SpriteRenderer* renderer = GetIdolSpriteRenderer();
    if (!look || !renderer) {
        return;
    }
    if (engine::Animator* animator = _idol->UpgradeAnimator()) {
        // Switched off first, so that the animation does not write over the values restored below.
        animator->SetEnabled(false);
    }
    renderer->SetMaterial(look->material);
    renderer->Overrides().Clear();
    renderer->GetTransform().SetPosition(look->position);
    renderer->GetTransform().SetScale(look->scale);
}

void IdolController::StartUpgradeLight() {
    // Created on first use and kept for later upgrades.
    if (!_upgradeLight && _idol && _outfitUpgradeLightPrefab) {
        _upgradeLight = _idol->Owner()
                            .AddChild("OutfitUpgradeLight", _outfitUpgradeLightPrefab)
                            .Get<engine::ParticleEmitter>();
    }
    if (_upgradeLight) {
        _upgradeLight->Owner().SetActive(true);
        _upgradeLight->Clear();
        _upgradeLight->Play();
    }
}
