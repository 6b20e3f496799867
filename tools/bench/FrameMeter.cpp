#include "bench/FrameMeter.h"

#include "bench/Gauges.h"
#include "engine/audio/Audio.h"
#include "engine/audio/MixerDevice.h"
#include "engine/render/Screen.h"

#include <thread>

using namespace engine;

namespace bench {

namespace {

constexpr double Millisecond = 0.001;

// The thread's own clock leaves out whatever else the machine is busy with. It would also leave
// out a wait for a picture that is still being decoded, so then the wall clock counts.
double SecondsToPrepare(RenderStats& stats) {
    const long sleeps = ThreadSleeps();
    const double wallStart = WallSeconds();
    const double start = ThreadCpuSeconds();
    stats = Renderer::Prepare();
    const double worked = ThreadCpuSeconds() - start;
    return ThreadSleeps() == sleeps ? worked : WallSeconds() - wallStart;
}

} // namespace

FrameMeter::FrameMeter(playtest::Player& player)
    : _player(player), _target(Screen::Width(), Screen::Height()) {
    _target.Bind();
    Audio::SetDevice(OpenMixerDevice());
    _player.SetFrameRunner([this](const std::function<void()>& step) { RunFrame(step); });
}

FrameMeter::~FrameMeter() {
    _player.SetFrameRunner({});
    Audio::SetDevice(nullptr);
}

void FrameMeter::RunFrame(const std::function<void()>& step) {
    const double frameEnd = WallSeconds() + _player.FrameSeconds();
    const double start = ThreadCpuSeconds();
    step();
    const double stepSeconds = ThreadCpuSeconds() - start;
    RenderStats stats;
    const double logicSeconds = stepSeconds + SecondsToPrepare(stats);

    Renderer::DrawPrepared(_target);
    if (onFrame) {
        onFrame({logicSeconds / Millisecond, stepSeconds / Millisecond, stats});
    }
    // The other threads get as long as they would in the window.
    std::this_thread::sleep_for(std::chrono::duration<double>(frameEnd - WallSeconds()));
}

} // namespace bench
