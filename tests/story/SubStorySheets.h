#pragma once

#include "story/data/StoryPriorityOrder.h"

#include <fmt/core.h>

#include <string>

// Rows 2 to 8 of a sub-story sheet: a sound chapter B1-1.
inline constexpr char FirstSubStory[] = "B1-1,Sam,5,,Hello {0}!,Shy,FOLLOWERS>=100,\n"
                                        ",Me,1,Choice_1,Sing,,,\n"
                                        ",Me,1,Choice_2,Dance,,,\n"
                                        ",Me,1,Choice_3,Rest,,,\n"
                                        ",Sam,5,Choice_2,Twirl,,,200 coins\n"
                                        ",Sam,5,Choice_1,Encore,,,10 * Passive\n"
                                        ",,,Choice_3,Silence,,,1 coin\n";

// A whole English sheet: these rows, then every other sub-story, none of which ever comes due.
inline std::string SubStorySheet(std::string_view firstChapter = FirstSubStory) {
    std::string csv = "Chapter_ID,Character_name,Character_ID,Choice,Text_Conversation,Emotion,"
                      "Trigger Chat,Reward\n";
    csv += firstChapter;
    for (const std::string_view id : StoryPriorityOrder::Ids()) {
        if (StoryPriorityOrder::IsSubStory(id) && id != "B1-1") {
            csv += fmt::format(
                "{},,,Choice_1,a,,FOLLOWERS>=2000000000,\n,,,Choice_2,b\n,,,Choice_3,c\n"
                ",,,Choice_1,a,,,1 coin\n,,,Choice_2,b,,,1 coin\n,,,Choice_3,c,,,1 coin\n",
                id);
        }
    }
    return csv;
}
