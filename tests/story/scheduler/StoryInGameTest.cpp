/*
 * Runs the whole game on a story of two short chapters and checks how a chapter on stage gets on
 * with popups, boosters, gift effects, the language, the remote switch and a move to a new room.
 * SetUp writes the story files and the save, and Launch then starts the program, so a test that
 * wants other files must write them between the two. Most tests bring on chapter 1-2 by setting
 * ten followers. Reads and Closes step the game until the stage has got there.
 */
#include "app/Game.h"
#include "core/game/GameController.h"
#include "core/gifts/GiftManager.h"
#include "data/DataManager.h"
#include "data/remote/RemoteConfig.h"
#include "data/save/StaticVariables.h"
#include "data/tables/DataBuildPaths.h"
#include "desktop/Install.h"
#include "desktop/Settings.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/values/JsonMapping.h"
#include "foundation/localization/GameLocalization.h"
#include "foundation/tools/Helpers.h"
#include "foundation/ui/UIManager.h"
#include "story/data/StorySheetParser.h"
#include "story/scheduler/StoryLitePopup.h"
#include "story/scheduler/StoryManager.h"
#include "support/GameTest.h"
#include "ui/main/GamePlayUI.h"
#include "ui/main/boosters/FrameCountDownTime.h"
#include "ui/screens/shops/BuyNewHousePopup.h"

namespace {

// A row with an id begins a chapter, and rows without one add lines to it. Chapter 1-2 comes at
// ten followers, and 2-1 with the second room, which its second line brings into view.
constexpr char English[] = "header\n"
                           "1-2,Me,1,Ten fans!,,FOLLOWERS>=10\n"
                           "2-1,Me,1,Packed.,,UNLOCK_ROOM_2\n"
                           ",Me,1,Here we are.,,,CHANGE_CONTEXT\n"
                           ",Me,1,Home.\n";
constexpr char German[] = "header\n1-2,,,Zehn Fans!\n";

// The whole game with two short chapters, for a player who is past the intro.
class StoryInGame : public GamePartTest {
protected:
    void SetUp() override {
        const auto story = StorySheetParser::BuildFromLocaleCsv(English, German, "");
        WriteAsset(DataBuildPaths::StoryLogicAssetPath, engine::ToJson(story.Logic));
        for (const auto& [code, locale] : story.Locales) {
            WriteAsset(DataBuildPaths::GetStoryLocaleAssetPath(code), engine::ToJson(locale));
        }
        ZORTool::UserData& save = StaticVariables::UserData();
        save.onboardingGateResolved = true;
        save.allowOnboardingChain = true;
        save.hasChosenIdolName = true;
        // With 1-1 seen, 1-2 is the next chapter in line.
        save.seenStoryIds = {"1-1"};
        save.branchStoryInitialized = true;
        // No priority can be higher than this baseline, which keeps the branch stories out of the
        // way.
        save.branchStoryBaselinePriority = std::numeric_limits<int>::max();
        // No calendar and no rank-up comes between.
        save.dailyRewardClaimedDays = 7;
        save.indexCurrentRankFollower = 25;
        StaticVariables::SaveData(true);
    }

    void Launch() {
        desktop::Install();
        // Both switches are set before the program starts, so that it does not begin with either
        // of them on.
        desktop::Settings::Set("remote.OnOffTut", "false");
        desktop::Settings::Set("remote.OnOffAOA", "false");
        App().Launch(GameProgram());
        // Loading the whole game takes far longer than the other waits, hence the limit of 60
        // seconds.
        ASSERT_TRUE(
            StepUntil([] { return GamePlayUI::Find() && GamePlayUI::Find()->IsReady(); }, 60));
    }

    // Null while no such popup exists, so a test may use it directly only after Reads has
    // succeeded.
    static StoryLitePopup* Stage() {
        return UIManager::FindPopup<StoryLitePopup>(PopupId::StoryLitePopup);
    }

    // Until that line has been typed out and can be turned.
    [[nodiscard]] bool Reads(std::string_view line) {
        // The stage is looked up anew in each frame, because the popup may not exist yet when the
        // wait begins.
        return StepUntil([&] {
            return Stage() && Stage()->IsPresented() && Stage()->buttonNext->CanBePressed() &&
                   Stage()->bodyText->GetText() == line &&
                   Stage()->bodyText->MaxVisibleCharacters() == engine::Text::AllCharacters;
        });
    }

    [[nodiscard]] bool Closes() {
        return StepUntil([] { return !StoryManager::IsStoryPresenting(); });
    }
};

} // namespace

TEST_F(StoryInGame, WaitsForPopupsFreezesBoostersAndFollowsTheLanguage) {
    Launch();
    GameController& game = *GameController::Instance();
    game.SetAdsBoostActive(true);
    // The popup must be open before the followers arrive, or the chapter would start at once.
    UIManager::Instance()->ShowPopup(PopupId::SettingPopup);
    StaticVariables::SetFollower(10);
    StepSeconds(2);
    EXPECT_FALSE(StoryManager::IsStoryPresenting());

    UIManager::Instance()->HidePopup(PopupId::SettingPopup);
    ASSERT_TRUE(Reads("Ten fans!"));
    const float boosterSeconds = game.GetAdsBoostRemainingTime();
    // Two switches without a frame between them: the line must end up in the language set last.
    GameLocalization::SetLanguage(GameLanguage::French, false);
    GameLocalization::SetLanguage(GameLanguage::German, false);
    ASSERT_TRUE(Reads("Zehn Fans!"));
    // Exactly equal, although typing out the German line took many frames: the booster stands
    // still.
    EXPECT_EQ(game.GetAdsBoostRemainingTime(), boosterSeconds);

    Stage()->buttonNext->Click();
    ASSERT_TRUE(Closes());
    StepSeconds(1);
    EXPECT_TRUE(StoryManager::HasSeenChapter("1-2"));
    // The booster runs again once the story has closed. The tolerance covers the frames around the
    // closing.
    EXPECT_NEAR(game.GetAdsBoostRemainingTime(), boosterSeconds - 1, 0.2);
}

