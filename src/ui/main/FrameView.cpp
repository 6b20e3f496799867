/*
 * Draws a random viewer count from the followers, on a loop with random pauses and again whenever
 * the view event arrives.
 */
#include "ui/main/FrameView.h"

#include "data/save/StaticVariables.h"
#include "engine/text/Text.h"
#include "engine/values/Random.h"
#include "foundation/tools/NumberShortFormatter.h"

using engine::Random;

void FrameView::OnEnabled() {
    // Ends a loop left from an earlier enabling, so that two do not run side by side.
    _refreshLoop.Stop();
    _refreshLoop = StartTask(RefreshLoop());
    EventDispatcher::Instance().AddListener(EventName::OnChangeView,
                                            {this, &FrameView::OnChangeView});
}

void FrameView::OnDisabled() {
    EventDispatcher::Instance().RemoveListener(EventName::OnChangeView,
                                               {this, &FrameView::OnChangeView});
}

engine::Task FrameView::RefreshLoop() {
    while (true) {
        Refresh();
        co_await engine::Seconds(Random::Range(timeDelay.x, timeDelay.y));
    }
}

void FrameView::Refresh() {
    const engine::BigInteger followers = ZORTool::StaticVariables::Follower();
    float percent = Random::Range(duringRate.x, duringRate.y);
    if (followers <= followerMin) {
        percent = Random::Range(duringMinRate.x, duringMinRate.y);
    }
    // The percentage is cut to a whole number and the division drops the rest: 250 followers at
    // 22.7 percent give 250 * 22 / 100 = 55.
    textView->SetText(NumberShortFormatter::Format(followers * static_cast<int>(percent) / 100, 1));
}
