/*
 * Launches the program into a scene that holds only the debug tools, and checks which debugging
 * switches are on after the login, with cheats left alone and with cheats forced. The second test
 * then builds the cheat panel by hand and taps its buttons, reading the effect from the save and
 * the services.
 */
#include "app/Game.h"
#include "core/closet/ClosetService.h"
#include "data/save/StaticVariables.h"
#include "desktop/Install.h"
#include "engine/ui/DebugConsole.h"
#include "engine/ui/TextInput.h"
#include "foundation/tools/FPSDisplay.h"
#include "foundation/tools/ZORDebug.h"
#include "sdk/client/TVKCore.h"
#include "support/GameTest.h"
#include "support/Gestures.h"
#include "ui/screens/cheats/CheatManager.h"
#include "ui/screens/cheats/CheatZone.h"

using engine::Object;

namespace {

// The game's own start-up, with only the debug tools in its first scene.
class CheatsTest : public GamePartTest {
protected:
    CheatsTest() { desktop::Install(); }
    ~CheatsTest() override { desktop::Shutdown(); }

    // The scene is registered before the launch that names it as the first one. The assertion at
    // the end leaves only this helper, so a failed login is recorded and the test's own checks
    // still run.
    void LaunchAndLogIn(bool alwaysShowCheat) {
        engine::Scenes::Register("Debug", [alwaysShowCheat](Object& root) {
            AddDebugTools(root);
            root.GetInChildren<CheatManager>()->alwaysShowCheat = alwaysShowCheat;
        });
        engine::Program program = GameProgram();
        program.firstScene = "Debug";
        App().Launch(program);
        ASSERT_TRUE(StepUntil([] { return tvk::TVKCore::Instance().IsLoggedIn(); }));
    }
};

TEST_F(CheatsTest, ProductionTurnsDebuggingOffAndLogsInWithoutRemoteTuning) {
    // Switched on beforehand, so that finding it off later shows that the start-up turned it off.
    ZORDebug::Show();
    LaunchAndLogIn(false);
    EXPECT_FALSE(CheatManager::isCheat);
    EXPECT_FALSE(ZORDebug::IsShow());
    EXPECT_FALSE(engine::DebugConsole::IsGestureEnabled());
}

TEST_F(CheatsTest, ForcedCheatsTurnEverythingOnAndThePanelActs) {
    LaunchAndLogIn(true);
    EXPECT_TRUE(CheatManager::isCheat);
    EXPECT_TRUE(engine::DebugConsole::IsGestureEnabled());
    EXPECT_TRUE(HasLogged("AbTestGroup: A"));

    Object& panel = NewObject().Add<engine::Canvas>().Owner().AddChild("Panel", BuildCheatPanel);
    panel.GetTransform().SetSize({800, 380});
    StepFrames(2);
    const engine::BigInteger before = StaticVariables::Coin();
    // The first amount is beyond 64 bits. The total must rise by exactly that much, so "1.5" and
    // the empty text have to add nothing.
    for (const char* typed : {"100000000000000000000", "1.5", ""}) {
        panel.Get<CheatZone>()->_inputField->SetValue(typed);
        gestures::Tap(*panel.Find("Cheats/CheatAddMoney"));
    }
    EXPECT_EQ((StaticVariables::Coin() - before).ToString(), "100000000000000000000");
    gestures::Tap(*panel.Find("Cheats/CheatRemoveAds"));
    EXPECT_TRUE(StaticVariables::IsRemoveAds() && StaticVariables::IsCheatSkipRewardedAds());
    gestures::Tap(*panel.Find("Cheats/CheatFullOutfit"));
    EXPECT_TRUE(ClosetService::IsUnlocked(TypeCloset::Closet_29));
    gestures::Tap(*panel.Find("Cheats/CheatToggleFPS"));
    EXPECT_TRUE(FPSDisplay::Instance()->IsShowing());
}

} // namespace
