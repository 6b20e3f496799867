#include "data/save/StaticVariables.h"
#include "engine/log/Log.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

#include <mutex>

using StoryBoot = GameTest;

// The save is decided long before the story file has loaded; that is no reason for a warning.
TEST_F(StoryBoot, AReturningPlayersLaunchAsksNothingOfTheStoryFilesTooEarly) {
    std::mutex lock;
    std::vector<std::string> warnings;
    const engine::LogListener listener([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Warning) {
            const std::scoped_lock hold(lock);
            warnings.emplace_back(text);
        }
    });
    Play("include setups/veteran.play");
    EXPECT_THAT(warnings, testing::Not(testing::Contains(testing::HasSubstr("Called before"))));
    // The chapters written for a first-time player are still taken as seen.
    for (const char* id : {"1-1", "intro_velmae_lite", "2-1", "6-5"}) {
        EXPECT_TRUE(StaticVariables::HasSeenStory(id)) << id;
    }
}
