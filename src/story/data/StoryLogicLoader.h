#pragma once

#include "engine/tasks/Task.h"
#include "story/data/StoryLogicData.h"
#include "story/data/StoryTriggerSpec.h"

#include <functional>
#include <map>
#include <string_view>

// Holds the main chapters for the whole run. A failure is logged and leaves it empty. The records
// that it hands out are good until the next document is applied.
class StoryLogicLoader final {
public:
    // Start-up hook: forgets what an earlier run in the same process left.
    static void ResetStatics() {
        _data = {};
        _byId.clear();
        _loadAttempted = false;
    }
    using Chapters = std::vector<const StoryChapterJson*>;
    using Predicate = std::function<bool(const StoryChapterJson&, const StoryTriggerSpec&)>;

    // Does nothing once the loader is ready.
    static engine::Task CoLoadFromPackage();
    static void ApplyFromJson(std::string_view json);
    // Only warns when it is too early; it starts no load.
    static void EnsureLoaded();

    static bool IsReady() { return !_byId.empty(); }
    static bool IsLoaded() { return IsReady(); }

    // In file order.
    static const std::vector<StoryChapterJson>& GetAll();
    // Without regard to case; null for an unknown id.
    static const StoryChapterJson* GetById(std::string_view id);
    static Chapters CollectByTriggerKind(StoryTriggerKind kind) {
        return CollectMatching(kind, {});
    }
    // An empty predicate accepts every chapter of the kind.
    static Chapters CollectMatching(StoryTriggerKind kind, const Predicate& predicate);

private:
    static bool TryParse(std::string_view json);
    static void IndexChapters();

    static inline StoryLogicData _data;
    // By the id in upper case.
    static inline std::map<std::string, const StoryChapterJson*> _byId;
    static inline bool _loadAttempted = false;
};
