/*
 * Runs one rewarded ad at a time for a screen and lets just one of its outcomes through. Start
 * hands three callbacks to the ads manager; the first to arrive clears the pending state and
 * passes the result on, and the others then find nothing to end.
 */
#include "ui/rewards/RewardedAdRequest.h"

#include "engine/prefs/Prefs.h"
#include "services/ads/AdsManager.h"

void RewardedAdRequest::Start(std::string_view placement, engine::Callback<> onReward,
                              engine::Callback<> onNoReward) {
    if (_isPending) {
        return;
    }
    if (!AdsManager::Exists()) {
        onNoReward();
        return;
    }
    SetPending(true);
    // The number ties a callback to its own ad: if ad 1 is abandoned and ad 2 started, a late
    // report from ad 1 finds _number at 2 and is dropped.
    const auto endWith = [this, number = ++_number](const engine::Callback<>& then) {
        return engine::Callback<>(this, [this, number, then] {
            if (_isPending && _number == number) {
                SetPending(false);
                then();
            }
        });
    };
    // What the ad pays reaches the disk at once, as what a ticket pays does.
    const engine::Callback<> payReward(
        this, [onReward] { engine::Prefs::CommitTogether([&onReward] { onReward(); }); });
    AdsManager::Instance()->ShowRewarded(placement, endWith(payReward), endWith(onNoReward),
                                         endWith(onNoReward));
}

void RewardedAdRequest::Abandon() {
    SetPending(false);
}

void RewardedAdRequest::SetPending(bool isPending) {
    _isPending = isPending;
    onPendingChanged(isPending);
}
