#pragma once

#include "engine/scene/Component.h"

struct ChatSpawnRuleData;

// Paces the live chat, which gets livelier while the idol is tapped or dances, and with every rank.
class ChatSpawnController final : public engine::Component {
public:
    bool _playOnEnable = true;

    // The seconds between two entries at the player's rank. The rule may be null.
    static float GetSpawnInterval(const ChatSpawnRuleData* rule);

    void StartSpawn();
    void StopSpawn() { _spawnTask.Stop(); }

private:
    void OnEnabled() override;
    void OnDisabled() override { StopSpawn(); }
    engine::Task Spawn();

    engine::TaskHandle _spawnTask;
};
