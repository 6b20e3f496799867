/*
 * Describes each booster by its keys and member pointers, so that Seconds and Grant serve both
 * without asking which one they have.
 */
#include "ui/main/boosters/Booster.h"

#include "core/game/GameController.h"
#include "data/remote/RemoteConfig.h"
#include "foundation/localization/LocalizationKeys.h"
#include "services/ads/RewardedAdPlacements.h"
#include "ui/main/GamePlayUI.h"

const Booster Booster::DoubleCoins{
    .placement = RewardedAdPlacements::X2Coin,
    .descriptionKey = LocalizationKeys::Gameplay::BoosterDoubleCoinDescription,
    .duration = &TuningValues::X2CoinRewardTime,
    .activate = &GameController::SetAdsBoostActive,
    .addToCountdown = &GamePlayUI::AddTimeCountDownX2Heart,
};

const Booster Booster::AutoClick{
    .placement = RewardedAdPlacements::AutoClick,
    .descriptionKey = LocalizationKeys::Gameplay::BoosterAutoClickDescription,
    .duration = &TuningValues::AutoTapRewardTime,
    .activate = &GameController::SetAutoClickActive,
    .addToCountdown = &GamePlayUI::AddTimeCountDownAutoClick,
};

float Booster::Seconds() const {
    // A negative configured time counts as 0. The value is read at each call, not stored.
    return std::max(RemoteConfig::Values().*duration, 0.0f);
}

bool Booster::Grant() const {
    GameController* game = GameController::Instance();
    // Without a controller the countdown is left alone too. Without the main screen the booster
    // still starts and the result is true, only no countdown is extended.
    if (!game) {
        return false;
    }
    (game->*activate)(true);
    if (GamePlayUI* screen = GamePlayUI::Find()) {
        (screen->*addToCountdown)(Seconds());
    }
    return true;
}
