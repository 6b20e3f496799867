#include "ui/kit/ArrivalGuard.h"

#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/ui/BasePopup.h"
#include "ui/kit/DeliberatePress.h"

namespace kit {

ArrivalGuard::ArrivalGuard(BasePopup& popup)
    : _popup(popup), _group(popup.Owner().GetOrAdd<engine::CanvasGroup>()) {}

bool ArrivalGuard::HasSettled() const {
    return _group->IsInteractable();
}

void ArrivalGuard::OnEnabled() {
    _settle.Stop();
    _settle = StartTask(Settle());
}

engine::Task ArrivalGuard::Settle() {
    while (true) {
        // Its buttons stop pointers meanwhile, so that nothing under the popup takes them either.
        _group->SetInteractable(false);
        // The popup comes on before its show sequence starts, within the same call.
        co_await engine::NextFrame();
        co_await engine::Until([this] { return _popup->HasFinishedShowing(); });
        co_await engine::RealSeconds(SettleSeconds);
        // A press still held began before, and its release would click what it ends on.
        co_await engine::Until([] { return !IsAnyPointerDown(); });
        _group->SetInteractable(true);
        // Shown again while its hide still runs, it settles again.
        co_await engine::Until([this] { return !_popup->IsPresented(); });
        co_await engine::Until([this] { return _popup->IsPresented(); });
    }
}

void GuardArrival(BasePopup& popup) {
    popup.Owner().Add<ArrivalGuard>(popup);
}

} // namespace kit
