/*
 * Follows story data from JSON to finished chapters: the logic loaders hold the chapters, the
 * locale provider holds the texts, and the builder joins the two. The loaders and the provider
 * keep static state, so a later load replaces what an earlier one left. Tests feed them with JSON
 * in hand, with locale files written by the fixture or with the packaged story, and read failures
 * from the log.
 */
#include "data/save/StaticVariables.h"
#include "data/tables/DataBuildPaths.h"
#include "engine/values/JsonMapping.h"
#include "foundation/localization/GameLocalization.h"
#include "story/data/StoryChapterBuilder.h"
#include "story/data/StoryLocaleData.h"
#include "story/data/StoryLocaleProvider.h"
#include "story/data/StoryLogicLoader.h"
#include "story/data/StoryPriorityOrder.h"
#include "story/data/SubStoryLogicLoader.h"
#include "support/GameTest.h"

namespace {

class StoryLoading : public GamePartTest {
protected:
    // Steps the engine until the task ends, so the caller can check its results on the next line.
    // A failed assertion leaves this helper but not the test that called it.
    void Run(engine::Task task) {
        const engine::TaskHandle handle = engine::StartDetached(std::move(task));
        ASSERT_TRUE(StepUntil([&] { return !handle.IsRunning(); }));
    }

    // Writes the main and the sub-story file together, so leaving out the sub-story lines gives
    // that language an empty file.
    void WriteTexts(std::string_view code, std::vector<StoryLocaleLineEntry> main,
                    std::vector<StoryLocaleLineEntry> sub = {}) {
        WriteAsset(DataBuildPaths::GetStoryLocaleAssetPath(code),
                   engine::ToJson(StoryLocaleData{std::move(main), {}}));
        WriteAsset(DataBuildPaths::GetSubStoryLocaleAssetPath(code),
                   engine::ToJson(StoryLocaleData{std::move(sub), {}}));
    }
};

} // namespace

TEST_F(StoryLoading, ABrokenFileIsReportedAndLeavesNoChapters) {
    const std::pair<const char*, const char*> cases[] = {
        {" ", "Empty JSON."},
        {"{", "Parse failed: "},
        {R"({"chapters":[{"lines":3}]})", "Parse failed: "},
        {"{}", "chapters null."},
        {"null", "chapters null."}};
    for (const auto& [json, error] : cases) {
        // A good load comes before each broken one, to prove that the failure clears the old
        // chapters. The two ids differ in case alone; the lookup ignores case and the first
        // chapter wins.
        StoryLogicLoader::ApplyFromJson(
            R"({"chapters":[{"id":"x","trigger":"first"},{"id":"X"}]})");
        EXPECT_EQ(StoryLogicLoader::GetById("X")->trigger, "first");
        StoryLogicLoader::ApplyFromJson(json);
        EXPECT_EQ(TakeErrors(error), 1) << json;
        EXPECT_FALSE(StoryLogicLoader::IsReady());
        EXPECT_TRUE(StoryLogicLoader::GetAll().empty());
    }
    SubStoryLogicLoader::ApplyFromJson("{}");
    SubStoryLogicLoader::ApplyFromJson("[oops");
    // The full message is taken out first, because the shorter text below matches it too and would
    // count two.
    EXPECT_EQ(TakeErrors("Invalid data: Missing Items."), 1);
    EXPECT_EQ(TakeErrors("Invalid data: "), 1);
}

TEST_F(StoryLoading, TextsFollowTheLanguageAndFallBackOnEnglish) {
    // Key "b" stands in both English files, and the sub-story's "Bye" replaces the main text.
    // German leaves the speaker of "a" and the text of "b" empty, and each of these falls back on
    // English by itself.
    WriteTexts("en", {{"a", "Teacher", "Hello"}, {"b", "", "Replaced"}}, {{"b", "Sam", "Bye"}});
    WriteTexts("de", {{"a", "", "Hallo"}, {"b", "", ""}});
    WriteTexts("ja", {});
    Run(StoryLocaleProvider::CoLoadFromPackage());

    GameLocalization::SetLanguage(GameLanguage::German, false);
    // Started without waiting, so the test can look in while the reload runs: the English text
    // must stay readable until the German one is complete.
    engine::StartDetached(StoryLocaleProvider::CoReloadActiveLocale());
    EXPECT_TRUE(StoryLocaleProvider::IsReloading());
    EXPECT_EQ(StoryLocaleProvider::GetLine("a"), "Hello");
    ASSERT_TRUE(StepUntil([] { return !StoryLocaleProvider::IsReloading(); }));
    EXPECT_EQ(StoryLocaleProvider::GetLine("a"), "Hallo");
    EXPECT_EQ(StoryLocaleProvider::GetSpeakerName("a"), "Teacher");
    EXPECT_EQ(StoryLocaleProvider::GetLine("b"), "Bye");
    // Unlike chapter ids, line keys are matched with their case.
    EXPECT_EQ(StoryLocaleProvider::GetLine("A"), "");

    // The Japanese files exist but hold no lines, so the whole language gives way to English and
    // the active code says so.
    GameLocalization::SetLanguage(GameLanguage::Japanese, false);
    Run(StoryLocaleProvider::CoReloadActiveLocale());
    EXPECT_EQ(StoryLocaleProvider::ActiveLanguageCode(), "en");
    EXPECT_EQ(StoryLocaleProvider::GetLine("a"), "Hello");
}

