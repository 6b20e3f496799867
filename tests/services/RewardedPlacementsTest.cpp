/*
 * Plays the game once for each rewarded offer and checks that it pays for a watched ad and for
 * nothing less. An Offer is plain data: save lines, a way to the button, the button and a test for
 * the reward. ReachOffer launches the game and notes the coins, AskForAd scripts an ad and presses
 * the button, and IsPaid judges the result. All attempts run in one game, so an offer must also
 * stay usable after an ad that did not pay.
 */
#include "core/closet/ClosetService.h"
#include "core/game/GameController.h"
#include "core/gifts/GiftManager.h"
#include "data/save/StaticVariables.h"
#include "foundation/ui/BasePopup.h"
#include "foundation/ui/UIManager.h"
#include "services/ads/AdsManager.h"
#include "services/ads/RewardedAdPlacements.h"
#include "support/GameTest.h"

#include <functional>

namespace {

using engine::BigInteger;
using ZORTool::StaticVariables;

// A place in the game that offers something for an ad, and the way to it.
struct Offer {
    const char* name;
    // Must match the placement the game passes to the ad network, which the end of the test looks
    // up in the journal.
    std::string_view placement;
    // Script lines before the launch and after it.
    const char* setup = "";
    const char* approach = "";
    // Opened as its slot would open it.
    std::optional<GiftType> gift;
    // A name, or a path such as Talk/ButtonSkip where the name alone would not say which button is
    // meant.
    const char* button = "WatchAd";
    // Null where the reward is coins.
    std::function<bool()> isPaid;
};

// The test's name is built from this text, so offer names must differ from each other and hold
// just letters, digits and underscores.
void PrintTo(const Offer& offer, std::ostream* stream) {
    *stream << offer.name;
}

// The free first gifts are saved as already claimed, because a free gift would pay without an ad.
// The two money packs pass a null check and are judged by their coins.
Offer GiftOffer(const char* name, GiftType gift, std::function<bool()> isPaid) {
    return {.name = name,
            .placement = RewardedAdPlacements::GetGift(gift),
            .setup = R"(save isGiftUnlockedLifetime true
                        save firstFreeGiftFlagsInitialized true
                        save firstFreeBigMoneyClaimed true
                        save firstFreeSmallMoneyClaimed true
                        save firstFreeX10IncomeClaimed true)",
            .gift = gift,
            .isPaid = std::move(isPaid)};
}

// These gifts start an effect instead of handing something over, so a running effect is the proof
// of payment.
Offer EffectOffer(const char* name, GiftType gift) {
    return GiftOffer(name, gift, [gift] { return GiftManager::IsRunning(gift); });
}

std::vector<Offer> Offers() {
    return {
        {.name = "AutoClick",
         .placement = RewardedAdPlacements::AutoClick,
         .setup = "save firstAutoClick true\n save autoClickIntroActivateCount 9",
         .button = "AutoClick",
         .isPaid = [] { return GameController::Instance()->IsAutoClickActive(); }},
        {.name = "DoubleCoins",
         .placement = RewardedAdPlacements::X2Coin,
         .button = "DoubleCoins",
         .isPaid = [] { return GameController::Instance()->GetAdsBoostRemainingTime() > 0; }},
        {.name = "SkillTimer",
         .placement = RewardedAdPlacements::SkipUpgradeTimeItem,
         .setup = R"(save coin "100000"
                     save indexCurrentRankFollower 5
                     save skillMaxUpgrade true
                     save skillData [{"Type":0,"Level":0}])",
         // A skip in the place of the Buy answers only after a pause.
         .approach = "press Skills\n press Talk/Buy\n wait 1",
         .button = "Talk/ButtonSkip",
         .isPaid =
             [followers = BigInteger(-1)]() mutable {
                 // The first call takes the current followers as its base and so returns false;
                 // later calls compare with that base. It works because the test asks once before
                 // any ad, after the upgrade has been bought.
                 if (followers < 0) {
                     followers = StaticVariables::Follower();
                 }
                 return StaticVariables::Follower() > followers;
             }},
        {.name = "ClosetTimer",
         .placement = RewardedAdPlacements::SkipUpgradeTimeCloth,
         .setup = R"(save coin "100000"
                     save indexCurrentRankFollower 3
                     save closetDataVersion 1
                     save closetMaxUpgrade true
                     save closetLevel 1)",
         .approach = "press Closet\n press Upgrade\n wait 1",
         .button = "SkipAd",
         .isPaid = [] { return !ClosetService::IsUpgrading(); }},
        {.name = "Outfit",
         .placement = RewardedAdPlacements::ClosetOutfit,
         .approach = "press Closet\n press TabAds\n press Closet_7",
         .button = "OutfitAction",
         .isPaid = [] { return ClosetService::IsUnlocked(TypeCloset::Closet_7); }},
        {.name = "RankUp",
         .placement = RewardedAdPlacements::X2RankUp,
         .setup = R"(save follower "1600")",
         .approach = "until RankUpPopup"},
        {.name = "Donation",
         .placement = RewardedAdPlacements::X2Donate,
         .setup = R"(save coinDonate "500")",
         .approach = "press Donation"},
        {.name = "AwayIncome",
         .placement = RewardedAdPlacements::Afk,
         .approach = "away 3600\n until ClaimAfkPopup"},
        GiftOffer("NoAds", GiftType::NoAds,
                  [] { return GiftManager::Instance()->GetRvProgress(GiftType::NoAds) > 0; }),
        GiftOffer("SmallMoneyPack", GiftType::SmallMoneyPack, nullptr),
        GiftOffer("BigMoneyPack", GiftType::BigMoneyPack, nullptr),
        EffectOffer("ReducePrice", GiftType::ReducePrice),
        EffectOffer("X4TapIncome", GiftType::X4TapIncome),
        EffectOffer("X4PassiveIncome", GiftType::X4PassiveIncome),
        EffectOffer("X10Income", GiftType::X10Income),
    };
}

