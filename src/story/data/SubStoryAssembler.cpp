/*
 * Builds one chapter by feeding its rows in order to a short-lived assembler. Whether a row is an
 * opening line, a choice label or part of a branch depends on what came before: the number of
 * labels in _chapter.choices and the branch in _openBranch are the whole state. Each step throws
 * at the first row that breaks the order, and Validate then checks what can be known only at the
 * end.
 */
#include "story/data/SubStoryAssembler.h"

#include "engine/values/NumberText.h"
#include "story/data/StoryPriorityOrder.h"
#include "story/data/StoryRewardSpec.h"
#include "story/data/StoryTriggerParser.h"
#include "story/data/SubStoryError.h"

#include <fmt/core.h>

#include <array>

using engine::IsBlank;
using engine::Trim;
using Column = SubStoryColumn;

namespace {

// The position of a marker is the index of its choice in the chapter, so Choice_2 is choices[1].
constexpr std::array<std::string_view, SubStoryAssembler::ChoiceCount> ChoiceMarkers = {
    "Choice_1", "Choice_2", "Choice_3"};

// A sub-story needs a condition that is met during play, so a blank trigger, the start of the game
// and unknown text are all refused.
bool CanComeDue(StoryTriggerKind kind) {
    using enum StoryTriggerKind;
    return kind != None && kind != StartGame && kind != Unknown;
}

} // namespace

StoryChapterJson SubStoryAssembler::BuildChapter(const std::string& id,
                                                 std::span<const SubStoryRowData> rows) {
    if (!StoryPriorityOrder::IsSubStory(id) ||
        StoryPriorityOrder::GetPriority(id) == StoryPriorityOrder::NotListed) {
        throw SubStoryError("Chapter " + id + " is absent from PriorityOrder.", rows.front(),
                            Column::ChapterId);
    }
    SubStoryAssembler assembler(id);
    for (const SubStoryRowData& row : rows) {
        assembler.AddRow(row);
    }
    assembler.Validate(rows.front());
    return std::move(assembler._chapter);
}

std::string SubStoryAssembler::BuildLineKey(std::string_view id, int lineNumber) {
    return fmt::format("Sub.{0}.{1}", id, lineNumber);
}

SubStoryAssembler::SubStoryAssembler(const std::string& id)
    : _chapter{.id = id, .useLiteUi = true, .isSubStory = true} {}

void SubStoryAssembler::AddRow(const SubStoryRowData& row) {
    // The trigger is read before the row is sorted by its text, so a row that holds nothing else
    // can still carry it.
    TakeTrigger(row);
    const bool hasMarker = !IsBlank(row.Choice);
    if (IsBlank(row.TextConversation)) {
        if (hasMarker) {
            throw SubStoryError("Empty choice text in " + _chapter.id + ".", row,
                                Column::TextConversation);
        }
        AddReward(row);
        return;
    }
    StoryLineJson line = MakeLine(row);
    // The same markers serve twice. The first three marked rows are labels; a marked row after
    // them opens a branch, so a second Choice_2 starts the lines of choices[1].
    if (hasMarker && _chapter.choices.size() < ChoiceCount) {
        AddLabel(row, std::move(line));
        return;
    }
    if (hasMarker) {
        OpenBranch(row);
    }
    AddLine(row, std::move(line));
    // The reward comes after OpenBranch, so a row that opens a branch can also pay into it.
    AddReward(row);
}

void SubStoryAssembler::TakeTrigger(const SubStoryRowData& row) {
    const std::string_view trigger = Trim(row.TriggerChat);
    if (trigger.empty()) {
        return;
    }
    // Repeating the trigger is allowed, but it must be the same to the letter once trimmed:
    // another case counts as a conflict.
    if (!_chapter.trigger.empty() && _chapter.trigger != trigger) {
        throw SubStoryError("Conflicting triggers in " + _chapter.id + ".", row,
                            Column::TriggerChat);
    }
    _chapter.trigger = trigger;
    _triggerRow = &row;
}

