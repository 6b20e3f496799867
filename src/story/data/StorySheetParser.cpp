/*
 * Turns the CSV text of the conversation sheets into chapters, texts for each language and a list
 * of warnings. The English sheet alone decides which chapters, lines and keys exist; the other
 * sheets supply words, matched by chapter id and line position. The order of steps matters:
 * character names come first because speakers are resolved against them, then English, then the
 * languages aligned to it, and the checks last. Doubtful cells lead to warnings and the build goes
 * on.
 */
#include "story/data/StorySheetParser.h"

#include "data/sheets/DataBuildUtility.h"
#include "engine/values/NumberText.h"
#include "story/data/StoryLanguageUtility.h"
#include "story/data/StoryTriggerParser.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <ranges>
#include <set>

using engine::EqualsIgnoreCase;
using engine::IsBlank;

namespace {

constexpr const char* En = StoryLanguageUtility::CodeEnglish;
constexpr char CharacterSheet[] = "";
constexpr char IntroBackgroundId[] = "room1_intro";
constexpr int FirstDataRow = 2;

// Speakers that are known even when the character sheet lacks them.
constexpr auto KnownCharacters = std::to_array<std::pair<std::string_view, int>>({
    {"Me", 1},
    {"Velmae", 2},
    {"Velmaee", 2},
    {"Viewers", 3},
    {"Viewer", 3},
    {"Charlotte", 4},
    {"Sam", 5},
    {"Teacher", 6},
    {"Rose", 7},
    {"Seagull", 8},
    {"...", 4},
    {"…", 4},
});

// Lines that nobody speaks.
constexpr auto TimeSkipTexts = std::to_array<std::string_view>(
    {"A Moment Later", "A Moment Later.", "A Few Day Later", "A Few Days Later", "Knock-knock"});

std::string Trimmed(std::string_view text) {
    return std::string(engine::Trim(text));
}

bool IsMomentLater(std::string_view text) {
    return std::ranges::any_of(TimeSkipTexts, [&](std::string_view timeSkip) {
        return EqualsIgnoreCase(engine::Trim(text), timeSkip);
    });
}

bool IsStartGame(std::string_view trigger) {
    return StoryTriggerParser::Parse(trigger).Kind == StoryTriggerKind::StartGame;
}

// The index counts from 0 within the chapter: the fifth line of "2-3" gets "story.2-3.004".
// Inserting a line in the sheet therefore changes the keys of all lines after it in that chapter.
std::string BuildLineKey(std::string_view chapterId, std::size_t lineIndex) {
    return fmt::format("story.{}.{:03}", chapterId, lineIndex);
}

// The sheet's names come before the built-in ones, so the sheet can give a known speaker another
// id. An empty name finds nothing, because ParseCharacterNames stores the id as the name where the
// cell is blank.
std::optional<int> FindCharacterId(std::string_view name,
                                   const std::vector<StoryLocaleNameEntry>& sheetNames) {
    for (const StoryLocaleNameEntry& entry : sheetNames) {
        if (EqualsIgnoreCase(entry.name, name)) {
            return engine::TryParseInt(entry.id);
        }
    }
    for (const auto& [knownName, id] : KnownCharacters) {
        if (EqualsIgnoreCase(knownName, name)) {
            return id;
        }
    }
    return std::nullopt;
}

} // namespace

// The cells of a row, in the order of the sheet's columns.
struct StorySheetParser::RawStoryRow {
    bool OpensChapter() const { return !IsBlank(ChapterId); }
    // An in-chat trigger without text still makes a line, one with empty words.
    bool HasLine() const { return !IsBlank(Text) || !IsBlank(TriggerInChat); }
    // A row with nothing but a character id or an emotion counts as unused and is dropped.
    bool IsUsed() const {
        return OpensChapter() || HasLine() || !IsBlank(TriggerChat) || !IsBlank(CharacterName);
    }

    std::string ChapterId;
    std::string CharacterName;
    std::string CharacterIdRaw;
    std::string Text;
    std::string Emotion;
    std::string TriggerChat;
    std::string TriggerInChat;
    // As the warnings count: the header is row 1, and unused rows are left out.
    int number = 0;
};

const StoryLocaleData* StorySheetParser::BuildResult::LocaleEn() const {
    const auto found = Locales.find(En);
    return found == Locales.end() ? nullptr : &found->second;
}

StorySheetParser::BuildResult StorySheetParser::BuildFromLocaleCsv(std::string_view engCsv,
                                                                   std::string_view gerCsv,
                                                                   std::string_view characterCsv) {
    return BuildFromLocaleCsv(engCsv, CsvByCode{{"de", std::string(gerCsv)}}, characterCsv);
}

