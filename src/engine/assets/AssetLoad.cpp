/*
 * Runs queued loads and tells those who wait for them. Begin puts a state in the pending list, and
 * CompletePending later runs its work on the calling thread, keeps the result or the error, and
 * then runs the callbacks. Copies of a handle and the list share the state, so a load goes on even
 * when its handles are gone.
 */
#include "engine/assets/AssetLoad.h"

#include "engine/log/Log.h"

#include <utility>
#include <vector>

namespace engine {

struct AssetLoadHandle::State {
    static std::vector<std::shared_ptr<State>>& Pending() {
        static std::vector<std::shared_ptr<State>> pending;
        return pending;
    }

    void Complete() {
        try {
            // The work is taken out before it runs, so the load counts as done even when it
            // throws.
            result = std::exchange(work, nullptr)();
        } catch (const std::exception& failure) {
            error = failure.what();
        }
        // A callback may release the load, which calls off those after it.
        for (const auto& callback : std::exchange(callbacks, {})) {
            // The loop walks a list already taken out of the state, so Release can reset the state
            // meanwhile.
            if (!isReleased) {
                Guarded(typeid(AssetLoadHandle), callback);
            }
        }
    }

    // Empty once the load is over.
    std::function<std::shared_ptr<const void>()> work;
    std::vector<Callback<>> callbacks;
    std::shared_ptr<const void> result;
    std::string error;
    bool isReleased = false;
};

bool AssetLoadHandle::IsValid() const {
    return _state && !_state->isReleased;
}

bool AssetLoadHandle::IsDone() const {
    // A handle to nothing and a released load count as done, so that waiting for them ends.
    return !_state || !_state->work;
}

bool AssetLoadHandle::Succeeded() const {
    return _state && _state->result;
}

const std::string& AssetLoadHandle::Error() const {
    static const std::string none;
    return _state ? _state->error : none;
}

void AssetLoadHandle::OnCompleted(Callback<> callback) const {
    if (!IsValid()) {
        return;
    }
    if (IsDone()) {
        callback();
    } else {
        _state->callbacks.push_back(std::move(callback));
    }
}

Task AssetLoadHandle::Wait() const {
    return WaitFor(*this);
}

// Takes the handle by value: the coroutine's copy keeps the state alive if the caller's handle
// goes away.
Task AssetLoadHandle::WaitFor(AssetLoadHandle load) {
    while (!load.IsDone()) {
        co_await NextFrame();
    }
}

void AssetLoadHandle::Release() const {
    // A callback may own the last other handle to this load.
    if (const std::shared_ptr<State> state = _state) {
        *state = {};
        // Must follow the reset, which sets it back to false.
        state->isReleased = true;
    }
}

void AssetLoadHandle::CompletePending() {
    // The list is emptied first, so a load begun by a callback waits for the next call.
    for (const std::shared_ptr<State>& state : std::exchange(State::Pending(), {})) {
        if (!state->isReleased) {
            state->Complete();
        }
    }
}

// Drops work and callbacks without running them. The handles stay valid and are done, with neither
// result nor error.
void AssetLoadHandle::AbandonPending() {
    for (const std::shared_ptr<State>& state : std::exchange(State::Pending(), {})) {
        *state = {};
    }
}

void AssetLoadHandle::Begin(std::function<std::shared_ptr<const void>()> work) {
    _state = std::make_shared<State>();
    _state->work = std::move(work);
    State::Pending().push_back(_state);
}

std::shared_ptr<const void> AssetLoadHandle::UntypedResult() const {
    return _state ? _state->result : nullptr;
}

} // namespace engine
