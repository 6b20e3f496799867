/*
 * Decodes a picture once, on the background thread or on the one that calls Take, whichever comes
 * first. The queue holds weak pointers only, and a once flag settles who does the work.
 */
#include "engine/render/Decoding.h"

#include "engine/assets/AssetFile.h"

#include <condition_variable>
#include <deque>
#include <thread>
#include <utility>

namespace engine {

namespace {

// The thread that works ahead, and what it has yet to do.
class Worker {
public:
    void Add(std::weak_ptr<Decoding> decoding, bool goesFirst) {
        const std::scoped_lock lock(_mutex);
        _queue.insert(goesFirst ? _queue.begin() : _queue.end(), std::move(decoding));
        _wake.notify_one();
    }

private:
    void Run(const std::stop_token& stop) {
        std::unique_lock lock(_mutex);
        // The wait also ends on a stop request, and is still true if work is left, hence the
        // second test.
        while (_wake.wait(lock, stop, [this] { return !_queue.empty(); }) &&
               !stop.stop_requested()) {
            const std::weak_ptr<Decoding> next = _queue.front();
            _queue.pop_front();
            // Unlocked while decoding, so that Add need not wait for a whole picture.
            lock.unlock();
            if (const std::shared_ptr<Decoding> decoding = next.lock()) {
                decoding->Run();
            }
            lock.lock();
        }
    }

    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::deque<std::weak_ptr<Decoding>> _queue;
    // Declared last: the thread starts after the members it uses exist, and is joined before they
    // go.
    std::jthread _thread{[this](const std::stop_token& stop) { Run(stop); }};
};

} // namespace

void Decoding::Queue(bool isWanted) {
    static Worker worker;
    // Moving up adds a second entry at the front. The older one does no harm, as Run works once.
    if (!std::exchange(_isWanted, isWanted)) {
        worker.Add(weak_from_this(), isWanted);
    }
}

DeviceImage Decoding::Take() {
    Run();
    if (!_error.empty()) {
        throw AssetError(_error);
    }
    return std::move(_picture);
}

void Decoding::Run() {
    std::call_once(_once, [this] {
        try {
            _picture = DeviceImage(Bitmap::Decode(std::exchange(_file, {})), _format);
        } catch (const std::exception& error) {
            // Kept for Take to throw on its caller's thread; escaping here, it would leave the
            // once flag unset.
            _error = error.what();
        }
        _isDone = true;
    });
}

} // namespace engine
