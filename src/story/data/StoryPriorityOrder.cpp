/*
 * Holds the play order as one constant list and reads an id's priority from its position there.
 * The choice of loader does not consult the list, so a chapter can be fetched even if its id is
 * not listed.
 */
#include "story/data/StoryPriorityOrder.h"

#include "engine/values/Text.h"
#include "story/data/StoryLogicLoader.h"
#include "story/data/SubStoryLogicLoader.h"

#include <algorithm>
#include <array>

namespace {

// A line to a house.
// clang-format off
constexpr auto OrderedIds = std::to_array<std::string_view>({
    "1-1", "B1-1", "B1-2", "1-2", "B1-3", "B1-4", "B1-5", "1-3", "B1-6",
    "2-1", "B2-1", "2-2", "B2-2", "B2-3", "2-3", "B2-4", "B2-5", "2-4", "B2-6", "2-5",
    "3-1", "B3-1", "3-2", "B3-2", "B3-3", "3-3", "B3-4", "3-4", "B3-5", "3-5", "B3-6",
    "4-1", "B4-1", "B4-2", "4-2", "B4-3", "4-3", "B4-4", "B4-5", "4-4", "B4-6",
    "5-1", "B5-1", "B5-2", "5-2", "B5-3", "5-3", "B5-4", "B5-5", "5-4", "B5-6",
    "6-1", "B6-1", "6-2", "B6-2", "B6-3", "6-3", "B6-4", "6-4", "B6-5", "B6-6", "6-5",
});
// clang-format on

} // namespace

std::span<const std::string_view> StoryPriorityOrder::Ids() {
    return OrderedIds;
}

int StoryPriorityOrder::GetPriority(std::string_view id) {
    // The listed ids are in upper case, so raising the argument is enough: "b1-2" finds "B1-2".
    const auto found = std::ranges::find(OrderedIds, engine::ToUpper(id));
    // "1-1" gives 1 and "1-2", fourth in the list, gives 4. NotListed sorts after every listed id.
    return found == OrderedIds.end() ? NotListed : static_cast<int>(found - OrderedIds.begin()) + 1;
}

bool StoryPriorityOrder::IsSubStory(std::string_view id) {
    return id.starts_with('B') || id.starts_with('b');
}

const StoryChapterJson* StoryPriorityOrder::GetChapter(std::string_view id) {
    return IsSubStory(id) ? SubStoryLogicLoader::GetById(id) : StoryLogicLoader::GetById(id);
}
