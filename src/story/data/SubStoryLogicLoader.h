#pragma once

#include "engine/tasks/Task.h"
#include "story/data/StoryLogicData.h"
#include "story/data/SubStoryData.h"

#include <map>
#include <string_view>

// Holds the sub-stories for the whole run. Their file is accepted whole or not at all; without it
// the main story goes on alone.
class SubStoryLogicLoader final {
public:
    // Start-up hook: forgets what an earlier run in the same process left.
    static void ResetStatics() { _chapters.clear(); }
    // The chapters in their order of play, or else the first fault.
    struct Outcome {
        std::optional<StoryLogicData> logic{};
        SubStoryFault error{};
    };

    // Does nothing once the loader is ready.
    static engine::Task CoLoadFromPackage();
    static void ApplyFromJson(std::string_view json);
    // Groups the rows into chapters and checks them, without keeping anything.
    static Outcome TryBuildLogic(const SubStoryData& data);

    static bool IsReady() { return !_chapters.empty(); }
    // Without regard to case; null for an unknown id.
    static const StoryChapterJson* GetById(std::string_view id);

private:
    static inline std::map<std::string, StoryChapterJson> _chapters;
};
