/*
 * Keeps the glitter object active while the gift runs and no story hides it. Gift events, the
 * story switch and a wait for the gift manager after enabling all lead to Refresh, which works out
 * the wanted state anew.
 */
#include "core/gifts/X10IncomeFxController.h"

#include "core/gifts/GiftManager.h"
#include "engine/render/ParticleEmitter.h"
#include "foundation/tools/ZORDebug.h"

using namespace engine;

void X10IncomeFxController::SetSuppressedByStory(bool isSuppressed) {
    _suppressedByStory = isSuppressed;
    Refresh();
}

void X10IncomeFxController::OnEnabled() {
    EventDispatcher::Instance().AddListener(EventName::OnGiftEffectChanged,
                                            {this, &X10IncomeFxController::OnGiftEffectChanged});
    _waitReadyRoutine = StartTask(RefreshWhenReady());
}

void X10IncomeFxController::OnDisabled() {
    EventDispatcher::Instance().RemoveListener(EventName::OnGiftEffectChanged,
                                               {this, &X10IncomeFxController::OnGiftEffectChanged});
    _waitReadyRoutine.Stop();
}

Task X10IncomeFxController::RefreshWhenReady() {
    co_await Until(GiftManager::IsAvailable);
    Refresh();
}

void X10IncomeFxController::Refresh() {
    const bool isWanted = !_suppressedByStory && GiftManager::IsRunning(GiftType::X10Income);
    // The new state is stored before the reference is checked, so a missing _x10Fx warns once per
    // change and not on each event.
    if (std::exchange(_isShowing, isWanted) == isWanted) {
        return;
    }
    if (!_x10Fx) {
        ZORDebug::LogWarning("[X10IncomeFx] Missing _x10Fx reference.");
        return;
    }
    // Emitters play when they are enabled, and clear when they are disabled.
    _x10Fx->SetActive(isWanted);
}
