/*
 * Checks the readers of triggers, line events and rewards, and the fixed order of chapters. Most
 * tests run a table of texts through one static function and print the text on failure, so that a
 * broken row can be told from the rest.
 */
#include "story/data/StoryPriorityOrder.h"
#include "story/data/StoryRewardSpec.h"
#include "story/data/StoryTriggerParser.h"

#include <gtest/gtest.h>

#include <algorithm>

using engine::Decimal;

TEST(StoryGrammar, ReadsEveryFormOfTrigger) {
    using enum StoryTriggerKind;
    // Fields left out of a row are expected to be 0, so a parser that fills in too much fails as
    // well. Spaces around ">=" are accepted, but not within "startgame". The threshold 12345678901
    // does not fit an int and makes the trigger Unknown instead of wrapping round.
    const struct {
        const char* text;
        StoryTriggerKind kind;
        int threshold = 0;
        int room = 0;
        int item = 0;
    } cases[] = {
        {" \u00A0 ", None},
        {"startgame", StartGame},
        {"start game", Unknown},
        {"Followers\u00A0 >= 1000", Follower, 1000},
        {"FOLLOWERS>=12345678901", Unknown},
        {"item_3_house_2_level>=5", ItemLevel, 5, 2, 3},
        {"ITEM_1_HOUSE_2_LEVEL >= 4", Item1Level, 4, 2, 1},
        {"ITEM_1_HOUSE_2_LEVEL\t>=4", Item1Level, 4, 2, 0},
        {"ITEM_11_HOUSE_1_LEVEL>=2", Unknown},
        {"ITEM_HOUSE_3_LEVEL>=7", ItemHouseLevel, 7, 3},
        {"ITEM_1_LEVEL>=3", Item1Level, 3},
        {"ITEM_HOUSE_LEVEL>=2", ItemHouseLevel, 2},
        {"Unlock Room 4", UnlockRoom, 0, 4},
    };
    for (const auto& [text, kind, threshold, room, item] : cases) {
        const StoryTriggerSpec spec = StoryTriggerParser::Parse(text);
        EXPECT_EQ(std::tie(spec.Kind, spec.Threshold, spec.RoomIndex, spec.ItemNumber),
                  std::tie(kind, threshold, room, item))
            << text;
    }
    // Raw is trimmed and put in capitals, and the no-break space with the space after it shrinks
    // to one plain space.
    EXPECT_EQ(StoryTriggerParser::Parse(" Followers\u00A0 >= 1000").Raw, "FOLLOWERS >= 1000");
}

TEST(StoryGrammar, KnowsTheCurtainByAllItsNames) {
    for (const char* text : {"CurtainDrop", " change_context", "ChangeContext", "1"}) {
        EXPECT_EQ(StoryTriggerParser::ParseLineEvent(text), StoryLineEvent::CurtainDrop) << text;
    }
    EXPECT_EQ(StoryTriggerParser::ParseLineEvent("curtain"), StoryLineEvent::None);
}

TEST(StoryGrammar, PaysRewardsExactlyAndRoundsUp) {
    // 30 * 12.345 is 370.35 and pays 371, while 2.5 * 4.00 is exactly 10 and is not raised. A
    // negative passive income pays 0. The last row multiplies 2^96 - 1 by 1000 and expects every
    // digit, so the product may not pass through a floating-point type.
    const struct {
        const char* text;
        const char* passive;
        const char* coins;
    } cases[] = {
        {"500COINS", "12.345", "500"},
        {" 1 coin ", "0", "1"},
        {"30 * Passive", "12.345", "371"},
        {"2.5 * passive_base", "4.00", "10"},
        {"30*Passive", "-5", "0"},
        {"1000 * Passive", "79228162514264337593543950335", "79228162514264337593543950335000"},
    };
    for (const auto& [text, passive, coins] : cases) {
        EXPECT_EQ(StoryRewardSpec::TryParse(text)
                      .value()
                      .ResolveCoins(Decimal::Parse(passive))
                      .ToString(),
                  coins)
            << text;
    }
    for (const char* text :
         {"", "-5 coins", "1,000 coins", "coins 500", "30 Passive", "30 * Passive_Bonus"}) {
        EXPECT_FALSE(StoryRewardSpec::TryParse(text)) << text;
    }
}

TEST(StoryGrammar, OrdersEveryChapterOnce) {
    const auto ids = StoryPriorityOrder::Ids();
    ASSERT_EQ(ids.size(), 62);
    EXPECT_EQ(std::ranges::count_if(ids, StoryPriorityOrder::IsSubStory), 36);
    for (int index = 0; index < std::ssize(ids); ++index) {
        // Priorities start at 1 and ignore case. A repeated id would need two priorities at once,
        // so this loop also proves the ids unique.
        EXPECT_EQ(StoryPriorityOrder::GetPriority(engine::ToLower(ids[index])), index + 1);
    }
    EXPECT_EQ(StoryPriorityOrder::GetPriority("7-1"), StoryPriorityOrder::NotListed);
}
