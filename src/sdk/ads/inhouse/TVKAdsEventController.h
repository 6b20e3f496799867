#pragma once

#include "engine/scene/Component.h"

namespace tvk {

// Logs what happens to in-house ads for as long as it lives.
class TVKAdsEventController final : public engine::Component {
private:
    void OnFirstFrame() override;
};

} // namespace tvk
