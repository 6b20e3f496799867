/*
 * Reads the sub-story file, cuts its rows into chapters, has SubStoryAssembler build each and
 * keeps them by id. The set is accepted or refused as a whole, since one faulty chapter ends the
 * build. ApplyFromJson logs a refusal, while TryBuildLogic hands the fault back and leaves the
 * stored chapters alone.
 */
#include "story/data/SubStoryLogicLoader.h"

#include "data/tables/DataBuildPaths.h"
#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/values/JsonMapping.h"
#include "story/data/StoryPriorityOrder.h"
#include "story/data/SubStoryAssembler.h"
#include "story/data/SubStoryError.h"

#include <algorithm>

using engine::IsBlank;
using engine::Log;

namespace {

using Chapters = std::vector<StoryChapterJson>;

bool HasChapter(const Chapters& chapters, std::string_view id) {
    return std::ranges::find(chapters, id, &StoryChapterJson::id) != chapters.end();
}

bool OpensChapter(const SubStoryRowData& row) {
    return !IsBlank(row.ChapterId);
}

Chapters BuildChapters(const std::vector<SubStoryRowData>& rows) {
    auto first = rows.begin();
    // Rows above the first id belong to no chapter. They are skipped, unless they hold dialogue
    // that would be lost.
    for (; first != rows.end() && !OpensChapter(*first); ++first) {
        if (!IsBlank(first->TextConversation)) {
            throw SubStoryError("Dialogue before the first Chapter_ID.", *first,
                                SubStoryColumn::TextConversation);
        }
    }
    Chapters chapters;
    while (first != rows.end()) {
        const std::string id = engine::ToUpper(engine::Trim(first->ChapterId));
        if (HasChapter(chapters, id)) {
            throw SubStoryError("Duplicate chapter " + id + ".", *first, SubStoryColumn::ChapterId);
        }
        // A chapter runs up to the next row with an id. With ids in rows 0 and 4 of six, the
        // chapters get rows 0 to 3 and 4 to 5. Searching from first + 1 means that each has at
        // least one row, as BuildChapter requires.
        const auto next = std::find_if(first + 1, rows.end(), OpensChapter);
        chapters.push_back(SubStoryAssembler::BuildChapter(id, {first, next}));
        first = next;
    }
    return chapters;
}

StoryLogicData BuildLogic(const SubStoryData& data) {
    if (!data.Items) {
        throw SubStoryError("Missing Items.");
    }
    Chapters chapters = BuildChapters(*data.Items);
    // BuildChapter refuses a chapter that is not listed, and this loop a listed one without a
    // chapter, so together they make both sets equal.
    for (const std::string_view id : StoryPriorityOrder::Ids()) {
        if (StoryPriorityOrder::IsSubStory(id) && !HasChapter(chapters, id)) {
            throw SubStoryError(fmt::format("Missing chapter {} from PriorityOrder.", id));
        }
    }
    std::ranges::sort(chapters, {}, [](const StoryChapterJson& chapter) {
        return StoryPriorityOrder::GetPriority(chapter.id);
    });
    return {std::move(chapters)};
}

} // namespace

engine::Task SubStoryLogicLoader::CoLoadFromPackage() {
    if (IsReady()) {
        co_return;
    }
    const auto load =
        engine::Assets::LoadAsync<engine::AssetFile>(DataBuildPaths::SubStoryAssetPath);
    co_await load.Wait();
    if (const auto file = load.Result()) {
        ApplyFromJson(file->bytes);
    } else {
        Log::Error("[SubStoryLogicLoader] Could not load {}.", DataBuildPaths::SubStoryAssetPath);
    }
    // The file is let go only after ApplyFromJson has finished reading its bytes.
    load.Release();
}

void SubStoryLogicLoader::ApplyFromJson(std::string_view json) {
    // The old chapters go first and new ones are added only once the whole build has succeeded, so
    // bad data leaves none at all, not a mixture.
    _chapters.clear();
    try {
        StoryLogicData logic = BuildLogic(engine::FromJson<SubStoryData>(json));
        for (StoryChapterJson& chapter : logic.chapters) {
            // The key is copied out first, because the chapter that holds it is moved in the same
            // call.
            const std::string id = chapter.id;
            _chapters.emplace(id, std::move(chapter));
        }
        Log::Info("[SubStoryLogicLoader] Loaded {0} branch chapters.", _chapters.size());
    } catch (const std::runtime_error& error) {
        Log::Error("[SubStoryLogicLoader] Invalid data: {}", error.what());
    }
}

SubStoryLogicLoader::Outcome SubStoryLogicLoader::TryBuildLogic(const SubStoryData& data) {
    try {
        return {.logic = BuildLogic(data)};
    } catch (const SubStoryError& error) {
        return {.error = error.fault};
    }
}

const StoryChapterJson* SubStoryLogicLoader::GetById(std::string_view id) {
    // Ids are stored in upper case by BuildChapters, so the lookup ignores case. The result points
    // into _chapters and is lost when ApplyFromJson runs again.
    const auto found = _chapters.find(engine::ToUpper(id));
    return found == _chapters.end() ? nullptr : &found->second;
}
