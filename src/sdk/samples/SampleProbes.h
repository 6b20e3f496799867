#pragma once

#include "engine/scene/Component.h"

// Small components that each try one thing and log what they find.
namespace tvk {

// Logs what is known of the device.
class Test final : public engine::Component {
private:
    void OnFirstFrame() override;
};

// Starts from a clean slate: it deletes EVERY preference, so it has no place in a game.
class TestEventBatch final : public engine::Component {
public:
    // For the buttons.
    static void Login();
    static void SendEvent();

private:
    void OnFirstFrame() override;
};

// Logs the steps of the SDK's start.
class TestSetting final : public engine::Component {
public:
    // Where an app would set up its attribution.
    void SetAdjust() {}

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;
};

} // namespace tvk
