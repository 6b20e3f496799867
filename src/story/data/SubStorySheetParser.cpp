/*
 * Reads one CSV per language and turns the sheets into rows, chapters and texts. ReadSheet checks
 * the header and copies the rows, then GroupChapters cuts them into chapters without copying: a
 * chapter is a span over the sheet's own vector. English goes first, because BuildEnglish writes a
 * key into each row that has text, and the other languages are matched to those rows by chapter id
 * and position. A fault travels as a thrown SubStoryError until one of the two public functions
 * turns it into an Outcome.
 */
#include "story/data/SubStorySheetParser.h"

#include "data/sheets/DataBuildUtility.h"
#include "story/data/StoryLanguageUtility.h"
#include "story/data/SubStoryAssembler.h"
#include "story/data/SubStoryError.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

using engine::EqualsIgnoreCase;
using engine::IsBlank;
using engine::Trim;
using Column = SubStoryColumn;
using BuildResult = SubStorySheetParser::BuildResult;

namespace {

// ReadRow passes this on to GetCell unchecked, for example for the Emotion column of a language
// sheet that has none.
constexpr int NoColumn = -1;

enum class SheetKind { Logic, Language };

struct Sheet {
    std::vector<SubStoryRowData> rows;
    // A language sheet may leave the Choice column out. RequireSameShape then compares the row
    // counts alone.
    bool hasChoiceColumn = false;
};

// A run of a sheet's rows.
struct Chapter {
    // Trimmed, but with the case of the sheet. Compare it without regard to case, as FindChapter
    // does.
    std::string id;
    // Points into the vector given to GroupChapters. That vector must outlive the chapter and must
    // not grow or be copied in its place, or the keys written through the span miss their target.
    std::span<SubStoryRowData> rows;
};

using SheetChapters = std::vector<Chapter>;

// The first matching heading wins. The inner Trim lets a byte order mark be found behind blanks,
// and the outer one removes blanks that followed the mark.
int FindColumn(const SheetRow& header, std::string_view name) {
    const auto found = std::ranges::find_if(header, [&](const std::string& cell) {
        return EqualsIgnoreCase(Trim(engine::WithoutByteOrderMark(Trim(cell))), name);
    });
    return found == header.end() ? NoColumn : static_cast<int>(found - header.begin());
}

// The ChapterId heading wins over Chapter even when it stands further to the right.
int FindChapterColumn(const SheetRow& header) {
    const int column = FindColumn(header, Column::ChapterId);
    return column == NoColumn ? FindColumn(header, Column::Chapter) : column;
}

// A language sheet needs just the chapter and the text, since the rest of the logic comes from the
// English rows.
void RequireColumns(const SheetRow& header, SheetKind kind) {
    const auto has = [&](std::string_view name) { return FindColumn(header, name) != NoColumn; };
    const bool hasTexts = FindChapterColumn(header) != NoColumn && has(Column::TextConversation);
    if (kind == SheetKind::Language) {
        if (!hasTexts) {
            throw SubStoryError("SubStory locale sheet is missing a required column. Expected: "
                                "Chapter_ID (or Chapter), Text_Conversation.");
        }
        return;
    }
    // TriggerInchat is not in this list: an English sheet without that column is accepted.
    const auto logicColumns = {Column::CharacterName, Column::CharacterId, Column::Choice,
                               Column::Emotion,       Column::TriggerChat, Column::Reward};
    if (!hasTexts || !std::ranges::all_of(logicColumns, has)) {
        throw SubStoryError(
            "SubStory sheet is missing a required column. Expected: Chapter_ID, Character_name, "
            "Character_ID, Choice, Text_Conversation, Emotion, Trigger Chat, Reward.");
    }
}

// Looks each column up by its heading, so the order of the columns is free. Cells are copied
// untrimmed; Key is left for BuildEnglish to set.
SubStoryRowData ReadRow(const SheetRow& header, const SheetRow& cells, int sheetRow) {
    const auto cell = [&](std::string_view name) {
        return std::string(DataBuildUtility::GetCell(cells, FindColumn(header, name)));
    };
    return {
        .ChapterId = std::string(DataBuildUtility::GetCell(cells, FindChapterColumn(header))),
        .CharacterName = cell(Column::CharacterName),
        .CharacterId = cell(Column::CharacterId),
        .Choice = cell(Column::Choice),
        .TextConversation = cell(Column::TextConversation),
        .Emotion = cell(Column::Emotion),
        .TriggerChat = cell(Column::TriggerChat),
        .TriggerInchat = cell(Column::TriggerInchat),
        .Reward = cell(Column::Reward),
        .sheetRow = sheetRow,
    };
}

bool OpensSheetChapter(const SubStoryRowData& row) {
    return !IsBlank(row.ChapterId);
}

Sheet ReadSheet(std::string_view csv, SheetKind kind) {
    if (IsBlank(csv)) {
        throw SubStoryError("SubStory CSV is empty.");
    }
    const SheetRows cells = DataBuildUtility::ParseCsv(csv);
    // The header counts as a row, so two is the least that can hold data.
    if (cells.size() < 2) {
        throw SubStoryError("SubStory CSV has no data rows.");
    }
    const SheetRow& header = cells.front();
    RequireColumns(header, kind);

    Sheet sheet{{}, FindColumn(header, Column::Choice) != NoColumn};
    for (int index = 1; index < std::ssize(cells); ++index) {
        if (!DataBuildUtility::IsEmptyRow(cells[index])) {
            // sheetRow counts from 1 with the header included: index 1 becomes row 2. Skipped
            // empty rows still count, which keeps the numbers in faults in step with the parsed
            // sheet.
            sheet.rows.push_back(ReadRow(header, cells[index], index + 1));
        }
    }
    // This is also true when no row was kept at all. GroupChapters relies on it when it calls
    // rows.front().
    if (std::ranges::none_of(sheet.rows, OpensSheetChapter)) {
        throw SubStoryError("SubStory sheet has no Chapter_ID rows.");
    }
    return sheet;
}

// The pointer leads into the given vector and holds until that vector changes.
const Chapter* FindChapter(const SheetChapters& chapters, std::string_view id) {
    const auto found = std::ranges::find_if(
        chapters, [&](const Chapter& chapter) { return EqualsIgnoreCase(chapter.id, id); });
    return found == chapters.end() ? nullptr : &*found;
}

// Needs at least one row. A row with an id opens a chapter, and the rows without one below it
// belong to it: the ids A, blank, blank, B give A three rows and B one.
SheetChapters GroupChapters(std::vector<SubStoryRowData>& rows) {
    if (!OpensSheetChapter(rows.front())) {
        throw SubStoryError("Data row 1 appears before the first Chapter_ID.", rows.front(),
                            Column::ChapterId);
    }
    SheetChapters chapters;
    for (auto first = rows.begin(); first != rows.end();) {
        const std::string id(Trim(first->ChapterId));
        // An id repeated on the very next row is a fault too, not a continuation of the chapter.
        if (FindChapter(chapters, id)) {
            throw SubStoryError("Duplicate chapter '" + id +
                                    "'. Set Chapter_ID only on the chapter's first row.",
                                *first, Column::ChapterId);
        }
        // The search starts one row further on, because the current row opens a chapter itself.
        // Without another opening row it gives the end, which also ends the loop.
        const auto next = std::find_if(first + 1, rows.end(), OpensSheetChapter);
        chapters.push_back({id, {first, next}});
        first = next;
    }
    return chapters;
}

// Also gives the rows their keys.
StoryLocaleData BuildEnglish(const SheetChapters& chapters) {
    StoryLocaleData locale;
    for (const Chapter& chapter : chapters) {
        int lineNumber = 0;
        for (SubStoryRowData& row : chapter.rows) {
            // Rows without text get no key and do not advance the number: with texts in rows 1 and
            // 3 of a chapter, those rows get the numbers 1 and 2. The count starts again in each
            // chapter.
            if (!IsBlank(row.TextConversation)) {
                row.Key = SubStoryAssembler::BuildLineKey(chapter.id, ++lineNumber);
                locale.lines.push_back(
                    {row.Key, std::string(Trim(row.CharacterName)), row.TextConversation});
            }
        }
    }
    if (locale.lines.empty()) {
        throw SubStoryError("SubStory EN sheet has no conversation text.");
    }
    return locale;
}

// Translations are paired with English rows by position alone, so one row too many or too few
// would shift every text after it. Rows that ReadSheet dropped as empty are not counted. front()
// is valid because a chapter holds at least its opening row.
void RequireSameShape(const Chapter& english, const Chapter& translated, bool hasChoiceColumn) {
    if (translated.rows.size() != english.rows.size()) {
        throw SubStoryError(fmt::format("chapter {} has {} rows, EN has {}. Keep the same row "
                                        "order, including choice labels and branch dialogue.",
                                        english.id, translated.rows.size(), english.rows.size()),
                            translated.rows.front(), Column::ChapterId);
    }
    // The row number in the fault counts from 1 within the chapter, not within the sheet.
    for (std::size_t index = 0; hasChoiceColumn && index < english.rows.size(); ++index) {
        if (!EqualsIgnoreCase(Trim(english.rows[index].Choice),
                              Trim(translated.rows[index].Choice))) {
            throw SubStoryError(
                fmt::format("chapter {}, row {} has a different Choice marker from EN.", english.id,
                            index + 1),
                translated.rows[index], Column::Choice);
        }
    }
}

// Returns how many lines had to stay in English.
int TranslateChapter(const Chapter& english, const Chapter* translated, StoryLocaleData& locale) {
    // Used for each row when the language lacks the whole chapter. Its blank fields send name and
    // text back to English.
    const SubStoryRowData nothing;
    int missingCount = 0;
    for (std::size_t index = 0; index < english.rows.size(); ++index) {
        const SubStoryRowData& original = english.rows[index];
        // Without English text there is no key, so a translation in such a row is dropped.
        if (original.Key.empty()) {
            continue;
        }
        const SubStoryRowData& row = translated ? translated->rows[index] : nothing;
        // A name is taken over only where English has one as well; a line without a speaker stays
        // so in each language. A missing name falls back to English without being counted.
        const bool hasName = !IsBlank(original.CharacterName) && !IsBlank(row.CharacterName);
        const bool hasText = !IsBlank(row.TextConversation);
        locale.lines.push_back({original.Key,
                                std::string(Trim((hasName ? row : original).CharacterName)),
                                (hasText ? row : original).TextConversation});
        missingCount += hasText ? 0 : 1;
    }
    return missingCount;
}

void AddLanguage(const std::string& code, std::string_view csv, const SheetChapters& english,
                 BuildResult& result) {
    Sheet sheet = ReadSheet(csv, SheetKind::Language);
    const SheetChapters chapters = GroupChapters(sheet.rows);
    // A chapter unknown to English is a fault, while an English chapter missing here is filled
    // from English and counted below.
    for (const Chapter& chapter : chapters) {
        if (!FindChapter(english, chapter.id)) {
            throw SubStoryError("chapter '" + chapter.id + "' does not exist in EN.",
                                chapter.rows.front(), Column::ChapterId);
        }
    }
    StoryLocaleData locale;
    int missingCount = 0;
    for (const Chapter& original : english) {
        const Chapter* translated = FindChapter(chapters, original.id);
        if (translated) {
            RequireSameShape(original, *translated, sheet.hasChoiceColumn);
        }
        missingCount += TranslateChapter(original, translated, locale);
    }
    // Stored after the last check, so a faulty sheet adds no locale.
    result.Locales[code] = std::move(locale);
    if (missingCount > 0) {
        result.Warnings.push_back(fmt::format("{0}: {1} missing translations filled with EN.",
                                              engine::ToUpper(code), missingCount));
    }
}

BuildResult Build(std::string_view englishCsv,
                  const SubStorySheetParser::CsvByCode& localeCsvByCode) {
    BuildResult result;
    // The rows must be in the result before they are grouped. The spans then point at Items, and
    // the keys that BuildEnglish writes end up in the returned data.
    result.Data.Items = ReadSheet(englishCsv, SheetKind::Logic).rows;
    const SheetChapters english = GroupChapters(*result.Data.Items);
    result.ChapterCount = static_cast<int>(english.size());
    result.Locales[StoryLanguageUtility::CodeEnglish] = BuildEnglish(english);
    for (const auto& [givenCode, csv] : localeCsvByCode) {
        const std::string code = engine::ToLower(Trim(givenCode));
        // Callers may pass English in the map as well; it is skipped and cannot replace the texts
        // built above.
        if (code.empty() || code == StoryLanguageUtility::CodeEnglish) {
            continue;
        }
        try {
            AddLanguage(code, csv, english, result);
        } catch (SubStoryError& error) {
            // The error is caught by reference and thrown on as the same object, so the caller
            // sees these changes. For "fr" the message begins with "FR: ".
            error.fault.message = engine::ToUpper(code) + ": " + error.fault.message;
            error.fault.code = code;
            throw;
        }
    }
    return result;
}

} // namespace

SubStorySheetParser::Outcome<BuildResult>
SubStorySheetParser::TryBuildFromLocaleCsv(std::string_view englishCsv,
                                           const CsvByCode& localeCsvByCode) {
    try {
        return {.value = Build(englishCsv, localeCsvByCode)};
    } catch (const SubStoryError& error) {
        // What was built up to the fault is lost with the exception. Other kinds of exception pass
        // through to the caller.
        return {.error = error.fault};
    }
}

SubStorySheetParser::Outcome<SubStoryData> SubStorySheetParser::TryParse(std::string_view csv) {
    try {
        // The rows are not grouped here, so a repeated chapter id or a first row without one goes
        // unnoticed.
        return {.value = SubStoryData{ReadSheet(csv, SheetKind::Logic).rows}};
    } catch (const SubStoryError& error) {
        return {.error = error.fault};
    }
}
