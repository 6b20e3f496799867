/*
 * Asks the store for a review flow, launches it with the returned info and stores the reviewed
 * mark, polling each step until it is done.
 */
#include "services/rating/InAppReviewManager.h"

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "platform/InAppReview.h"

using engine::Until;

bool InAppReviewManager::IsShowReview() {
    return engine::Prefs::GetInt(IsShowReviewKey) == 1;
}

void InAppReviewManager::SetIsShowReview(bool isShowReview) {
    engine::Prefs::SetInt(IsShowReviewKey, isShowReview ? 1 : 0);
}

void InAppReviewManager::RequestReview() {
    StartTask(RunReviewFlow());
}

engine::Task InAppReviewManager::RunReviewFlow() {
    auto* review = platform::Service<platform::InAppReview>::Get();
    if (!review) {
        co_return;
    }
    const auto request = review->RequestReviewFlow();
    co_await Until([&] { return request->isDone; });
    if (request->errorCode) {
        engine::Log::Error("RequestReviewFlow failed: {0}", *request->errorCode);
        co_return;
    }
    const auto launch = review->LaunchReviewFlow(request->reviewInfo);
    co_await Until([&] { return launch->isDone; });
    // Reached once the launch is done, without looking at its result. A missing service or a
    // failed request leaves the mark untouched.
    SetIsShowReview(true);
}
