#pragma once

#include "platform/InAppReview.h"

namespace desktop {

// Stands in for a store that goes through the review flow without showing its sheet, as stores
// often do. It journals under "review". Its settings are the outcomes "review.request" and
// "review.launch".
class DesktopInAppReview final : public platform::InAppReview {
public:
    std::shared_ptr<const platform::ReviewOperation> RequestReviewFlow() override;
    std::shared_ptr<const platform::ReviewOperation>
    LaunchReviewFlow(const std::string& reviewInfo) override;
};

} // namespace desktop
