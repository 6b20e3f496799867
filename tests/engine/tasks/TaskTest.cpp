/*
 * Drives coroutine tasks through stepped frames and checks when they wake, stop and fail. Tasks
 * append marks to a shared trace, which the fixture empties, and '!' mostly stands where a task
 * must not arrive. A task started on a component is bound to that host, while a detached one has
 * none. The frames stepped here are a sixtieth of a second long, which the expected counts rely
 * on.
 */
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Semaphore.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

std::string trace;

class Worker : public Component {
public:
    template <class Delay>
    Task MarkAfter(double seconds, char mark) {
        co_await Delay(seconds);
        trace += mark;
    }

    // Takes the pointer by value, so the suspended coroutine owns a share of it. The use count
    // thus tells whether the coroutine has been released.
    Task Hold(std::shared_ptr<int> held) {
        co_await Seconds(*held);
        trace += '!';
    }

    Task SwitchOff(bool afterAFrame) {
        if (afterAFrame) {
            co_await NextFrame();
        }
        // Stops this very task, which can't be torn down while it runs; it goes on to the next
        // co_await and ends there.
        Owner().SetActive(false);
        trace += 'a';
        co_await NextFrame();
        trace += '!';
    }

    Task TakeTurn(Semaphore* semaphore, char mark) {
        // The turn is held until the coroutine ends or is stopped, when its destructor gives it
        // back. The semaphore must outlive the tasks that point to it.
        const auto turn = co_await semaphore->Enter();
        trace += mark;
        co_await Seconds(1);
    }
};

// An even value finishes without ever waiting; an odd one fails only after a frame, so both ways
// of passing on an outcome are covered.
TaskOf<int> Halve(int value) {
    if (value % 2 != 0) {
        co_await NextFrame();
        throw std::runtime_error("odd");
    }
    co_return value / 2;
}

Task HalveMany() {
    int sum = 0;
    for (int round = 0; round < 200'000; ++round) {
        // Each round adds 1 and completes at once. If every such return took a little more of the
        // stack, 200,000 of them would overflow it.
        sum += co_await Halve(2);
    }
    trace = std::to_string(sum);
    co_await Halve(1);
    trace += '!';
}

// The delay yields true if it ran its full time and false if it was cancelled. Copies of a
// Cancellation share their state, so the caller can cancel through its own.
Task MarkUnlessCancelled(Cancellation cancellation) {
    const bool hasElapsed = co_await CancellableDelay(100, cancellation);
    trace += hasElapsed ? '!' : 'c';
}

Task CancelAfterFrames(Cancellation cancellation, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        co_await NextFrame();
    }
    cancellation.Cancel();
}

// Busy for a frame before it waits, and cancelled meanwhile.
Task MarkUnlessCancelledAfterAFrame(Cancellation cancellation) {
    co_await NextFrame();
    co_await MarkUnlessCancelled(cancellation);
}

class Tasks : public EngineTest {
protected:
    Tasks() { trace.clear(); }

    Worker& worker = NewObject().Add<Worker>();
};

TEST_F(Tasks, WaitsNeverEndEarlyAndFollowTheirOwnClock) {
    worker.StartTask(worker.MarkAfter<Seconds>(0, '0'));
    worker.StartTask(worker.MarkAfter<Seconds>(1, 'g'));
    worker.StartTask(worker.MarkAfter<RealSeconds>(1, 'r'));
    EXPECT_EQ(trace, "");
    // With the scale at 0 the game clock stands still, so the wait of one game second gets
    // nowhere, while the real one ends in the 60th frame. At scale 2 the game second then takes 30
    // frames.
    Time::SetScale(0);
    StepFrames(59);
    EXPECT_EQ(trace, "0");
    StepFrames();
    EXPECT_EQ(trace, "0r");
    Time::SetScale(2);
    StepFrames(30);
    EXPECT_EQ(trace, "0rg");
}

TEST_F(Tasks, StoppingReleasesWhatATaskHolds) {
    const auto held = std::make_shared<int>(1);
    TaskHandle handle = worker.StartTask(worker.Hold(held));
    handle.Stop();
    // Holds right after Stop(), with no frame in between.
    EXPECT_EQ(held.use_count(), 1);
    StepSeconds(2);
    EXPECT_EQ(trace, "");
}

TEST_F(Tasks, OneThatStopsItselfRunsOnToItsNextWait) {
    for (const bool afterAFrame : {false, true}) {
        // The round before switched the object off, and a task needs an active host.
        worker.Owner().SetActive(true);
        worker.StartTask(worker.SwitchOff(afterAFrame));
        StepFrames(3);
    }
    EXPECT_EQ(trace, "aa");
}

TEST_F(Tasks, NestedTasksPassResultsAndFaultsWithoutGrowingTheStack) {
    const TaskHandle handle = worker.StartTask(HalveMany());
    StepFrames(2);
    EXPECT_EQ(trace, "200000");
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(TakeErrors("Worker] Uncaught exception: odd"), 1);
}

TEST_F(Tasks, OnAnotherHostAMemberTaskOutlivesDeactivationButNotDestruction) {
    auto& guest = NewObject().Add<Worker>();
    worker.StartTask(guest.MarkAfter<Seconds>(1, 'a'));
    worker.StartTask(guest.MarkAfter<Seconds>(2, '!'));
    // The host is the other worker, so this doesn't stop the tasks. Destroying the guest does,
    // since they run on its members.
    guest.Owner().SetActive(false);
    StepSeconds(1);
    guest.Owner().Destroy();
    StepSeconds(2);
    EXPECT_EQ(trace, "a");
}