TEST_F(StoryLoading, TextsInHandServeLikeLoadedOnes) {
    GameLocalization::SetLanguage(GameLanguage::German, false);
    StoryLocaleProvider::ApplyLocale("EN", R"({"lines":[{"key":"a","text":"Hello"}]})", false);
    // German is chosen but just English has been applied, so finalizing settles on "en". Once
    // German texts arrive, finalizing again is what switches over.
    StoryLocaleProvider::FinalizeActiveLanguage();
    EXPECT_EQ(StoryLocaleProvider::ActiveLanguageCode(), "en");

    StoryLocaleProvider::ApplyLocale("de", R"({"lines":[{"key":"a","text":"Hallo"}]})", false);
    StoryLocaleProvider::FinalizeActiveLanguage();
    EXPECT_TRUE(StoryLocaleProvider::IsReady());
    EXPECT_EQ(StoryLocaleProvider::GetLine("a"), "Hallo");
}

TEST_F(StoryLoading, OnlySubStoriesUseFallbacksAndTheIdolsName) {
    ZORTool::StaticVariables::SetIdolName("Mia");
    // One source serves both halves of the test, with only isSubStory changed between them. It has
    // stray spaces in the id and the emotion, a second line without a speaker name, and a reward
    // that cannot be read.
    StoryChapterJson source{
        .id = " B1-1 ",
        .lines = {{.key = "a",
                   .characterId = 5,
                   .emotion = " shy ",
                   .speakerName = "Sam",
                   .fallbackText = "Hi {0}"},
                  {.key = "b", .characterId = 9}},
        .isSubStory = true,
        .choices = {{.rewards = {"5 coins", "plenty"}}},
    };
    const auto sub = StoryChapterBuilder::Build(source);
    EXPECT_EQ(sub->Id, "B1-1");
    EXPECT_EQ(sub->Lines[0].Speaker + ": " + sub->Lines[0].Text, "Sam: Hi Mia");
    EXPECT_EQ(sub->Lines[0].RightPortrait.Address(), "story/sam_shy");
    // With no name given, this line is spoken by the player's idol, whose name also fills {0} in
    // the line before.
    EXPECT_EQ(sub->Lines[1].Speaker, "Mia");
    EXPECT_EQ(sub->Lines[1].LeftPortrait.Address(), "story/me_stage_none");
    // "plenty" is no reward and is dropped, while "5 coins" stays.
    EXPECT_EQ(sub->Choices.at(0).Rewards.size(), 1);

    // As a main chapter, the same source gets no fallback text or speaker, and its choices are
    // ignored.
    source.isSubStory = false;
    const auto main = StoryChapterBuilder::Build(source);
    EXPECT_EQ(main->Lines[0].Speaker + main->Lines[0].Text, "");
    EXPECT_TRUE(main->Choices.empty());
}

TEST_F(StoryLoading, ThePackagedStoryHasEveryTextAndPortrait) {
    Run(StoryLogicLoader::CoLoadFromPackage());
    Run(SubStoryLogicLoader::CoLoadFromPackage());
    for (const GameLanguage language : engine::EnumValues<GameLanguage>) {
        GameLocalization::SetLanguage(language, false);
        Run(StoryLocaleProvider::CoReloadActiveLocale());
        // A language without texts of its own would have fallen back to "en", so equal codes show
        // that each language has its files.
        EXPECT_EQ(StoryLocaleProvider::ActiveLanguageCode(),
                  StoryLocaleProvider::ResolveLanguageCode());
    }
    GameLocalization::SetLanguage(GameLanguage::English, false);
    Run(StoryLocaleProvider::CoReloadActiveLocale());
    for (const std::string_view id : StoryPriorityOrder::Ids()) {
        // The chapters are built for what they log; the checks after the loop look for complaints
        // about any of them.
        StoryChapterBuilder::BuildById(id);
    }
    EXPECT_EQ(StoryChapterBuilder::BuildById("1-1")->Trigger.Kind, StoryTriggerKind::StartGame);
    EXPECT_FALSE(HasLogged("Missing portrait"));
    EXPECT_FALSE(HasLogged("Missing line key"));
    EXPECT_FALSE(HasLogged("Unknown trigger"));
}
