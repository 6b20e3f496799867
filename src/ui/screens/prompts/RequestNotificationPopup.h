#pragma once

#include "foundation/ui/BasePopup.h"

namespace Quillon::UI {

// The game's own question before the system's request to allow notifications. Every way out but
// the OK button declines.
class RequestNotificationPopup final : public BasePopup {
public:
    void Show(bool isDoAnimation = true, float delay = 0.0f) override;
    void OnButtonOk();

private:
    void OnHideStarted() override;
    void FinishOnce();

    bool _finishedSoft = false;
    bool _requestOsOnClose = false;
};

} // namespace Quillon::UI

using Quillon::UI::RequestNotificationPopup;

void BuildRequestNotificationPopup(engine::Object& root);
