#include "sdk/offline/ScheduledTaskRunnerService.h"

#include "engine/log/Log.h"

namespace tvk {
namespace {

constexpr double MillisecondsPerSecond = 1000.0;

} // namespace

engine::Task ScheduledTaskRunnerService::StartAsync(Work doWorkAsync) {
    const engine::Cancellation cancellation = cts.emplace();
    while (!cancellation.IsCancelled()) {
        if (semaphore.IsFree()) {
            co_await RunPass(doWorkAsync);
        }
        co_await engine::CancellableDelay(delayMilliseconds / MillisecondsPerSecond, cancellation);
    }
}

engine::Task ScheduledTaskRunnerService::RunPass(Work doWorkAsync) {
    const auto turn = co_await semaphore.Enter();
    try {
        co_await doWorkAsync();
    } catch (const std::exception& failure) {
        engine::Log::Fault(typeid(*this), failure);
    }
}

void ScheduledTaskRunnerService::RequestStop() {
    if (const auto cancellation = std::exchange(cts, std::nullopt)) {
        cancellation->Cancel();
    }
}

} // namespace tvk
