/*
 * Collects work from any thread under a mutex and runs it where RunPosted is called.
 */
#include "engine/tasks/MainThread.h"

#include "engine/log/Log.h"

#include <mutex>
#include <utility>
#include <vector>

namespace engine {

namespace {

std::mutex mutex;
std::vector<Callback<>> posted;

std::vector<Callback<>> TakePosted() {
    const std::scoped_lock lock(mutex);
    return std::exchange(posted, {});
}

} // namespace

void MainThread::Post(Callback<> work) {
    const std::scoped_lock lock(mutex);
    posted.push_back(std::move(work));
}

void MainThread::RunPosted() {
    // The whole list is taken first, so work runs without the lock and may post again. What it
    // posts waits for the next call.
    for (const Callback<>& work : TakePosted()) {
        Guarded(typeid(MainThread), work);
    }
}

void MainThread::DropPosted() {
    TakePosted();
}

} // namespace engine
