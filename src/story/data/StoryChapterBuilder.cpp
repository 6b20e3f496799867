/*
 * Turns a chapter's JSON data into the runtime chapter, resolving speaker names, texts, portraits
 * and triggers on the way. Build does the work, passing each line through BuildLine; sub-stories
 * also get choices, with lines and rewards of their own. BuildById and FromPayload lead to Build
 * as well, unless the payload already holds a built chapter. A null result means there was no
 * usable chapter, so callers must check for it.
 */
#include "story/data/StoryChapterBuilder.h"

#include "data/save/StaticVariables.h"
#include "engine/log/Log.h"
#include "story/data/StoryLocaleProvider.h"
#include "story/data/StoryLogicData.h"
#include "story/data/StoryPriorityOrder.h"
#include "story/data/StoryTriggerParser.h"
#include "story/data/StoryVisualCatalogSO.h"
#include "story/data/StoryVisualResolver.h"

#include <algorithm>
#include <array>

namespace {

// Consulted only while the visual catalog is missing.
constexpr std::array FallbackMainIds = {1, 9, 10};
constexpr std::string_view IdolNamePlaceholder = "{0}";

bool IsMainCharacterId(int characterId) {
    // Lines without a character have an id of 0 or less; leaving here spares them the lookup and
    // the warning.
    if (characterId <= 0) {
        return false;
    }
    if (const StoryVisualCatalogSO* catalog = StoryVisualCatalogSO::Data()) {
        return catalog->IsMainCharacter(characterId);
    }
    engine::Log::Warning("[StoryChapterBuilder] StoryVisualCatalogSO missing — fallback main ids "
                         "1/9/10 (characterId={0}).",
                         characterId);
    return std::ranges::find(FallbackMainIds, characterId) != FallbackMainIds.end();
}

// Only the speaker's side gets a portrait, main characters on the left and others on the right;
// the other side keeps its default.
void ApplyLitePortraits(StoryLineRuntime& line, bool isMain) {
    if (line.CharacterId <= 0) {
        return;
    }
    line.SpeakerSide = isMain ? StorySpeakerSide::Left : StorySpeakerSide::Right;
    (isMain ? line.LeftPortrait : line.RightPortrait) =
        StoryVisualResolver::GetPortrait(line.CharacterId, line.Emotion);
}

// Localized text has priority, and the values from the JSON only fill what is still empty.
void ApplySubStoryRules(StoryLineRuntime& line, const StoryLineJson& source) {
    if (line.Speaker.empty()) {
        line.Speaker = source.speakerName;
    }
    if (line.Text.empty()) {
        line.Text = source.fallbackText;
    }
    // Runs after the fallback so that the placeholder is replaced in text from either source.
    line.Text = engine::Replace(line.Text, IdolNamePlaceholder, StaticVariables::IdolName());
    line.HideCharacters = source.hideCharacters;
    // Has to follow the speaker fallback above, which would otherwise fill the name in again.
    if (line.HideCharacters) {
        line.Speaker.clear();
    }
}

StoryLineRuntime BuildLine(const StoryLineJson& source, bool isSubStory) {
    const bool isMain = IsMainCharacterId(source.characterId);
    StoryLineRuntime line;
    line.Key = source.key;
    line.CharacterId = source.characterId;
    line.Emotion = source.emotion;
    line.LineEvent = StoryTriggerParser::ParseLineEvent(source.lineEvent);
    // A main character speaks under the idol's name; for others the name is looked up by the
    // line's key, not by the character id.
    line.Speaker =
        isMain ? StaticVariables::IdolName() : StoryLocaleProvider::GetSpeakerName(source.key);
    line.Text = StoryLocaleProvider::GetLine(source.key);
    if (isSubStory) {
        ApplySubStoryRules(line, source);
    }
    ApplyLitePortraits(line, isMain);
    return line;
}

std::vector<StoryLineRuntime> BuildLines(const std::vector<StoryLineJson>& sources,
                                         bool isSubStory) {
    std::vector<StoryLineRuntime> lines;
    for (const StoryLineJson& source : sources) {
        lines.push_back(BuildLine(source, isSubStory));
    }
    return lines;
}

// Applies the sub-story rules throughout, because Build creates choices only for sub-stories.
// Without a label the default one stays.
StoryChoiceRuntime BuildChoice(const StoryChoiceJson& source) {
    StoryChoiceRuntime choice;
    if (source.label) {
        choice.Label = BuildLine(*source.label, true);
    }
    choice.Lines = BuildLines(source.lines, true);
    for (const std::string& text : source.rewards) {
        // A reward that cannot be parsed is skipped, and the others are kept.
        if (const auto reward = StoryRewardSpec::TryParse(text)) {
            choice.Rewards.push_back(*reward);
        }
    }
    return choice;
}

} // namespace

StoryChapterBuilder::Chapter StoryChapterBuilder::Build(const StoryChapterJson& chapter) {
    if (engine::IsBlank(chapter.id)) {
        return nullptr;
    }
    // Must come before the lines are built, since they read their names and texts from the
    // provider.
    StoryLocaleProvider::EnsureLoaded();
    auto built = std::make_shared<StoryChapterRuntime>();
    built->Id = engine::Trim(chapter.id);
    built->TriggerRaw = chapter.trigger;
    built->Trigger = StoryTriggerParser::Parse(chapter.trigger);
    built->BackgroundId = chapter.backgroundId;
    built->IsSubStory = chapter.isSubStory;
    built->Lines = BuildLines(chapter.lines, chapter.isSubStory);
    // Choices listed in a main chapter are ignored.
    if (chapter.isSubStory) {
        for (const StoryChoiceJson& choice : chapter.choices) {
            built->Choices.push_back(BuildChoice(choice));
        }
    }
    return built;
}

StoryChapterBuilder::Chapter StoryChapterBuilder::BuildById(std::string_view id) {
    const StoryChapterJson* chapter = StoryPriorityOrder::GetChapter(id);
    return chapter ? Build(*chapter) : nullptr;
}

// Accepts a built chapter, which is returned as it is, or a std::string id. The pointer form of
// any_cast yields null on another type instead of throwing, and the type must match exactly, so a
// payload holding a string literal gives null.
StoryChapterBuilder::Chapter StoryChapterBuilder::FromPayload(const std::any& payload) {
    if (const auto* chapter = std::any_cast<Chapter>(&payload)) {
        return *chapter;
    }
    const auto* id = std::any_cast<std::string>(&payload);
    return id ? BuildById(*id) : nullptr;
}

engine::Sprite StoryChapterBuilder::GetChapterBackground(const StoryChapterRuntime& chapter) {
    return StoryVisualResolver::GetBackground(chapter.BackgroundId);
}