StoryLineJson SubStoryAssembler::MakeLine(const SubStoryRowData& row) {
    ++_lineCount;
    const int characterId = engine::TryParseInt(Trim(row.CharacterId)).value_or(0);
    // Text that is not a number reads as 0 and is refused here with 0 and negative ids. Only a
    // blank cell may leave the id at 0.
    if (!IsBlank(row.CharacterId) && characterId <= 0) {
        throw SubStoryError(
            fmt::format("Invalid Character_ID in {0}, line {1}.", _chapter.id, _lineCount), row,
            Column::CharacterId);
    }
    return {
        .key =
            IsBlank(row.Key) ? BuildLineKey(_chapter.id, _lineCount) : std::string(Trim(row.Key)),
        .characterId = characterId,
        .emotion = row.Emotion,
        .speakerName = row.CharacterName,
        .fallbackText = row.TextConversation,
        .hideCharacters = IsBlank(row.CharacterName) && IsBlank(row.CharacterId),
    };
}

std::size_t SubStoryAssembler::ChoiceIndex(const SubStoryRowData& row) const {
    const std::string_view marker = Trim(row.Choice);
    for (std::size_t index = 0; index < ChoiceCount; ++index) {
        if (engine::EqualsIgnoreCase(marker, ChoiceMarkers[index])) {
            return index;
        }
    }
    throw SubStoryError(fmt::format("Invalid choice {} in {}.", marker, _chapter.id), row,
                        Column::Choice);
}

void SubStoryAssembler::AddLabel(const SubStoryRowData& row, StoryLineJson line) {
    const std::size_t expected = _chapter.choices.size();
    if (ChoiceIndex(row) != expected) {
        throw SubStoryError(
            fmt::format("Expected Choice_{0} label in {1}.", expected + 1, _chapter.id), row,
            Column::Choice);
    }
    if (!IsBlank(row.Reward)) {
        throw SubStoryError("Reward on a choice label in " + _chapter.id + ".", row,
                            Column::Reward);
    }
    _chapter.choices.push_back({.label = std::move(line)});
}

void SubStoryAssembler::OpenBranch(const SubStoryRowData& row) {
    // The pointer stays good because choices no longer grows: labels are added only below three,
    // and branches open only at three. That also keeps the index in range.
    _openBranch = &_chapter.choices[ChoiceIndex(row)];
    // The row that opens a branch is also its first line.
    if (!_openBranch->lines.empty()) {
        throw SubStoryError(fmt::format("Repeated branch {} in {}.", Trim(row.Choice), _chapter.id),
                            row, Column::Choice);
    }
}

void SubStoryAssembler::AddLine(const SubStoryRowData& row, StoryLineJson line) {
    // Unmarked text belongs to the opening until the first label, and to the open branch once
    // there is one. Between the two it has no place.
    if (!_openBranch && !_chapter.choices.empty()) {
        throw SubStoryError("Dialogue between choice labels and branches in " + _chapter.id + ".",
                            row, Column::Choice);
    }
    (_openBranch ? _openBranch->lines : _chapter.lines).push_back(std::move(line));
}

void SubStoryAssembler::AddReward(const SubStoryRowData& row) {
    if (IsBlank(row.Reward)) {
        return;
    }
    // TryParse only checks the reward here; the chapter keeps the trimmed text. Several rows may
    // each add one to the same branch, which stays open until the next marker.
    if (!_openBranch || !StoryRewardSpec::TryParse(row.Reward)) {
        throw SubStoryError("Invalid branch reward in " + _chapter.id + ": " + row.Reward + ".",
                            row, Column::Reward);
    }
    _openBranch->rewards.emplace_back(Trim(row.Reward));
}

void SubStoryAssembler::Validate(const SubStoryRowData& firstRow) const {
    if (!CanComeDue(StoryTriggerParser::Parse(_chapter.trigger).Kind)) {
        // A chapter that never named a trigger has no row to blame, so its first row is reported.
        throw SubStoryError("Invalid trigger in " + _chapter.id + ": " + _chapter.trigger + ".",
                            _triggerRow ? *_triggerRow : firstRow, Column::TriggerChat);
    }
    // This must come before the loop below, which reads choices up to index 2.
    if (_chapter.choices.size() != ChoiceCount) {
        throw SubStoryError("Expected three choices in " + _chapter.id + ".", firstRow,
                            Column::ChapterId);
    }
    for (std::size_t index = 0; index < ChoiceCount; ++index) {
        const StoryChoiceJson& branch = _chapter.choices[index];
        if (branch.lines.empty() || branch.rewards.empty()) {
            throw SubStoryError(
                fmt::format("Missing dialogue/reward for {0} Choice_{1}.", _chapter.id, index + 1),
                firstRow, Column::ChapterId);
        }
    }
}
