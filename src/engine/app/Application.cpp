#include "engine/app/Application.h"

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/MixerDevice.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/net/Http.h"
#include "engine/net/Network.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/FrameHooks.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Files.h"
#include "engine/tasks/MainThread.h"
#include "engine/tasks/Scheduler.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pointers.h"
#include "engine/values/Random.h"

#include <csignal>
#include <malloc.h>

#include <random>

namespace engine {

namespace {

std::filesystem::path AssetsBesideProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}

// Left to itself, the allocator keeps the memory of pictures that have been freed.
void ReturnLargeBlocksWhenFreed() {
    constexpr int LargeBlockBytes = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
}

// Beyond a limit on the size of files the kernel would kill the process, which loses more than a
// write that fails as on a full disk: that is reported, and play goes on.
void FailWritesBeyondTheFileSizeLimit() {
    std::signal(SIGXFSZ, SIG_IGN);
}

void RunPhase(const std::function<void()>& phase) {
    if (phase) {
        Guarded(typeid(Program), phase);
    }
}

} // namespace

Application::Application(ApplicationOptions options) : _options(std::move(options)) {
    if (_options.assetFolder.empty()) {
        _options.assetFolder = AssetsBesideProgram();
    }
    _isPaused = _isQuitting = _isQuitRequested = false;
    _hasFocus = true;

    ReturnLargeBlocksWhenFreed();
    FailWritesBeyondTheFileSizeLimit();
    Assets::SetFolders(_options.assetFolder, _options.overlayFolder);
    Screen::SetWindowSize(_options.width, _options.height);
    Texture::ExpectDevice(!_options.isSimulated);
    Files::SetDataFolder(_options.dataFolder);
    Prefs::Open(_options.dataFolder);
    Time::Start(_options.isSimulated);
    WallClock::Start();
    Random::Seed(_options.seed ? *_options.seed : std::random_device()());
    Network::Set(Reachability::Wifi);
    Input::Start();
    Pointers::Start();
    Audio::SetDevice(_options.isSimulated ? nullptr : OpenMixerDevice());

    _current = this;
}

Application::~Application() {
    Quit();
    Prefs::Close();
    _current = nullptr;
}

Application& Application::Current() {
    if (!_current) {
        throw std::logic_error("the engine is not running");
    }
    return *_current;
}

void Application::Launch(const Program& program) {
    RunPhase(program.atRegistration);
    RunPhase(program.beforeFirstScene);
    Scenes::Load(program.firstScene, SceneMode::Single);
    Scenes::AdvanceLoads();
    RunPhase(program.afterFirstScene);
}

void Application::Step(double seconds) {
    if (_isPaused) {
        Time::PassWhilePaused(seconds);
        return;
    }
    Time::BeginFrame(seconds);
    Audio::Step();

    // What has come in from outside.
    Input::BeginFrame();
    Canvas::FitAllToScreen();
    MainThread::RunPosted();
    AssetLoadHandle::CompletePending();
    Http::Step();
    Scenes::AdvanceLoads();
    FrameHooks::RunFirstFrames();

    // The game's own work.
    Pointers::Dispatch();
    FrameHooks::RunFixedSteps();
    FrameHooks::RunFrame();
    Scheduler::Step();
    TweenRunner::Step();
    FrameHooks::RunLateFrame();

    // Settling what is to be drawn and kept.
    Layout::SettleAll();
    FrameHooks::RunBeforeCanvases();
    Scenes::DestroyDoomed();
    Prefs::EndFrame();
}

void Application::SetPaused(bool isPaused) {
    if (std::exchange(_isPaused, isPaused) != isPaused) {
        Audio::SetInBackground(isPaused);
        Scenes::BroadcastPause(isPaused);
        Prefs::Flush();
    }
}

void Application::SetFocus(bool hasFocus) {
    if (std::exchange(_hasFocus, hasFocus) != hasFocus) {
        Scenes::BroadcastFocus(hasFocus);
    }
}

void Application::Quit() {
    if (std::exchange(_isQuitting, true)) {
        return;
    }
    Scenes::BroadcastQuit();
    Scenes::DestroyAll();
    Scheduler::StopAll();
    TweenRunner::KillAll();
    Audio::SetDevice(nullptr);
    MainThread::DropPosted();
    AssetLoadHandle::AbandonPending();
    Http::AbortAll();
    Prefs::Flush();
}

} // namespace engine
