#pragma once

#include "engine/scene/Delegate.h"
#include "engine/tasks/Task.h"
#include "story/quests/QuestConfig.h"

#include <map>

// Holds the quest file for the whole run. Once it is ready, its entries stay where they are.
class QuestConfigLoader final {
public:
    // Start-up hook: forgets what an earlier run in the same process left.
    static void ResetStatics() {
        _normal = {};
        _normalById.clear();
    }
    QuestConfigLoader() = delete;

    // The last load gave at least one quest.
    static bool IsReady() { return !_normal.items.empty(); }
    // Does nothing once the loader is ready.
    static engine::Task CoLoadFromPackage();
    // Always calls back; after a failure, which it logs, with an empty list.
    static engine::Task CoLoadOne(std::string address, engine::Callback<QuestConfigList> onLoaded);

    // In file order, whatever their ids.
    static const std::vector<QuestConfigEntry>& GetNormalAll() { return _normal.items; }
    // The first entry with that id. Null for an unknown id, and for one of 0 or less.
    static const QuestConfigEntry* GetNormalById(int id);
    static const QuestConfigEntry* GetById(int id) { return GetNormalById(id); }

private:
    static void Store(QuestConfigList list);
    static void RebuildIndex();

    static inline QuestConfigList _normal;
    static inline std::map<int, const QuestConfigEntry*> _normalById;
};
