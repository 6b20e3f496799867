/*
 * Runs an engine inside a test, on a temporary folder and a clock that moves only when the test
 * steps it. Every log line passes through Record, which keeps it and sets errors apart; whatever
 * errors the test has not taken by the end become failures in the destructor.
 */
#include "support/EngineTest.h"

#include "desktop/Install.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

namespace {

fs::path MakeTemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "ringlight-test-XXXXXX";
    // mkdtemp writes the name it chose over the X's, so the pattern has to be a string that can be
    // changed.
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot make " + pattern);
    }
    return pattern;
}

} // namespace

// The folders and the listener are ready before the application starts, so errors from the start
// itself are recorded too.
EngineTest::EngineTest()
    : _folder(MakeTemporaryFolder()), _options{.dataFolder = _folder / "data",
                                               .overlayFolder = _folder / "overlay",
                                               .isSimulated = true,
                                               .seed = 1},
      _listener([this](engine::LogLevel level, std::string_view text) { Record(level, text); }) {
    fs::create_directories(_options.dataFolder);
    fs::create_directories(_options.overlayFolder);
    desktop::ForgetEarlierRun();
    _application.emplace(_options);
}

EngineTest::~EngineTest() {
    // Quits first, so that errors logged on the way out are still reported and the folder is no
    // longer in use when it goes.
    _application.reset();
    for (const std::string& error : _errors) {
        ADD_FAILURE() << "Unexpected error: " << error;
    }
    std::error_code ignored;
    fs::remove_all(_folder, ignored);
}

void EngineTest::Restart() {
    // emplace destroys the running application before it builds the new one, so two never overlap.
    // Recorded lines and errors carry over.
    _application.emplace(_options);
}

void EngineTest::WriteAsset(const std::string& address, const std::string& bytes) const {
    const fs::path file = _options.overlayFolder / address;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

engine::Object& EngineTest::NewObject(std::string name) {
    return engine::Scenes::Active().AddChild(std::move(name));
}

void EngineTest::StepFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        _application->Step(FrameSeconds);
    }
}

void EngineTest::StepSeconds(double seconds) {
    // Rounds, as a cast alone could lose a frame to an inexact quotient: 0.5 seconds are 30
    // frames.
    StepFrames(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is tested before each step, so one that already holds costs no frame.
    for (double waited = 0.0; !condition(); waited += FrameSeconds) {
        if (waited > limitSeconds) {
            return false;
        }
        StepFrames();
    }
    return true;
}

// Takes them from the errors only; HasLogged still finds the lines afterwards.
int EngineTest::TakeErrors(std::string_view text) {
    return static_cast<int>(std::erase_if(
        _errors, [text](const std::string& line) { return line.find(text) != line.npos; }));
}

bool EngineTest::HasLogged(std::string_view text) const {
    return std::ranges::any_of(
        _lines, [text](const std::string& line) { return line.find(text) != line.npos; });
}

void EngineTest::Record(engine::LogLevel level, std::string_view text) {
    _lines.emplace_back(text);
    if (level == engine::LogLevel::Error) {
        _errors.emplace_back(text);
    }
}
