#pragma once

#include "engine/scene/Delegate.h"

#include <string_view>

// One screen's request for a rewarded ad, which is pending until the ad pays, closes or fails.
class RewardedAdRequest final : public engine::Referable {
public:
    // Told the new state each time that it is set, to switch the screen's buttons.
    engine::Callback<bool> onPendingChanged;

    bool IsPending() const { return _isPending; }

    // Does nothing while one is pending. Without an ad service there is no reward, at once. By the
    // time of either callback the request is no longer pending.
    void Start(std::string_view placement, engine::Callback<> onReward,
               engine::Callback<> onNoReward = {});

    // Whatever the ad still reports is ignored.
    void Abandon();

private:
    void SetPending(bool isPending);

    int _number = 0;
    bool _isPending = false;
};