StorySheetParser::BuildResult StorySheetParser::BuildFromLocaleCsv(std::string_view engCsv,
                                                                   const CsvByCode& localeCsvByCode,
                                                                   std::string_view characterCsv) {
    StorySheetParser parser;
    parser.ParseCharacterNames(characterCsv);
    parser.BuildLogicAndEnglish(ParseConversationRows(engCsv));
    for (const auto& [givenCode, csv] : localeCsvByCode) {
        const std::string code = engine::ToLower(engine::Trim(givenCode));
        // English is skipped here because FillLocaleFromRows starts by clearing its target, which
        // would wipe the very lines that the other languages are matched against.
        if (code.empty() || code == En) {
            continue;
        }
        if (IsBlank(csv)) {
            parser.Warn(code, "Locale '" + Trimmed(givenCode) + "' CSV empty — skipped.");
        } else {
            parser.FillLocaleFromRows(code, ParseConversationRows(csv));
        }
    }
    // Asking for each locale also creates it, so the result has an entry for every story language.
    // One that has no lines yet is filled wholly from English, with a warning for each line.
    for (const StoryLanguageDef& language : StoryLanguageUtility::GetAll()) {
        const std::string code(language.FileCode);
        if (parser.GetOrCreateLocale(code).lines.empty() && code != En) {
            parser.FillLocaleFromRows(code, {});
        }
    }
    parser.Validate();
    return std::move(parser._result);
}

