/*
 * Measures the frames in which a screen is built and shown for the first time in a process.
 * RouteTo gives the script lines that prepare the save and open the screen, and
 * MeasureFirstOpening plays them around the launch. Meanwhile a FrameMeter passes every frame to
 * an Opening, which keeps those that belong to the opening until it has enough. AllScreens lists
 * the ids worth measuring.
 */
#include "app/Popups.h"
#include "bench/FrameMeter.h"
#include "bench/LateGame.h"
#include "bench/Statistics.h"
#include "bench/Trials.h"
#include "engine/tasks/MainThread.h"
#include "foundation/ui/BasePopupSO.h"
#include "foundation/ui/UIManager.h"

#include <numeric>

using namespace engine;

namespace bench {

namespace {

// Longer than any opening animation.
constexpr std::size_t OpeningFrames = 40;
constexpr double PatienceSeconds = 60;

// The script lines that open a screen as a player would, where it matters what it then shows.
struct Route {
    // Lines here without an `opening` mark a screen that the game brings up by itself after the
    // launch.
    std::string beforeLaunch;
    std::string opening;
};

Route RouteTo(PopupId screen) {
    switch (screen) {
    case PopupId::ClosetPopup:
        return {.opening = "press Closet"};
    case PopupId::HousePopup:
        return {.opening = "press Room"};
    case PopupId::SkillPopup:
        return {.opening = "press Skills"};
    case PopupId::GiftPopup:
        return {.opening = "press Gift"};
    case PopupId::ClaimAfkPopup:
        return {.opening = "away 3600"};
    case PopupId::RankUpPopup:
        return {.beforeLaunch = "save indexCurrentRankFollower 24"};
    case PopupId::DailyRewardPopup:
        return {.beforeLaunch = "save dailyRewardClaimedDays 3"};
    case PopupId::StoryLitePopup:
        return {.beforeLaunch = "save seenStoryIds [\"1-1\"]\n save pendingStoryIds [\"1-2\"]"};
    case PopupId::BuyNewHousePopup:
        return {.beforeLaunch = "save currentHouse 4", .opening = "press NewHouse"};
    // An empty route means that the screen is shown directly, without a press.
    default:
        return {};
    }
}

// Keeps the logic of the frames of an opening: the one that builds the screen, if that comes
// early, and those from the one that shows it.
class Opening {
public:
    explicit Opening(PopupId screen) : _screen(screen) {}

    // For a screen built in frame 10 and shown from frame 13, this keeps frame 10 and then frames
    // 13 to 51, which makes 40. Once seen, the screen counts as shown even if it closes again.
    void Note(const FrameCost& frame) {
        _isShown = _isShown || UIManager::IsPopupShowing(_screen);
        const bool isBuilt = UIManager::FindPopup(_screen) != nullptr;
        // The exchange stands first so that it runs on every frame. Behind the other condition it
        // could be skipped, and _isBuilt would go stale.
        if (std::exchange(_isBuilt, isBuilt) != isBuilt || (_isShown && !IsOver())) {
            _framesMs.push_back(frame.logicMs);
        }
    }

    bool IsOver() const { return _framesMs.size() >= OpeningFrames; }
    const std::vector<double>& FramesMs() const { return _framesMs; }

private:
    PopupId _screen;
    bool _isBuilt = false;
    bool _isShown = false;
    std::vector<double> _framesMs;
};

void ShowWithinAFrame(PopupId screen) {
    // Posted instead of called, so that the work of showing falls within a step that the meter
    // times.
    MainThread::Post(Callback<>::Unowned([screen] { UIManager::Instance()->ShowPopup(screen); }));
}

} // namespace

std::vector<PopupId> AllScreens() {
    std::vector<PopupId> screens;
    // Comes before the lookups below, which skip every id that has no resource data.
    RegisterPopups();
    for (const PopupId id : EnumValues<PopupId>) {
        if (ZORTool::UI::BasePopupSO::GetResourceData(id)) {
            screens.push_back(id);
        }
    }
    return screens;
}

Json MeasureFirstOpening(PopupId screen) {
    const Route route = RouteTo(screen);
    LateGame game;
    game.Play(route.beforeLaunch);
    Opening opening(screen);
    FrameMeter meter(game.GetPlayer());
    // In place before "start", because some screens appear during the launch or right after it.
    meter.onFrame = [&](const FrameCost& frame) { opening.Note(frame); };
    game.Play("start");

    const auto isOver = [&] { return opening.IsOver(); };
    // True for GamePlayUI and for screens such as RankUpPopup that a prepared save is enough to
    // raise. BuyNewHousePopup needs both its save line and a press, so it is not among them.
    const bool opensByItself =
        screen == PopupId::GamePlayUI || (!route.beforeLaunch.empty() && route.opening.empty());
    if (!opensByItself) {
        game.Play("until GamePlayUI\n wait 0.5\n" + route.opening);
        if (route.opening.empty()) {
            ShowWithinAFrame(screen);
        }
    }
    if (!game.GetPlayer().WaitUntil(isOver, PatienceSeconds)) {
        throw playtest::Failure(EnumName(screen) + " does not open");
    }

    const std::vector<double>& frames = opening.FramesMs();
    // What the opening costs over the same number of ordinary frames. With 39 frames of 2 ms and
    // one of 50 ms, the sum is 128, the usual cost 40 times 2, and the excess 48 ms.
    const double usual = Median(frames) * static_cast<double>(frames.size());
    return Json::Object{{"slowest_frame_ms", Percentile(frames, 1)},
                        {"beyond_usual_ms", std::reduce(frames.begin(), frames.end()) - usual}};
}

} // namespace bench
