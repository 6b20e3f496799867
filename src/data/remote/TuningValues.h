#pragma once

#include <string>

// The game's balance and ad pacing, at the values that hold when no server says otherwise.
// Times are in seconds.
struct TuningValues {
    // Income.
    float BaseIncome = 0.007f;
    float GrowthIncome = 0.007f;
    float KeyLevelMulti = 1.2f;
    float TapMultiplier = 1.5f;
    float HypeMulti = 2;
    float HypePercentage = 1;

    // Away income: its share of the passive income, and the least and most time that count.
    float AFKRate = 0.05f;
    int AFKTimeMin = 900;
    int AFKTimeMax = 21600;

    // Taps: how many a second count for coins and for hype, and tapping by holding.
    int MaxTapCoinCount = 1;
    int MaxTapHypeCount = 1;
    bool OnOffActiveHold = true;
    float HoldActivateSeconds = 0.4f;
    int HoldTapsPerSecond = 5;

    // Boosters.
    float X2CoinRewardTime = 45;
    float AutoTapRewardTime = 45;

    // Gift offers.
    int GiftUnlockTime = 180;
    int GiftAppearTime = 5;
    int GiftDisappearTime = 30;
    int GiftCooldownNormal = 180;
    int SmallMoneyGiftCooldown = 450;
    int BigMoneyGiftCooldown = 600;
    float X10IncomeGiftCooldown = 450;

    // Gift effects. A money pack pays X seconds of passive income and Y taps.
    float SmallMoneyMultiplierX = 600;
    float SmallMoneyMultiplierY = 0;
    float BigMoneyMultiplierX = 1800;
    float BigMoneyMultiplierY = 360;
    int NoADsGiftTime = 1800;
    int SaleOffGiftTime = 60;
    float SaleOffGiftValue = 0.15f;
    int X4PassiveIncomeGiftTime = 120;
    int X4TapIncomeGiftTime = 60;
    int X10IncomeTime = 10;
    int FreeGiftTicketAmount = 1000;

    // How often each booster and gift shows its introduction.
    int AutoClickIntroPopupCount = 1;
    int X2CoinIntroPopupCount = 1;
    int X4TapIntroPopupCount = 1;
    int X4PassiveIntroPopupCount = 1;
    int X10IncomeIntroPopupCount = 1;
    int ReducePriceIntroPopupCount = 1;

    // Ads. A SessionShow value is the launch from which that kind of ad appears.
    int AOACapTime = 60;
    int SessionShowAOA = 1;
    std::string NativeAOATier = "A";
    int InterAdCapTime = 60;
    int InterAdFirstShowTime = 300;
    int InterAdShowTime = 180;
    int SessionShowInter = 2;
    int TimeDelayInterAfterReward = 60;
    std::string ShowNativeAfterInters = "A";
    int BannerUnlockTime = 180;
    int BannerOffFirstSessionTime = 20;
    bool BannerOffFirstSessionValue = false;
    int RemoveAdsPopupCooldown = 300;

    // Features.
    bool OnOffAOA = true;
    bool OnOffSplashAds = true;
    bool OnOffSwitchAppAds = true;
    bool OnOffGift = true;
    bool OnOffPK = false;
    bool OnOffTut = true;
    bool OnOffRate = true;
    bool OnOffStory = true;
    // Has no remote key.
    bool OnOffQuest = true;

    // The player's group in an experiment.
    std::string AbTestGroup = "A";
};
