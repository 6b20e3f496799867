/*
 * Loads the quest file from the package, keeps its list and indexes it by id. CoLoadFromPackage
 * hands Store to CoLoadOne, which loads, parses and calls back. The index holds pointers into the
 * list, so whoever replaces the list must rebuild the index.
 */
#include "story/quests/QuestConfigLoader.h"

#include "data/tables/DataBuildPaths.h"
#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/values/JsonMapping.h"

using engine::Log;

namespace {

// A broken file gives an empty list. The loader then stays unready, and a later CoLoadFromPackage
// tries again.
QuestConfigList Parse(std::string_view json, std::string_view address) {
    try {
        return engine::FromJson<QuestConfigList>(json);
    } catch (const engine::JsonError& error) {
        Log::Error("[QuestConfigLoader] Parse failed {}: {}", address, error.what());
        return {};
    }
}

} // namespace

engine::Task QuestConfigLoader::CoLoadFromPackage() {
    if (IsReady()) {
        co_return;
    }
    const std::string address = DataBuildPaths::QuestNormalAssetPath;
    const engine::Callback<QuestConfigList> store = &QuestConfigLoader::Store;
    co_await CoLoadOne(address, store);
    Log::Info("[QuestConfigLoader] Ready={0} normal={1}", IsReady() ? "True" : "False",
              _normalById.size());
}

engine::Task QuestConfigLoader::CoLoadOne(std::string address,
                                          engine::Callback<QuestConfigList> onLoaded) {
    const auto load = engine::Assets::LoadAsync<engine::AssetFile>(address);
    co_await load.Wait();
    QuestConfigList list;
    if (const auto file = load.Result()) {
        list = Parse(file->bytes, address);
    } else {
        Log::Warning("[QuestConfigLoader] Load failed {}: {}", address, load.Error());
    }
    // The parsed list owns its texts, so the file can go before the callback runs.
    load.Release();
    onLoaded(std::move(list));
}

const QuestConfigEntry* QuestConfigLoader::GetNormalById(int id) {
    const auto found = _normalById.find(id);
    return found == _normalById.end() ? nullptr : found->second;
}

void QuestConfigLoader::Store(QuestConfigList list) {
    // Of two loads that overlap, the later must not replace entries that are in use.
    if (!IsReady()) {
        _normal = std::move(list);
        RebuildIndex();
    }
}

void QuestConfigLoader::RebuildIndex() {
    _normalById.clear();
    for (const QuestConfigEntry& entry : _normal.items) {
        // emplace keeps the first entry of an id. A repeat stays in the list but cannot be found
        // by id; ids of 0 or less are passed over without a warning.
        if (entry.id > 0 && !_normalById.emplace(entry.id, &entry).second) {
            Log::Warning("[QuestConfigLoader] Duplicate quest id={0}", entry.id);
        }
    }
}