TEST_F(Tasks, AWaitingMemberTaskStopsInTheFrameAfterItsObjectIsDestroyed) {
    auto& guest = NewObject().Add<Worker>();
    const TaskHandle guests = worker.StartTask(guest.MarkAfter<Seconds>(100, '!'));
    const TaskHandle own = worker.StartTask(worker.MarkAfter<Seconds>(100, '!'));
    StepFrames(3);
    guest.Owner().Destroy();
    StepFrames();
    // The guest goes at the end of the frame just stepped, so its task is found out in the next,
    // long before its wait of 100 seconds is over.
    EXPECT_TRUE(guests.IsRunning());
    StepFrames();
    EXPECT_FALSE(guests.IsRunning());
    EXPECT_TRUE(own.IsRunning());
}

// The long waits of those that stop must not hold up those that come after them.
TEST_F(Tasks, EachTaskWakesWhenItIsDueWhileOthersStop) {
    std::vector<TaskHandle> handles;
    for (const auto& [seconds, mark] : {std::pair{5.0, 'x'},
                                        {0.1, 'a'},
                                        {5.0, 'y'},
                                        {0.2, 'b'},
                                        {0.3, 'c'},
                                        {5.0, 'z'},
                                        {0.45, 'd'}}) {
        handles.push_back(worker.StartTask(worker.MarkAfter<Seconds>(seconds, mark)));
    }
    StepFrames();
    handles[0].Stop();
    handles[2].Stop();
    StepFrames();
    handles[5].Stop();
    // About 0.28 seconds in all by now: past 0.1 and 0.2, but short of 0.3.
    StepSeconds(0.25);
    EXPECT_EQ(trace, "ab");
    StepSeconds(0.1);
    EXPECT_EQ(trace, "abc");
    // Started last but due at about 0.4, before 'd' at 0.45, so it must overtake a task that
    // already waits.
    worker.StartTask(worker.MarkAfter<Seconds>(0.02, 'e'));
    StepSeconds(0.1);
    EXPECT_EQ(trace, "abced");
}

TEST_F(Tasks, RepeatingCallsKeepTheirBeat) {
    // Calls fall due at 0.5 + 0.11 * n, and n = 99 gives 11.39, so 100 fit into 11.45 seconds. The
    // interval is 6.6 frames; rounding each one up to 7 would lose several calls.
    worker.CallRepeating(0.5f, 0.11f, [] { trace += '.'; });
    StepSeconds(11.45);
    EXPECT_EQ(trace.size(), 100U);
}

TEST_F(Tasks, TheSemaphoreServesInOrderAndSurvivesAStoppedHolder) {
    Semaphore semaphore;
    TaskHandle holder = worker.StartTask(worker.TakeTurn(&semaphore, 'a'));
    worker.StartTask(worker.TakeTurn(&semaphore, 'b'));
    // Hands the turn to 'b', which already waits, so 'c' has to queue behind it.
    holder.Stop();
    worker.StartTask(worker.TakeTurn(&semaphore, 'c'));
    StepSeconds(0.5);
    EXPECT_EQ(trace, "ab");
    StepSeconds(2);
    EXPECT_EQ(trace, "abc");
    EXPECT_TRUE(semaphore.IsFree());
}

TEST_F(Tasks, ACancelledDelayEndsAtOnce) {
    const Cancellation cancellation;
    StartDetached(MarkUnlessCancelled(cancellation));
    cancellation.Cancel();
    StepFrames();
    EXPECT_EQ(trace, "c");
}

// A frame's step sees a cancel that came before its turn in the step, and the next frame's one
// that came after: while the delay is far from due, as when it is near.
TEST_F(Tasks, ACancelledDelayEndsInTheFirstStepAfterTheCancel) {
    struct Case {
        bool isCancelledFirst;
        bool waitsAFrameFirst;
        int framesToCancel;
        int framesToEnd;
    };
    // Cancelled in frame 3, a waiter whose turn comes later in that frame ends in 3, and one whose
    // turn was earlier ends in 4. In the last two cases the cancel comes before the delay begins
    // in frame 1, and the delay ends in frame 2.
    const Case cases[] = {
        {true, false, 3, 3},
        {false, false, 3, 4},
        {false, true, 0, 2},
        {true, true, 1, 2},
    };
    for (const Case& test : cases) {
        trace.clear();
        const Cancellation cancellation;
        const auto waiter = [&] {
            return test.waitsAFrameFirst ? MarkUnlessCancelledAfterAFrame(cancellation)
                                         : MarkUnlessCancelled(cancellation);
        };
        if (test.isCancelledFirst) {
            StartDetached(CancelAfterFrames(cancellation, test.framesToCancel));
            StartDetached(waiter());
        } else {
            StartDetached(waiter());
            StartDetached(CancelAfterFrames(cancellation, test.framesToCancel));
        }
        // Stops one frame short, so that the end is pinned to an exact frame and not just to a
        // latest one.
        StepFrames(test.framesToEnd - 1);
        EXPECT_EQ(trace, "");
        StepFrames();
        EXPECT_EQ(trace, "c");
    }
}

} // namespace
