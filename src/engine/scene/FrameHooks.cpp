#include "engine/scene/FrameHooks.h"

namespace engine {

void FrameHooks::Enlist(Component& component) {
    for (std::size_t hook = 0; hook < _lists.size(); ++hook) {
        if (!component._listed[hook] && !component._unwanted[hook]) {
            component._listed.set(hook);
            _lists[hook].emplace_back(component);
        }
    }
}

void FrameHooks::RunFirstFrames() {
    auto& waiting = _lists[Component::FirstFrame];
    while (!waiting.empty()) {
        for (const Ref<Component>& component : std::exchange(waiting, {})) {
            if (!component) {
                continue;
            }
            component->_listed.reset(Component::FirstFrame);
            if (component->_isLive && !component->_isDoomed) {
                component->_unwanted.set(Component::FirstFrame);
                component->Run(&Component::OnFirstFrame);
            }
        }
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
    auto& list = _lists[hook];
    for (std::size_t index = 0, count = list.size(); index < count; ++index) {
        Component* component = list[index].Get();
        if (component && component->_isLive && component->_unwanted[Component::FirstFrame]) {
            component->Run(method);
        }
    }

    std::erase_if(list, [hook](const Ref<Component>& entry) {
        Component* component = entry.Get();
        if (!component) {
            return true;
        }
        component->_listed[hook] = component->_isLive && !component->_unwanted[hook];
        return !component->_listed[hook];
    });
}

} // namespace engine
