#pragma once

#include "engine/app/Application.h"
#include "engine/log/Log.h"
#include "engine/scene/Scenes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

// A running engine on a simulated clock, with a data folder of its own. Any error line that the
// test does not take fails it.
class EngineTest : public testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 60.0;

    EngineTest();
    ~EngineTest() override;

    engine::Application& App() { return *_application; }
    const std::filesystem::path& DataFolder() const { return _options.dataFolder; }

    // Quits and starts the engine again on the same data folder.
    void Restart();

    // Replaces the packaged asset of that address, or adds one.
    void WriteAsset(const std::string& address, const std::string& bytes) const;

    static engine::Object& NewObject(std::string name = "Object");

    void StepFrames(int count = 1);
    void StepSeconds(double seconds);

    // False if the condition does not come true in time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double limitSeconds = 30);

    // Removes the error lines that contain the text, and tells how many there were.
    [[nodiscard]] int TakeErrors(std::string_view text);
    bool HasLogged(std::string_view text) const;

private:
    void Record(engine::LogLevel level, std::string_view text);

    std::filesystem::path _folder;
    engine::ApplicationOptions _options;
    std::vector<std::string> _lines;
    std::vector<std::string> _errors;
    engine::LogListener _listener;
    std::optional<engine::Application> _application;
};
