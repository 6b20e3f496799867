#pragma once

#include "platform/Service.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {

// A step of the review flow, which the store completes in its own time.
struct ReviewOperation {
    bool isDone = false;
    std::optional<std::string> errorCode;
    // What a request yields, for the launch.
    std::string reviewInfo;
};

// The store's review sheet. The store alone decides whether the player sees it.
class InAppReview {
public:
    virtual ~InAppReview() = default;

    virtual std::shared_ptr<const ReviewOperation> RequestReviewFlow() = 0;
    virtual std::shared_ptr<const ReviewOperation>
    LaunchReviewFlow(const std::string& reviewInfo) = 0;
};

} // namespace platform
