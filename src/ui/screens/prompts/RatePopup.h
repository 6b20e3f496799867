#pragma once

#include "engine/assets/Sprite.h"
#include "foundation/ui/BasePopup.h"

#include <vector>

namespace engine {
class Image;
}

namespace Quillon::UI {

// Asks for a rating in stars, and sends a high one on to the store's review.
class RatePopup final : public BasePopup {
public:
    static constexpr int MaxStars = 5;
    static constexpr int MinStarsForStoreReview = 4;

    std::vector<engine::Ref<engine::Image>> imageStars;
    engine::Sprite starOn;
    engine::Sprite starOff;

    void Show(bool isDoAnimation = true, float delay = 0.0f) override;

    // At least one, and at most as many as there are.
    void SetRateStar(int count);
    void OnButtonRate();
    void OnButtonClose();

private:
    void OnHideStarted() override;
    void NotifyClosedOnce();

    // The stars chosen.
    int countStart = MaxStars;
    bool _notifiedClose = false;
    bool _didRate = false;
    bool _loggedRatingClose = false;
};

} // namespace Quillon::UI

using Quillon::UI::RatePopup;

void BuildRatePopup(engine::Object& root);
