/*
 * Holds constants only, each a path without a host. DataBuildUtility::TryGetCsvUrl takes the
 * document id from the path and the tab number from its gid, then puts the address found for
 * HostRole in front to form a CSV export request. A changed path must therefore keep both parts in
 * this shape.
 */
#pragma once

// The share links of the sheets in which the game's data is written. They name a document and a
// tab; which service holds them is a setting of the installation, under the role HostRole.
class DataBuildSheetLinks final {
public:
    static constexpr char HostRole[] = "sheets";

    // Game tables.
    static constexpr char ClothesData[] = "/spreadsheets/d/clothes/edit#gid=0";
    // The six room tables are tabs of one document, and here the gid equals the number in the
    // name: Room3Data is tab 3.
    static constexpr char Room1Data[] = "/spreadsheets/d/rooms/edit#gid=1";
    static constexpr char Room2Data[] = "/spreadsheets/d/rooms/edit#gid=2";
    static constexpr char Room3Data[] = "/spreadsheets/d/rooms/edit#gid=3";
    static constexpr char Room4Data[] = "/spreadsheets/d/rooms/edit#gid=4";
    static constexpr char Room5Data[] = "/spreadsheets/d/rooms/edit#gid=5";
    static constexpr char Room6Data[] = "/spreadsheets/d/rooms/edit#gid=6";
    static constexpr char RankFollowerData[] = "/spreadsheets/d/ranks/edit#gid=0";
    static constexpr char SkillData[] = "/spreadsheets/d/skills/edit#gid=0";
    static constexpr char ChatNamesData[] = "/spreadsheets/d/chat/edit#gid=0";
    static constexpr char ChatCommentsData[] = "/spreadsheets/d/chat/edit#gid=1";
    // Shares the chat document with the names and the comments, as its third tab.
    static constexpr char ChatCommentsVi[] = "/spreadsheets/d/chat/edit#gid=2";

    // The main story.
    static constexpr char StoryDataRoot[] = "/spreadsheets/d/story/edit#gid=0";
    static constexpr char StoryCharacter[] = "/spreadsheets/d/story/edit#gid=1";
    // The languages stand in another order here than in the side stories: German is tab 3 here but
    // tab 7 there, and Vietnamese is tab 5 in both. Tab numbers copied from one group to the other
    // would mostly fetch the wrong language.
    static constexpr char StoryEn[] = "/spreadsheets/d/story/edit#gid=2";
    static constexpr char StoryDe[] = "/spreadsheets/d/story/edit#gid=3";
    static constexpr char StoryRu[] = "/spreadsheets/d/story/edit#gid=4";
    static constexpr char StoryVi[] = "/spreadsheets/d/story/edit#gid=5";
    static constexpr char StoryFr[] = "/spreadsheets/d/story/edit#gid=6";
    static constexpr char StoryJp[] = "/spreadsheets/d/story/edit#gid=7";
    static constexpr char StoryCn[] = "/spreadsheets/d/story/edit#gid=8";
    static constexpr char StoryKo[] = "/spreadsheets/d/story/edit#gid=9";
    // Second names for the same tabs. They are pointers, not arrays, so sizeof gives the size of a
    // pointer rather than the length of the text.
    static constexpr const char* StoryEng = StoryEn;
    static constexpr const char* StoryGer = StoryDe;

    // Side stories.
    static constexpr char SubStory[] = "/spreadsheets/d/sub-story/edit#gid=0";
    static constexpr char SubStoryEn[] = "/spreadsheets/d/sub-story/edit#gid=1";
    static constexpr char SubStoryCn[] = "/spreadsheets/d/sub-story/edit#gid=2";
    static constexpr char SubStoryJp[] = "/spreadsheets/d/sub-story/edit#gid=3";
    static constexpr char SubStoryFr[] = "/spreadsheets/d/sub-story/edit#gid=4";
    static constexpr char SubStoryVi[] = "/spreadsheets/d/sub-story/edit#gid=5";
    static constexpr char SubStoryRu[] = "/spreadsheets/d/sub-story/edit#gid=6";
    static constexpr char SubStoryDe[] = "/spreadsheets/d/sub-story/edit#gid=7";
    static constexpr char SubStoryKo[] = "/spreadsheets/d/sub-story/edit#gid=8";

    // Quests.
    static constexpr char QuestDataRoot[] = "/spreadsheets/d/quests/edit#gid=0";
    static constexpr char QuestNormal[] = "/spreadsheets/d/quests/edit#gid=1";
};
