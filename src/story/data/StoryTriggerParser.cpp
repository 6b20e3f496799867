/*
 * Turns a trigger cell into a StoryTriggerSpec and an event cell into a StoryLineEvent. Both are
 * normalised first, so that case and extra spaces do not matter to the forms compared here. Parse
 * settles blank text and the start of the game itself, then hands the rest to MatchForms, which
 * tries one pattern after another and takes the first that fits. Text that fits nothing still
 * gives a result: Unknown for a trigger, None for an event.
 */
#include "story/data/StoryTriggerParser.h"

#include "engine/log/Log.h"
#include "engine/values/NumberText.h"
#include "engine/values/Regex.h"

#include <optional>
#include <vector>

using engine::Case;
using engine::Regex;

namespace {

constexpr int LastItemNumber = 10;
constexpr std::string_view NoBreakSpace = "\u00A0";

using Numbers = std::vector<int>;

// The numbers in a text of that form; none when it has another, or one of them is too large.
std::optional<Numbers> ReadNumbers(const Regex& form, std::string_view text) {
    const auto match = form.Match(text);
    if (!match) {
        return std::nullopt;
    }
    Numbers numbers;
    // Group 0 is the whole match, so the captured numbers start at group 1. They land in the list
    // from 0: the pattern's first group is at(0).
    for (std::size_t group = 1; group < match->groups.size(); ++group) {
        const std::optional<int> number = engine::TryParseInt((*match)[group]);
        if (!number) {
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    return numbers;
}

StoryTriggerSpec MatchForms(std::string_view text) {
    using enum StoryTriggerKind;
    static const Regex FollowerRegex(R"(^FOLLOWERS?_?>=(\d+)$)", Case::Ignore);
    static const Regex ItemHouseNumberLevelRegex(R"(^ITEM_?(\d+)_?HOUSE_?(\d+)_?LEVEL_?>=(\d+)$)",
                                                 Case::Ignore);
    static const Regex Item1HouseLevelRegex(R"(^ITEM_?1_?HOUSE_?(\d+)_?LEVEL_?\s*>=\s*(\d+)$)",
                                            Case::Ignore);
    static const Regex ItemHouseLevelRegex(R"(^ITEM_?HOUSE_?(\d+)_?LEVEL_?\s*>=\s*(\d+)$)",
                                           Case::Ignore);
    static const Regex Item1LevelLegacyRegex(R"(^ITEM_?1_?LEVEL_?\s*>=\s*(\d+)$)", Case::Ignore);
    static const Regex ItemHouseLevelLegacyRegex(R"(^ITEM_?HOUSE_?LEVEL_?\s*>=\s*(\d+)$)",
                                                 Case::Ignore);
    static const Regex UnlockRoomRegex(R"(^UNLOCK_?ROOM_?(\d+)$)", Case::Ignore);

    if (const auto numbers = ReadNumbers(FollowerRegex, text)) {
        return {.Kind = Follower, .Threshold = numbers->at(0)};
    }
    if (const auto numbers = ReadNumbers(ItemHouseNumberLevelRegex, text)) {
        // ITEM_3_HOUSE_2_LEVEL_>=5 reads as 3, 2, 5 and gives ItemLevel with item 3, room 2 and
        // threshold 5. Item 1 has a kind of its own. Item 0 or 11 is not taken here, fits no later
        // pattern and ends as Unknown.
        if (const int item = numbers->at(0); item >= 1 && item <= LastItemNumber) {
            return {.Kind = item == 1 ? Item1Level : ItemLevel,
                    .Threshold = numbers->at(2),
                    .RoomIndex = numbers->at(1),
                    .ItemNumber = item};
        }
    }
    if (const auto numbers = ReadNumbers(Item1HouseLevelRegex, text)) {
        return {.Kind = Item1Level, .Threshold = numbers->at(1), .RoomIndex = numbers->at(0)};
    }
    if (const auto numbers = ReadNumbers(ItemHouseLevelRegex, text)) {
        return {.Kind = ItemHouseLevel, .Threshold = numbers->at(1), .RoomIndex = numbers->at(0)};
    }
    // This form and the next name no room, so RoomIndex keeps its 0.
    if (const auto numbers = ReadNumbers(Item1LevelLegacyRegex, text)) {
        return {.Kind = Item1Level, .Threshold = numbers->at(0)};
    }
    if (const auto numbers = ReadNumbers(ItemHouseLevelLegacyRegex, text)) {
        return {.Kind = ItemHouseLevel, .Threshold = numbers->at(0)};
    }
    if (const auto numbers = ReadNumbers(UnlockRoomRegex, text)) {
        return {.Kind = UnlockRoom, .RoomIndex = numbers->at(0)};
    }
    return {.Kind = Unknown};
}

} // namespace

std::string StoryTriggerParser::Normalize(std::string_view raw) {
    const std::string text = engine::Replace(engine::ToUpper(engine::Trim(raw)), NoBreakSpace, " ");
    // Splitting after the no-break spaces have become plain ones drops those at the ends too, and
    // shrinks each run of spaces to one.
    return engine::Join(engine::Split(text, ' ', engine::EmptyParts::Drop), " ");
}

StoryTriggerSpec StoryTriggerParser::Parse(std::string_view raw) {
    const std::string text = Normalize(raw);
    if (text.empty()) {
        return StoryTriggerSpec::None();
    }
    if (text == "START_GAME" || text == "STARTGAME") {
        return {.Kind = StoryTriggerKind::StartGame, .Raw = text};
    }
    // Spaces are taken out for matching only: UNLOCK ROOM 3 is matched as UNLOCKROOM3 and gives
    // room 3, while Raw keeps the spaced text.
    StoryTriggerSpec spec = MatchForms(engine::Replace(text, " ", ""));
    spec.Raw = text;
    if (spec.Kind == StoryTriggerKind::Unknown) {
        engine::Log::Warning("[StoryTriggerParser] Unknown trigger: '{}'", raw);
    }
    return spec;
}

StoryLineEvent StoryTriggerParser::ParseLineEvent(std::string_view raw) {
    const std::string text = Normalize(raw);
    if (text == "CHANGE_CONTEXT" || text == "CHANGECONTEXT" || text == "CURTAINDROP") {
        return StoryLineEvent::CurtainDrop;
    }
    if (text.empty() || text == "NONE") {
        return StoryLineEvent::None;
    }
    // What is left must be the name of a StoryLineEvent; any other word becomes None without a
    // warning.
    return engine::TryParseEnum<StoryLineEvent>(raw, Case::Ignore).value_or(StoryLineEvent::None);
}
