#pragma once

#include "story/data/StoryChapterRuntime.h"

#include <any>
#include <memory>
#include <string_view>

struct StoryChapterJson;

// Joins a stored chapter with the player's language, the idol's name and the portraits.
class StoryChapterBuilder final {
public:
    using Chapter = std::shared_ptr<const StoryChapterRuntime>;

    // Null for a chapter without an id, and for an id without a chapter.
    static Chapter Build(const StoryChapterJson& chapter);
    static Chapter BuildById(std::string_view id);
    // What a presenter was handed: a Chapter, or an id as a std::string. Null for anything else.
    static Chapter FromPayload(const std::any& payload);

    static engine::Sprite GetChapterBackground(const StoryChapterRuntime& chapter);
};
