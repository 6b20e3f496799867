#pragma once

#include "engine/assets/Sprite.h"
#include "story/data/StoryLineEvent.h"
#include "story/data/StoryRewardSpec.h"
#include "story/data/StoryTriggerSpec.h"

#include <optional>
#include <string>
#include <vector>

// Main characters stand on the left, all others on the right. Narration has no side.
enum class StorySpeakerSide { None, Left, Right };

// A line as it is shown.
struct StoryLineRuntime {
    std::string Key;
    // 0 or less for narration.
    int CharacterId = 0;
    std::string Emotion;
    StoryLineEvent LineEvent = StoryLineEvent::None;
    std::string Speaker;
    std::string Text;
    bool HideCharacters = false;
    StorySpeakerSide SpeakerSide = StorySpeakerSide::None;
    // Only the speaker's side has one.
    engine::Sprite LeftPortrait;
    engine::Sprite RightPortrait;
};

// One of a sub-story's three choices, and what follows from it.
struct StoryChoiceRuntime {
    std::optional<StoryLineRuntime> Label;
    std::vector<StoryLineRuntime> Lines;
    // Paid together.
    std::vector<StoryRewardSpec> Rewards;
};

// A chapter ready for the stage: in the player's language, with the idol's name and the portraits.
// StoryChapterBuilder makes a fresh one for every showing.
struct StoryChapterRuntime {
    std::string Id;
    std::string TriggerRaw;
    StoryTriggerSpec Trigger;
    std::string BackgroundId;
    bool UseLiteUi = true;
    bool IsSubStory = false;
    // In a sub-story, those before the choice.
    std::vector<StoryLineRuntime> Lines;
    std::vector<StoryChoiceRuntime> Choices;
};