TEST_F(StoryInGame, TheBoostersCountdownStandsStillWithTheBooster) {
    Launch();
    GameController& game = *GameController::Instance();
    GamePlayUI& screen = *GamePlayUI::Find();
    game.SetAdsBoostActive(true);
    // The label is started by a call of its own, so nothing but this test shows that it keeps to
    // the booster's time.
    screen.AddTimeCountDownX2Heart(RemoteConfig::Values().X2CoinRewardTime);
    const auto expectLabelOnTime = [&] {
        EXPECT_EQ(screen.countDownX2Heart->textTime->GetText(),
                  Helpers::FormatTime(game.GetAdsBoostRemainingTime()));
    };

    StaticVariables::SetFollower(10);
    ASSERT_TRUE(Reads("Ten fans!"));
    // Long enough for a label that ran on by itself to be clearly wrong.
    StepSeconds(20);
    expectLabelOnTime();
    Stage()->buttonNext->Click();
    ASSERT_TRUE(Closes());
    // Two seconds, frame by frame, take the label over a change of second, where a lag of even one
    // frame would show.
    for (int frame = 0; frame < 60; ++frame) {
        StepSeconds(1.0 / 30);
        expectLabelOnTime();
    }
}

// A story holds a gift's effect, and so the effect pays nothing while the story is on.
TEST_F(StoryInGame, AGiftsEffectPaysNothingWhileAStoryHoldsIt) {
    Launch();
    GiftManager& gifts = *GiftManager::Instance();
    // Taken before the gift, as the measure for the income with and without the effect.
    const engine::Decimal passive = DataManager::GetPassGps();
    gifts.ClaimGift(GiftType::X10Income);
    EXPECT_EQ(DataManager::GetPassGps(), passive * 10);

    StaticVariables::SetFollower(10);
    ASSERT_TRUE(Reads("Ten fans!"));
    const float remaining = gifts.GetEffectRemainingSeconds(GiftType::X10Income);
    StepSeconds(20);
    EXPECT_EQ(gifts.GetEffectRemainingSeconds(GiftType::X10Income), remaining);
    // The effect still has time left, but while it is held the income is the plain one. It is back
    // as soon as the story closes, without a new claim.
    EXPECT_EQ(DataManager::GetPassGps(), passive);

    Stage()->buttonNext->Click();
    ASSERT_TRUE(Closes());
    EXPECT_EQ(DataManager::GetPassGps(), passive * 10);
}

TEST_F(StoryInGame, SwitchingItOffLeavesTheChapterForLater) {
    Launch();
    // A reference into the live configuration, so that each assignment below acts on the running
    // game.
    bool& isOn = RemoteConfig::Instance()->OnOffStory;
    StaticVariables::SetFollower(10);
    // The chapter is taken up within the follower change itself, before a single frame has passed.
    // Switching off now catches it before its popup is there.
    ASSERT_TRUE(StoryManager::IsStoryPresenting());
    isOn = false;
    StepSeconds(2);
    EXPECT_EQ(Stage(), nullptr);

    isOn = true;
    ASSERT_TRUE(Reads("Ten fans!"));
    isOn = false;
    ASSERT_TRUE(Closes());
    // A chapter broken off on stage must not count as seen, or the player would never get the rest
    // of it.
    EXPECT_FALSE(StoryManager::HasSeenChapter("1-2"));

    isOn = true;
    EXPECT_TRUE(Reads("Ten fans!"));
}

TEST_F(StoryInGame, ANewRoomAppearsBehindTheDroppedCurtain) {
    Launch();
    GameController& game = *GameController::Instance();
    // Chapter 1-2 stands before 2-1 and would hold it back if it were unseen.
    StoryManager::MarkChapterSeen("1-2", false);
    const std::string oldRoom = game.TryGetCurrentRoomSprite().Address();
    StaticVariables::SetCoin(DataManager::GetTotalPriceToMaxCurrentRoom());
    auto* offer = UIManager::Instance()->GetPopup<BuyNewHousePopup>(PopupId::BuyNewHousePopup);
    offer->Show();
    // Gives the offer time to open before its button is pressed.
    StepSeconds(0.5);
    offer->btnBuy->Click();
    ASSERT_TRUE(Reads("Packed."));
    // The house is bought, but the old room has to stay in view during the first line. Only the
    // second line makes the change.
    EXPECT_EQ(game.TryGetCurrentRoomSprite().Address(), oldRoom);

    Stage()->buttonNext->Click();
    ASSERT_TRUE(Reads("Here we are."));
    EXPECT_TRUE(StepUntil([&] { return game.TryGetCurrentRoomSprite().Address() != oldRoom; }, 5));
}

TEST_F(StoryInGame, ALaunchWithoutItsTextsUsesUpNoChapter) {
    // An empty object is valid JSON without a single text. It replaces the good file from SetUp,
    // and the sub stories get the same.
    WriteAsset(DataBuildPaths::GetStoryLocaleAssetPath("en"), "{}");
    WriteAsset(DataBuildPaths::GetSubStoryLocaleAssetPath("en"), "{}");
    Launch();
    EXPECT_TRUE(HasLogged("the story files are not ready"));
    // The chapter stays unseen, so a later launch can still show it.
    EXPECT_FALSE(StoryManager::HasSeenChapter("1-2"));
}
