#include "engine/scene/FrameHooks.h"

#include <algorithm>

namespace engine {

FrameHooks::Lists FrameHooks::_lists;

void FrameHooks::Enlist(Component& component) {
    for (std::size_t hook = 0; hook < _lists.size(); ++hook) {
        if (!component._listed[hook] && !component._unwanted[hook]) {
            component._listed.set(hook);
            _lists[hook].push_back(&component);
        }
    }
}

void FrameHooks::Unlist(const Component& component) {
    if (_areClosed) {
        return;
    }
    for (std::size_t hook = 0; hook < _lists.size(); ++hook) {
        if (component._listed[hook]) {
            std::ranges::replace(_lists[hook], &component, nullptr);
        }
    }
}

void FrameHooks::RunFirstFrames() {
    // In rounds: those enabled by a round's hooks wait for the next. By index, since the hooks
    // add to the list, and a destroyed component empties its place.
    List& waiting = _lists[Component::FirstFrame];
    while (!waiting.empty()) {
        const std::size_t count = waiting.size();
        for (std::size_t index = 0; index < count; ++index) {
            Component* component = waiting[index];
            if (!component) {
                continue;
            }
            component->_listed.reset(Component::FirstFrame);
            if (component->_isLive && !component->_isDoomed) {
                component->_unwanted.set(Component::FirstFrame);
                component->Run(&Component::OnFirstFrame);
            }
        }
        waiting.erase(waiting.begin(), waiting.begin() + static_cast<std::ptrdiff_t>(count));
    }
}

void FrameHooks::RunFixedSteps() {
    _unsteppedSeconds += Time::Delta();
    while (_unsteppedSeconds >= Time::FixedDelta) {
        _unsteppedSeconds -= Time::FixedDelta;
        Run(Component::FixedStep, &Component::OnFixedStep);
    }
}

void FrameHooks::RunFrame() {
    Run(Component::Frame, &Component::OnFrame);
}

void FrameHooks::RunLateFrame() {
    Run(Component::LateFrame, &Component::OnLateFrame);
}

void FrameHooks::RunBeforeCanvases() {
    Run(Component::BeforeCanvases, &Component::OnBeforeCanvases);
}

void FrameHooks::Run(Component::FrameHook hook, void (Component::*method)()) {
    RunFirstFrames();

    // By index, since hooks add to the list. Newcomers wait for the next pass.
    const List& list = _lists[hook];
    for (std::size_t index = 0, end = list.size(); index < end; ++index) {
        Component* component = list[index];
        if (component && component->_isLive && component->_unwanted[Component::FirstFrame]) {
            component->Run(method);
        }
    }
    Shed(hook);
}

// Drops the destroyed, the disabled and those that do not want the hook.
void FrameHooks::Shed(Component::FrameHook hook) {
    std::erase_if(_lists[hook], [hook](Component* component) {
        if (!component) {
            return true;
        }
        component->_listed[hook] = component->_isLive && !component->_unwanted[hook];
        return !component->_listed[hook];
    });
}

} // namespace engine
