/*
 * Builds the names of the data files that exist once per language, and puts the folder in front
 * for the asset path.
 */
#include "data/tables/DataBuildPaths.h"

#include <fmt/format.h>

std::string DataBuildPaths::GetChatCommentsFileName(ChatCommentLanguage language) {
    // French, whose code is "fr", gives "ChatComments_fr.json".
    return fmt::format("ChatComments_{}.json", ChatCommentLanguageUtility::ToFileCode(language));
}

std::string DataBuildPaths::GetChatCommentsAssetPath(ChatCommentLanguage language) {
    return fmt::format("{}/{}", ChatCommentsFolderAssetPath, GetChatCommentsFileName(language));
}

std::string DataBuildPaths::GetStoryLocaleFileName(std::string_view code) {
    // The code goes in as it comes, with no check against a list: "fr" gives
    // "StoryLocale_fr.json".
    return fmt::format("StoryLocale_{}.json", code);
}

std::string DataBuildPaths::GetStoryLocaleAssetPath(std::string_view code) {
    return fmt::format("{}/{}", StoryFolderAssetPath, GetStoryLocaleFileName(code));
}

std::string DataBuildPaths::GetSubStoryLocaleFileName(std::string_view code) {
    return fmt::format("SubStoryLocale_{}.json", code);
}

std::string DataBuildPaths::GetSubStoryLocaleAssetPath(std::string_view code) {
    return fmt::format("{}/{}", SubStoryFolderAssetPath, GetSubStoryLocaleFileName(code));
}