class RewardedPlacement : public GameTest, public testing::WithParamInterface<Offer> {
protected:
    void ReachOffer() {
        // The saved values must be in place before the launch reads them, and the approach needs
        // the running game, so the two go on either side of the launch script.
        Play(fmt::format("include setups/returning.play\n{}\n include setups/launch.play\n{}",
                         _offer.setup, _offer.approach));
        if (_offer.gift) {
            UIManager::Instance()->GetPopup(PopupId::GiftPopup)->SetData(*_offer.gift).Show();
        }
        Play("frame 0.05");
        // Taken last, so that coins earned during the launch and the approach are not mistaken for
        // the reward.
        _coinsBefore = StaticVariables::Coin();
    }

    // The setting comes before the press so that it applies to this ad, and the closing lines
    // decide how long the ad is followed.
    void AskForAd(std::string_view setting, std::string_view then) {
        Play(fmt::format("{}\n press {} 5\n{}", setting, _offer.button, then));
    }

    bool IsPaid() const {
        // More than the passive income of these few seconds.
        constexpr int LeastReward = 20;
        return _offer.isPaid ? _offer.isPaid()
                             : StaticVariables::Coin() - _coinsBefore > LeastReward;
    }

private:
    // A copy for each test, so a check that remembers something, like the one for followers,
    // starts afresh.
    Offer _offer = GetParam();
    BigInteger _coinsBefore;
};

TEST_P(RewardedPlacement, PaysOnlyForAnAdThatWasWatched) {
    ReachOffer();
    ASSERT_FALSE(IsPaid());

    // Three seconds are longer than the service waits for a late reward, so the refusal is final
    // when it is checked.
    AskForAd("", "press AdClose\n wait 3");
    EXPECT_FALSE(IsPaid()) << "closed early";

    AskForAd(R"(setting ads.rewarded.display ["fail"])", "until NoAdsPopup 3");
    // The popup has to go before the offer's button can be pressed again.
    UIManager::Instance()->HidePopup(PopupId::NoAdsPopup);
    // A skip in the place of a Buy answers only a press after a pause.
    Play("wait 1");
    EXPECT_FALSE(IsPaid()) << "not shown";

    // The reward comes a second after the close.
    AskForAd("setting ads.rewarded.reward [1]", "await button AdClose\n await no button AdClose");
    EXPECT_FALSE(IsPaid()) << "before the reward";
    Play("wait 1.2");
    EXPECT_TRUE(IsPaid());
    EXPECT_FALSE(AdsManager::IsAnyFullScreenAdShowing());
    // All three attempts reached the network under this placement, the one that failed to display
    // included. The doubled braces are how fmt writes single ones.
    Play(fmt::format(R"(expect call mediation rewarded.show with {{"placement": "{}"}} times 3)",
                     GetParam().placement));
}

INSTANTIATE_TEST_SUITE_P(Every, RewardedPlacement, testing::ValuesIn(Offers()),
                         testing::PrintToStringParamName());

} // namespace
