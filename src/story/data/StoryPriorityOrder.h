#pragma once

#include <limits>
#include <span>
#include <string_view>

struct StoryChapterJson;

// The one order in which all chapters play, main chapters ("2-3") and sub-stories ("B2-3") mixed.
// Ids compare without regard to case.
class StoryPriorityOrder final {
public:
    static constexpr int NotListed = std::numeric_limits<int>::max();

    static std::span<const std::string_view> Ids();
    // The place in the order, from 1; else NotListed.
    static int GetPriority(std::string_view id);
    // Goes by the first letter alone.
    static bool IsSubStory(std::string_view id);
    // From the loader of the id's family, or null.
    static const StoryChapterJson* GetChapter(std::string_view id);
};
