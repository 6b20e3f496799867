/*
 * Keeps in one place where the packaged data files lie, as a bare file name and as a full asset
 * path. Files with a fixed name are constants, while those that exist per language are put
 * together by functions from a code. Chat comments, stories, side stories and quests have folders
 * of their own below the data folder.
 */
#pragma once

#include "data/tables/ChatCommentLanguage.h"

#include <string>
#include <string_view>

// The names and addresses of the packaged data files.
class DataBuildPaths final {
public:
    static constexpr char DataFolderName[] = "Data";
    // The paths below repeat this folder in full and are not built from it, so a move of the
    // folder has to be made in each of them.
    static constexpr char DataFolderAssetPath[] = "Assets/_Ko19/Data";

    static constexpr char ClothesFileName[] = "Clothes.json";
    // Name and path are separate literals, so a renamed file needs both changed.
    static constexpr char ClothesAssetPath[] = "Assets/_Ko19/Data/Clothes.json";
    static constexpr char Room1FileName[] = "Room1.json";
    static constexpr char Room1AssetPath[] = "Assets/_Ko19/Data/Room1.json";
    static constexpr char Room2FileName[] = "Room2.json";
    static constexpr char Room2AssetPath[] = "Assets/_Ko19/Data/Room2.json";
    static constexpr char Room3FileName[] = "Room3.json";
    static constexpr char Room3AssetPath[] = "Assets/_Ko19/Data/Room3.json";
    static constexpr char Room4FileName[] = "Room4.json";
    static constexpr char Room4AssetPath[] = "Assets/_Ko19/Data/Room4.json";
    static constexpr char Room5FileName[] = "Room5.json";
    static constexpr char Room5AssetPath[] = "Assets/_Ko19/Data/Room5.json";
    static constexpr char Room6FileName[] = "Room6.json";
    static constexpr char Room6AssetPath[] = "Assets/_Ko19/Data/Room6.json";
    static constexpr char RankFollowerFileName[] = "RankFollower.json";
    static constexpr char RankFollowerAssetPath[] = "Assets/_Ko19/Data/RankFollower.json";
    static constexpr char ChatNamesFileName[] = "ChatNames.json";
    static constexpr char ChatNamesAssetPath[] = "Assets/_Ko19/Data/ChatNames.json";
    static constexpr char SkillsFileName[] = "Skills.json";
    static constexpr char SkillsAssetPath[] = "Assets/_Ko19/Data/Skills.json";

    static constexpr char ChatCommentsFolderName[] = "ChatComments";
    static constexpr char ChatCommentsFolderAssetPath[] = "Assets/_Ko19/Data/ChatComments";
    // Takes the enumeration, so the code in the name is one that ToFileCode knows.
    static std::string GetChatCommentsFileName(ChatCommentLanguage language);
    static std::string GetChatCommentsAssetPath(ChatCommentLanguage language);

    static constexpr char StoryFolderName[] = "Story";
    static constexpr char StoryFolderAssetPath[] = "Assets/_Ko19/Data/Story";
    // One file for all languages; the texts are in the locale files named below.
    static constexpr char StoryLogicFileName[] = "StoryLogic.json";
    static constexpr char StoryLogicAssetPath[] = "Assets/_Ko19/Data/Story/StoryLogic.json";
    // Takes the code as text, so the caller answers for its spelling and case.
    static std::string GetStoryLocaleFileName(std::string_view code);
    static std::string GetStoryLocaleAssetPath(std::string_view code);

    static constexpr char SubStoryFolderName[] = "SubStory";
    static constexpr char SubStoryFolderAssetPath[] = "Assets/_Ko19/Data/SubStory";
    static constexpr char SubStoryFileName[] = "SubStory.json";
    static constexpr char SubStoryAssetPath[] = "Assets/_Ko19/Data/SubStory/SubStory.json";
    // Differs from the story's form by its prefix: "en" gives "SubStoryLocale_en.json".
    static std::string GetSubStoryLocaleFileName(std::string_view code);
    static std::string GetSubStoryLocaleAssetPath(std::string_view code);

    static constexpr char QuestFolderName[] = "Quest";
    static constexpr char QuestFolderAssetPath[] = "Assets/_Ko19/Data/Quest";
    static constexpr char QuestNormalFileName[] = "QuestNormal.json";
    static constexpr char QuestNormalAssetPath[] = "Assets/_Ko19/Data/Quest/QuestNormal.json";
};
