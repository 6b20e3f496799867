#pragma once

#include "story/data/StoryLogicData.h"
#include "story/data/SubStoryData.h"

#include <span>
#include <string_view>

// Puts one sub-story together from its rows: opening lines, three choice labels in order, then the
// three branches in any order, each with a line and a reward at least.
class SubStoryAssembler final {
public:
    static constexpr std::size_t ChoiceCount = 3;

    // There is at least one row. Throws SubStoryError when they have any other shape.
    static StoryChapterJson BuildChapter(const std::string& id,
                                         std::span<const SubStoryRowData> rows);

    // The text key of a sub-story's line, counted from 1.
    static std::string BuildLineKey(std::string_view id, int lineNumber);

private:
    explicit SubStoryAssembler(const std::string& id);

    void AddRow(const SubStoryRowData& row);
    void TakeTrigger(const SubStoryRowData& row);
    StoryLineJson MakeLine(const SubStoryRowData& row);
    std::size_t ChoiceIndex(const SubStoryRowData& row) const;
    void AddLabel(const SubStoryRowData& row, StoryLineJson line);
    void OpenBranch(const SubStoryRowData& row);
    void AddLine(const SubStoryRowData& row, StoryLineJson line);
    void AddReward(const SubStoryRowData& row);
    void Validate(const SubStoryRowData& firstRow) const;

    StoryChapterJson _chapter;
    const SubStoryRowData* _triggerRow = nullptr;
    StoryChoiceJson* _openBranch = nullptr;
    int _lineCount = 0;
};
