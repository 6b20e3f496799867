/*
 * Reads the story logic JSON, keeps its chapters in file order and indexes them by id. The
 * packaged load passes its bytes to ApplyFromJson, which clears the old state, parses and then
 * builds the index. Triggers stay as text until CollectMatching parses them.
 */
#include "story/data/StoryLogicLoader.h"

#include "data/tables/DataBuildPaths.h"
#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/values/JsonMapping.h"
#include "story/data/StoryTriggerParser.h"

using engine::Log;

engine::Task StoryLogicLoader::CoLoadFromPackage() {
    // A failed load leaves the loader not ready, so calling this again makes a new attempt.
    if (IsReady()) {
        co_return;
    }
    _loadAttempted = true;
    const auto load =
        engine::Assets::LoadAsync<engine::AssetFile>(DataBuildPaths::StoryLogicAssetPath);
    co_await load.Wait();
    if (const auto file = load.Result()) {
        ApplyFromJson(file->bytes);
    } else {
        Log::Error("[StoryLogicLoader] Packaged file load failed: {} ({})",
                   DataBuildPaths::StoryLogicAssetPath, load.Error());
    }
    load.Release();
}

void StoryLogicLoader::ApplyFromJson(std::string_view json) {
    // The index holds pointers into _data, so it is emptied before the data are replaced and
    // rebuilt after the parse.
    _byId.clear();
    _data = {};
    _loadAttempted = true;
    if (TryParse(json)) {
        IndexChapters();
        Log::Info("[StoryLogicLoader] Loaded {0} chapters. ready={1}", _byId.size(),
                  IsReady() ? "True" : "False");
    }
}

bool StoryLogicLoader::TryParse(std::string_view json) {
    if (engine::IsBlank(json)) {
        Log::Error("[StoryLogicLoader] Empty JSON.");
        return false;
    }
    try {
        const engine::Json document = engine::Json::Parse(json);
        _data = engine::FromJsonNode<StoryLogicData>(document);
        // A missing or null list fails here. An empty list passes, but with nothing to index
        // IsReady() remains false.
        if (const engine::Json* chapters = document.Find("chapters");
            chapters && !chapters->IsNull()) {
            return true;
        }
        Log::Error("[StoryLogicLoader] chapters null.");
    } catch (const engine::JsonError& error) {
        Log::Error("[StoryLogicLoader] Parse failed: {}", error.what());
    }
    return false;
}

void StoryLogicLoader::IndexChapters() {
    for (const StoryChapterJson& chapter : _data.chapters) {
        if (engine::IsBlank(chapter.id)) {
            continue;
        }
        // The first chapter with an id keeps its place in the index. Later duplicates, like
        // chapters with a blank id, can still be reached through GetAll and CollectMatching.
        if (!_byId.emplace(engine::ToUpper(chapter.id), &chapter).second) {
            Log::Warning("[StoryLogicLoader] Duplicate chapter id={}", chapter.id);
        }
    }
}

void StoryLogicLoader::EnsureLoaded() {
    if (!_loadAttempted) {
        Log::Warning("[StoryLogicLoader] Called before the packaged file had loaded.");
    }
}

const std::vector<StoryChapterJson>& StoryLogicLoader::GetAll() {
    EnsureLoaded();
    return _data.chapters;
}

const StoryChapterJson* StoryLogicLoader::GetById(std::string_view id) {
    EnsureLoaded();
    const auto found = _byId.find(engine::ToUpper(id));
    return found == _byId.end() ? nullptr : found->second;
}

StoryLogicLoader::Chapters StoryLogicLoader::CollectMatching(StoryTriggerKind kind,
                                                             const Predicate& predicate) {
    Chapters matches;
    for (const StoryChapterJson& chapter : GetAll()) {
        const StoryTriggerSpec trigger = StoryTriggerParser::Parse(chapter.trigger);
        // The kind is compared first, so the predicate sees only chapters of the wanted kind, each
        // with its parsed trigger.
        if (trigger.Kind == kind && (!predicate || predicate(chapter, trigger))) {
            matches.push_back(&chapter);
        }
    }
    return matches;
}
