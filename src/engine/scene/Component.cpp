#include "engine/scene/Component.h"

#include "engine/log/Log.h"
#include "engine/scene/FrameHooks.h"
#include "engine/scene/Scenes.h"
#include "engine/tasks/Scheduler.h"

namespace engine {

namespace {

// The handle is listed before the task runs, since its first steps may deactivate the object.
TaskHandle StartListed(Task task, const Component& host, std::vector<TaskHandle>& list) {
    std::erase_if(list, [](const TaskHandle& handle) { return !handle.IsRunning(); });
    const TaskHandle handle = Scheduler::Prepare(std::move(task), typeid(host));
    list.push_back(handle);
    Scheduler::Launch(handle);
    return handle;
}

void StopAll(std::vector<TaskHandle>& list) {
    for (TaskHandle& handle : std::exchange(list, {})) {
        handle.Stop();
    }
}

Task CallOnce(float delay, Callback<> callback) {
    co_await Seconds(delay);
    callback();
}

Task CallForEver(float delay, float period, Callback<> callback, const std::type_info* source) {
    // Each call is timed from the start, so that late frames do not add up.
    for (double due = Time::Game() + delay;; due = std::max(due + period, Time::Game())) {
        co_await Seconds(due - Time::Game());
        Guarded(*source, callback);
    }
}

} // namespace

Component::Component(const Component& original)
    : Referable(original), _isEnabled(original._isEnabled) {}

Component::~Component() {
    if (_listed.any()) {
        FrameHooks::Unlist(*this);
    }
    StopAll(_tasks);
    StopAll(_calls);
}

Transform& Component::GetTransform() const {
    return _owner->GetTransform();
}

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    if (_owner) {
        Synchronise();
    }
}

TaskHandle Component::StartTask(Task task) {
    if (!_owner->IsActiveInTree() || _isRetired) {
        Log::Warning("[{}] No task can start on the inactive object '{}'.", TypeName(typeid(*this)),
                     _owner->Path());
        return {};
    }
    return StartListed(std::move(task), *this, _tasks);
}

void Component::StopAllTasks() {
    StopAll(_tasks);
}

TaskHandle Component::CallAfter(float seconds, Callback<> callback) {
    return StartListed(CallOnce(seconds, std::move(callback)), *this, _calls);
}

TaskHandle Component::CallRepeating(float delay, float period, Callback<> callback) {
    return StartListed(CallForEver(delay, period, std::move(callback), &typeid(*this)), *this,
                       _calls);
}

void Component::Destroy() {
    if (!std::exchange(_isDoomed, true)) {
        Scenes::DestroyLater(*this);
    }
}

// Guarded by hand, so that the type is looked up only for a fault.
void Component::Run(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (const std::exception& error) {
        Log::Fault(typeid(*this), error);
    }
}

// Compares what is with what should be, so that hooks may switch things as often as they like.
void Component::Synchronise() {
    if (!_isCreated && !_isDoomed && _owner->IsActiveInTree()) {
        _isCreated = true;
        Run(&Component::OnCreated);
    }
    const bool shouldLive = _isCreated && !_isRetired && _isEnabled && _owner->IsActiveInTree();
    if (shouldLive && !_isLive && !_isDoomed) {
        _isLive = true;
        FrameHooks::Enlist(*this);
        Run(&Component::OnEnabled);
    } else if (!shouldLive && _isLive) {
        _isLive = false;
        Run(&Component::OnDisabled);
    }
}

void Component::Retire() {
    if (std::exchange(_isRetired, true)) {
        return;
    }
    Synchronise();
    if (_isCreated) {
        Run(&Component::OnDestroyed);
    }
    StopAll(_tasks);
    StopAll(_calls);
}

} // namespace engine
