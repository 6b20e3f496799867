#pragma once

#include "foundation/ui/BasePopup.h"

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

void BuildRequestNotificationPopup(engine::Object& root);
