#pragma once

#include "foundation/singletons/Singleton.h"

#include <string_view>

// Runs the store's own review flow, and remembers that the player has been there.
class InAppReviewManager final : public Singleton<InAppReviewManager> {
public:
    static constexpr std::string_view IsShowReviewKey = "IsShowReview";

    // Once set, the game never asks for a rating again.
    static bool IsShowReview();
    static void SetIsShowReview(bool isShowReview);

    void RequestReview();

private:
    engine::Task RunReviewFlow();
};
