#include "app/Game.h"
#include "app/GameScenes.h"
#include "bench/Gauges.h"
#include "bench/LateGame.h"
#include "bench/Trials.h"
#include "desktop/Install.h"
#include "engine/app/Window.h"
#include "engine/input/Input.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Slider.h"
#include "foundation/ui/UIManager.h"

#include <csignal>
#include <thread>

using namespace engine;

namespace bench {

namespace {

constexpr double PatienceSeconds = 120;
constexpr int BlankFrames = 30;
constexpr std::chrono::seconds SettlingTime{1};
// Where the splash leaves its bar while it waits for the game to be ready.
constexpr float AlmostFullBar = 0.99f;

Task QuitAfter(double seconds) {
    co_await RealSeconds(seconds);
    Application::RequestQuit();
}

Task NoteMemory(double& most) {
    while (true) {
        most = std::max(most, ResidentMegabytes());
        co_await RealSeconds(0.1);
    }
}

// The largest screens one after the other, and then a hype phase.
Task Tour() {
    for (const PopupId screen : {PopupId::HousePopup, PopupId::SkillPopup, PopupId::ClosetPopup,
                                 PopupId::TaskPopup, PopupId::TicketShopPopup}) {
        UIManager::Instance()->ShowPopup(screen);
        co_await RealSeconds(1);
        UIManager::Instance()->HidePopup(screen);
        UIManager::Instance()->ShowPopup(PopupId::GamePlayUI);
        co_await RealSeconds(1);
    }
    Input::FeedMouseButton(true, Screen::Size() / 2);
    co_await Until(LateGame::IsInHype);
    Input::FeedMouseButton(false, Screen::Size() / 2);
    co_await RealSeconds(3);
}

// The splash's loading bar, or nothing once the splash has gone.
const Slider* FindLoadingBar() {
    const Object* scene = Scenes::Find(SplashSceneName);
    const Object* splash = scene ? scene->Find("Splash") : nullptr;
    return splash ? splash->GetInChildren<Slider>() : nullptr;
}

// The stages of the launch, for the details, in seconds since the process started: the first frame
// on screen, and the steps that first moved the bar and took it to its end.
Task WatchFirstFrame(Json& figures, double started) {
    // Within the first frame's step, and then after it has been drawn.
    co_await NextFrame();
    co_await NextFrame();
    figures.Set("first_frame_s", WallSeconds() - started);
    figures.Set("first_frame_cpu_s", ProcessCpuSeconds());
    figures.Set("first_frame_main_cpu_s", ThreadCpuSeconds());
}

Task WatchBar(Json& figures, double started) {
    const auto barValue = [] {
        const Slider* bar = FindLoadingBar();
        return bar ? bar->Value() : 1.0f;
    };
    co_await Until([&] { return barValue() > 0.0f; });
    figures.Set("bar_moves_s", WallSeconds() - started);
    co_await Until([&] { return barValue() >= AlmostFullBar; });
    figures.Set("bar_full_s", WallSeconds() - started);
}

// Ends paused, as if the window had been minimised.
Task WatchGame(Json& figures, double started, bool isBrief, std::function<void()> onPaused) {
    co_await Until([] { return UIManager::IsPopupShowing(PopupId::GamePlayUI); });
    // By then its first frame has been drawn.
    co_await NextFrame();
    figures.Set("launch_s", WallSeconds() - started);
    figures.Set("launch_cpu_s", ProcessCpuSeconds());
    figures.Set("launch_main_cpu_s", ThreadCpuSeconds());

    double mostMemory = 0;
    TaskHandle noting = StartDetached(NoteMemory(mostMemory));
    const auto firstFrame = Time::Frame();
    const double start = Time::Real();
    co_await RealSeconds(0.5);
    if (!isBrief) {
        co_await Tour();
    }
    noting.Stop();
    figures.Set("resident_mb", mostMemory);
    figures.Set("frames_a_second", (Time::Frame() - firstFrame) / (Time::Real() - start));
    Application::Current().SetPaused(true);
    onPaused();
}

// The share of one processor that all threads together take.
double CpuPercentOver(double seconds) {
    const double start = ProcessCpuSeconds();
    const double wallStart = WallSeconds();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    return 100 * (ProcessCpuSeconds() - start) / (WallSeconds() - wallStart);
}

} // namespace

Json MeasureBlankWindow() {
    const ApplicationOptions options;
    const GraphicsContext context(GraphicsContext::Kind::Window, "", options.width, options.height);
    for (int frame = 0; frame < BlankFrames; ++frame) {
        context.Device().Clear(Color::Black());
        context.ShowFrame();
    }
    return Json::Object{{"resident_mb", ResidentMegabytes()}};
}

Json MeasureWindow(double started, bool isBrief) {
    const playtest::TemporaryFolder folder;
    Application application({.dataFolder = folder.Path()});
    PrepareLateGame();
    GraphicsContext::FindDisplay();
    desktop::Install();
    application.Launch(GameProgram());
    Window window(application, "Ringlight");

    Json figures = Json::Object{};
    std::jthread pauseWatcher;
    const auto watchPause = [&] {
        pauseWatcher = std::jthread([&] {
            std::this_thread::sleep_for(SettlingTime);
            figures.Set("paused_cpu_percent", CpuPercentOver(isBrief ? 0.5 : 5));
            std::raise(SIGTERM);
        });
    };
    StartDetached(WatchFirstFrame(figures, started));
    StartDetached(WatchBar(figures, started));
    StartDetached(WatchGame(figures, started, isBrief, watchPause));
    StartDetached(QuitAfter(PatienceSeconds));
    window.Run();
    desktop::Shutdown();
    if (!pauseWatcher.joinable()) {
        throw playtest::Failure("the game in the window did not get to the end of its tour");
    }
    pauseWatcher.join();
    return figures;
}

} // namespace bench
