/*
 * Checks how settings are looked up and how a scripted operation answers. Values set in code take
 * precedence over settings.json and survive its reloading, even when the file is broken.
 */
#include "desktop/Settings.h"

#include "desktop/Outcome.h"
#include "engine/system/Files.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace desktop;

namespace {

using SettingsTest = EngineTest;

TEST_F(SettingsTest, OverridesWinOverTheFileInEitherSpelling) {
    engine::Files::Write(DataFolder() / "settings.json",
                         R"({"ads.country": "RU", "ads": {"price": 2, "test": "yes"}})");
    Settings::Set("ads.price", "3");
    Settings::Load();
    EXPECT_EQ(Settings::Text("ads.country"), "RU");
    EXPECT_EQ(Settings::Number("ads.price", 0), 3);
    // The text is not a boolean, so the default is returned and the key is reported.
    EXPECT_TRUE(Settings::Flag("ads.test", true));
    EXPECT_EQ(TakeErrors("ads.test"), 1);

    engine::Files::Write(DataFolder() / "settings.json", "{broken");
    Settings::Load();
    EXPECT_EQ(TakeErrors("settings.json"), 1);
    EXPECT_EQ(Settings::Number("ads.price", 0), 3);
}

TEST_F(SettingsTest, AnOperationPlaysItsScriptOnRealTimeAndThenSucceeds) {
    engine::Time::SetScale(0);
    // Each call takes the next entry: a delay of five seconds, no answer, a failure, and an
    // unknown word that is reported but succeeds. The fifth call finds the script finished and
    // succeeds.
    Settings::Set("ads.load", R"([5, "stall", {"result": "fail", "error": "No fill"}, "oops"])");
    std::vector<std::string> answers;
    for (const std::string call : {"late", "stalled", "failed", "misspelt", "usual"}) {
        // The name is captured by copy because the loop variable is gone when the answer comes.
        AnswerLater("ads.load",
                    [&, call](const Outcome& outcome) { answers.push_back(call + outcome.error); });
    }
    EXPECT_EQ(TakeErrors("oops"), 1);
    EXPECT_TRUE(answers.empty());
    StepSeconds(60);
    EXPECT_THAT(answers, testing::ElementsAre("failedNo fill", "misspelt", "usual", "late"));
}

} // namespace