StorySheetParser::Rows StorySheetParser::ParseConversationRows(std::string_view csv) {
    const SheetRows sheet = DataBuildUtility::ParseCsv(csv);
    Rows rows;
    for (const SheetRow& cells : sheet | std::views::drop(1)) {
        const auto cell = [&](int index) {
            return std::string(DataBuildUtility::GetCell(cells, index));
        };
        RawStoryRow row{cell(0), cell(1), cell(2), cell(3), cell(4), cell(5), cell(6)};
        // If the sheet's third row is unused, its fourth row gets number 3, since only kept rows
        // are counted.
        row.number = static_cast<int>(rows.size()) + FirstDataRow;
        if (row.IsUsed()) {
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

void StorySheetParser::ParseCharacterNames(std::string_view csv) {
    std::vector<StoryLocaleNameEntry>& names = English().characterNames;
    const SheetRows sheet = DataBuildUtility::ParseCsv(csv);
    for (const SheetRow& row : sheet | std::views::drop(1)) {
        const std::optional<int> number =
            engine::TryParseInt(engine::Trim(DataBuildUtility::GetCell(row, 1)));
        if (!number) {
            continue;
        }
        // The id is written back from the parsed number, so it has one spelling for the search
        // below. A later row with the same id replaces the earlier name.
        const std::string id = std::to_string(*number);
        const std::string written = Trimmed(DataBuildUtility::GetCell(row, 0));
        const auto earlier = std::ranges::find(names, id, &StoryLocaleNameEntry::id);
        StoryLocaleNameEntry& entry = earlier == names.end() ? names.emplace_back() : *earlier;
        entry = {id, written.empty() ? id : written};
    }
    // A blank CSV passes without a warning; this one is for a sheet with content but no row with a
    // readable id.
    if (names.empty() && !IsBlank(csv)) {
        Warn(CharacterSheet, "Character sheet empty — speaker names may be blank.");
    }
}

void StorySheetParser::BuildLogicAndEnglish(const Rows& rows) {
    for (const RawStoryRow& row : rows) {
        // One row can both open a chapter and carry its first line, so the chapter has to be begun
        // before the line is added.
        if (row.OpensChapter()) {
            BeginChapter(row);
        }
        if (_result.Logic.chapters.empty()) {
            Warn(En, fmt::format("Row {0}: text before any chapter id — skipped.", row.number));
        } else if (row.HasLine()) {
            AddLine(row);
        }
    }
}

void StorySheetParser::BeginChapter(const RawStoryRow& row) {
    // The trigger is kept as raw text, and Validate later warns if its kind is unknown. The fields
    // not named here keep their defaults, so these chapters are no sub-stories and have no
    // choices.
    _result.Logic.chapters.push_back({
        .id = Trimmed(row.ChapterId),
        .trigger = row.TriggerChat,
        .backgroundId = IsStartGame(row.TriggerChat) ? IntroBackgroundId : "",
        .useLiteUi = true,
    });
    ++_result.ChapterCount;
}

void StorySheetParser::AddLine(const RawStoryRow& row) {
    StoryChapterJson& chapter = _result.Logic.chapters.back();
    // The number of lines so far serves as the index, so the key must be built before the line is
    // added.
    const std::string key = BuildLineKey(chapter.id, chapter.lines.size());
    const bool dropsCurtain =
        StoryTriggerParser::ParseLineEvent(row.TriggerInChat) == StoryLineEvent::CurtainDrop;
    chapter.lines.push_back({
        .key = key,
        .characterId = ResolveCharacterId(row),
        .emotion = IsBlank(row.Emotion) ? "None" : Trimmed(row.Emotion),
        .lineEvent = dropsCurtain ? "CurtainDrop" : "",
    });
    // Each logic line gets an English entry under the same key, even when its text is empty.
    // FillLocaleFromRows depends on this when it dereferences the result of FindEnLocale. The name
    // is trimmed, but the text is stored as written.
    English().lines.push_back({key, Trimmed(row.CharacterName), row.Text});
    ++_result.LineCount;
    // Only the row that opens a chapter sets its trigger; one found on a later row is reported and
    // otherwise ignored.
    if (!row.OpensChapter() && !IsBlank(row.TriggerChat)) {
        Warn(En, "Chapter " + chapter.id + ": trigger '" + row.TriggerChat +
                     "' not on chapter header row.");
    }
}

int StorySheetParser::ResolveCharacterId(const RawStoryRow& row) {
    // A positive number in the id column wins over the name. Zero, a negative number or unreadable
    // text leaves the decision to the name.
    if (const int id = engine::TryParseInt(engine::Trim(row.CharacterIdRaw)).value_or(0); id > 0) {
        return id;
    }
    if (const auto id =
            FindCharacterId(engine::Trim(row.CharacterName), English().characterNames)) {
        return *id;
    }
    // Time skips and rows without text are expected to have no speaker, so they become narration,
    // id 0, without a warning.
    if (!IsBlank(row.Text) && !IsMomentLater(row.Text)) {
        Warn(En, fmt::format("Row {0}: cannot resolve character for '{1}' / '{2}'", row.number,
                             row.CharacterName, row.CharacterIdRaw));
    }
    return 0;
}

// Works in two passes: it first groups the translated rows by chapter, then walks the English
// chapters and takes the words for each line by position. The translated sheet must therefore keep
// the English order of lines within a chapter.
void StorySheetParser::FillLocaleFromRows(const std::string& code, const Rows& rows) {
    std::map<std::string, std::vector<StoryLocaleLineEntry>> linesByChapter;
    std::vector<StoryLocaleLineEntry>* current = nullptr;
    for (const RawStoryRow& row : rows) {
        if (row.OpensChapter()) {
            // A map does not move its elements when it grows, so the pointer stays valid. Ids meet
            // in upper case, and a chapter id that returns further down continues the same list.
            current = &linesByChapter[engine::ToUpper(engine::Trim(row.ChapterId))];
        }
        if (current && row.HasLine()) {
            current->push_back({"", Trimmed(row.CharacterName), row.Text});
        }
    }

    StoryLocaleData& locale = GetOrCreateLocale(code);
    // Whatever an earlier fill left is replaced, so of two given codes that differ only in case
    // the later one stays. Character names are the English ones in every language.
    locale = {{}, English().characterNames};
    for (const StoryChapterJson& chapter : _result.Logic.chapters) {
        std::vector<StoryLocaleLineEntry> translated = linesByChapter[engine::ToUpper(chapter.id)];
        // The list is cut or padded to the English length. With five English lines, three
        // translated ones leave the last two to be filled from English, and of seven the last two
        // are dropped. A chapter that the sheet lacks starts as an empty list and is filled
        // entirely.
        translated.resize(chapter.lines.size());
        for (std::size_t index = 0; index < translated.size(); ++index) {
            StoryLocaleLineEntry& entry = translated[index];
            const StoryLocaleLineEntry& english = *FindEnLocale(chapter.lines[index].key);
            entry.key = english.key;
            // A missing speaker name is filled in silently, a missing text with a warning. Only an
            // empty text counts as missing; one of spaces is kept.
            if (entry.speakerName.empty()) {
                entry.speakerName = english.speakerName;
            }
            if (entry.text.empty()) {
                entry.text = english.text;
                Warn(code,
                     engine::ToUpper(code) + " missing key=" + entry.key + " — filled with EN.");
            }
            locale.lines.push_back(std::move(entry));
        }
    }
}

void StorySheetParser::Validate() {
    std::set<std::string> keys;
    for (const StoryLocaleLineEntry& entry : English().lines) {
        // Keys repeat when the English sheet opens the same chapter id twice, as each opening
        // counts its lines from 0 again.
        if (!keys.insert(entry.key).second) {
            Warn(En, "Duplicate EN key=" + entry.key);
        }
    }
    for (const StoryChapterJson& chapter : _result.Logic.chapters) {
        if (StoryTriggerParser::Parse(chapter.trigger).Kind == StoryTriggerKind::Unknown) {
            Warn(En, "Chapter " + chapter.id + ": unknown trigger '" + chapter.trigger + "'");
        }
    }
    for (const StoryChapterJson& chapter : _result.Logic.chapters) {
        for (const StoryLineJson& line : chapter.lines) {
            if (!keys.contains(line.key)) {
                Warn(En, "Logic key missing in EN: " + line.key);
            }
        }
    }
}

StoryLocaleData& StorySheetParser::English() {
    return GetOrCreateLocale(En);
}

// The pointer leads into the English list and holds only until a line is added there. For a
// repeated key the first entry is found.
const StoryLocaleLineEntry* StorySheetParser::FindEnLocale(std::string_view key) {
    const std::vector<StoryLocaleLineEntry>& lines = English().lines;
    const auto found = std::ranges::find(lines, key, &StoryLocaleLineEntry::key);
    return found == lines.end() ? nullptr : &*found;
}

// The two lists grow together: the sheet and the text of one warning share an index.
void StorySheetParser::Warn(std::string sheet, std::string warning) {
    _result.WarningSheets.push_back(std::move(sheet));
    _result.Warnings.push_back(std::move(warning));
}
