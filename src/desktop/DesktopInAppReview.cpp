#include "desktop/DesktopInAppReview.h"

#include "desktop/Journal.h"
#include "desktop/Outcome.h"

using platform::ReviewOperation;

namespace desktop {

namespace {

std::shared_ptr<const ReviewOperation> Begin(std::string_view operationName) {
    auto operation = std::make_shared<ReviewOperation>();
    AnswerLater(operationName, [operation](const Outcome& outcome) {
        operation->isDone = true;
        if (outcome.Succeeded()) {
            operation->reviewInfo = "simulated";
        } else {
            operation->errorCode = outcome.error;
        }
    });
    return operation;
}

} // namespace

std::shared_ptr<const ReviewOperation> DesktopInAppReview::RequestReviewFlow() {
    Journal::AddCall("review", "request");
    return Begin("review.request");
}

std::shared_ptr<const ReviewOperation>
DesktopInAppReview::LaunchReviewFlow(const std::string& reviewInfo) {
    Journal::AddCall("review", "launch", {{"info", reviewInfo}});
    return Begin("review.launch");
}

} // namespace desktop
