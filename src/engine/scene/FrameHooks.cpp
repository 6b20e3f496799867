#include "engine/scene/FrameHooks.h"

#include <algorithm>

namespace engine {

FrameHooks::Lists FrameHooks::_lists;

void FrameHooks::Enlist(Component& component) {
    const std::uint64_t order = ++_enlisted;
    for (std::size_t hook = 0; hook < _lists.size(); ++hook) {
        if (!component._listed[hook] && !component._unwanted[hook]) {
            if (component.IsResting(hook)) {
                TakeRestingOrder(component, static_cast<Component::FrameHook>(hook));
                component.SetResting(hook, false);
            }
            component._listed.set(hook);
            _lists[hook].components.push_back(&component);
            _lists[hook].orders.push_back(order);
        }
    }
}

void FrameHooks::Unlist(const Component& component) {
    if (_areClosed) {
        return;
    }
    for (std::size_t hook = 0; hook < _lists.size(); ++hook) {
        if (component._listed[hook]) {
            std::ranges::replace(_lists[hook].components, &component, nullptr);
        } else if (component.IsResting(hook)) {
            TakeRestingOrder(component, static_cast<Component::FrameHook>(hook));
        }
    }
}

std::uint64_t FrameHooks::TakeRestingOrder(const Component& component, Component::FrameHook hook) {
    const auto found = std::ranges::find_if(_lists.resting, [&](const Resting& resting) {
        return resting.component == &component && resting.hook == hook;
    });
    const std::uint64_t order = found->order;
    _lists.resting.erase(found);
    return order;
}

void FrameHooks::Rest(Component& component, Component::FrameHook hook) {
    if (component._listed[hook]) {
        component.SetResting(hook, true);
    }
}

void FrameHooks::Wake(Component& component, Component::FrameHook hook) {
    if (!component.IsResting(hook)) {
        return;
    }
    component.SetResting(hook, false);
    if (!component._listed[hook]) {
        PutBack(component, hook);
    }
}

void FrameHooks::Disable(Component& component) {
    for (std::size_t hook = 0; hook < _lists.size(); ++hook) {
        if (component.IsResting(hook) && !component._listed[hook]) {
            PutBack(component, static_cast<Component::FrameHook>(hook));
        }
    }
}

void FrameHooks::PutBack(Component& component, Component::FrameHook hook) {
    List& list = _lists[hook];
    const std::uint64_t order = TakeRestingOrder(component, hook);
    const auto place = std::ranges::upper_bound(list.orders, order);
    const auto index = static_cast<std::size_t>(place - list.orders.begin());
    list.orders.insert(place, order);
    list.components.insert(list.components.begin() + static_cast<std::ptrdiff_t>(index),
                           &component);
    component._listed.set(hook);
    // Where the pass stands: behind it the component has had its turn, ahead it has one to come.
    if (index < list.next) {
        ++list.next;
    }
    if (index <= list.end) {
        ++list.end;
    }
}

void FrameHooks::RunFirstFrames() {
    // In rounds: those enabled by a round's hooks wait for the next. By index, since the hooks
    // add to the list, and a destroyed component empties its place.
    List& waiting = _lists[Component::FirstFrame];
    while (!waiting.components.empty()) {
        const std::size_t count = waiting.components.size();
        for (std::size_t index = 0; index < count; ++index) {
            Component* component = waiting.components[index];
            if (!component) {
                continue;
            }
            component->_listed.reset(Component::FirstFrame);
            if (component->_isLive && !component->_isDoomed) {
                component->_unwanted.set(Component::FirstFrame);
                component->Run(&Component::OnFirstFrame);
            }
        }
        const auto counted = static_cast<std::ptrdiff_t>(count);
        waiting.components.erase(waiting.components.begin(), waiting.components.begin() + counted);
        waiting.orders.erase(waiting.orders.begin(), waiting.orders.begin() + counted);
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

    // By index, since hooks add to the list and wake those that rest. Newcomers wait for the next
    // pass.
    List& list = _lists[hook];
    list.next = 0;
    list.end = list.components.size();
    while (list.next < list.end) {
        Component* component = list.components[list.next++];
        if (component && component->_isLive && component->_unwanted[Component::FirstFrame]) {
            component->Run(method);
        }
    }
    list.next = list.end = 0;
    Shed(hook);
}

// Drops the destroyed, the disabled, those that do not want the hook and those that rest.
void FrameHooks::Shed(Component::FrameHook hook) {
    List& list = _lists[hook];
    std::size_t kept = 0;
    for (std::size_t index = 0; index < list.components.size(); ++index) {
        Component* component = list.components[index];
        if (!component) {
            continue;
        }
        const bool isWanted = component->_isLive && !component->_unwanted[hook];
        if (!isWanted) {
            component->SetResting(hook, false);
        }
        component->_listed[hook] = isWanted && !component->IsResting(hook);
        if (component->_listed[hook]) {
            // The orders are read only where something has gone before them.
            if (kept != index) {
                list.components[kept] = component;
                list.orders[kept] = list.orders[index];
            }
            ++kept;
        } else if (component->IsResting(hook)) {
            _lists.resting.push_back({component, hook, list.orders[index]});
        }
    }
    list.components.resize(kept);
    list.orders.resize(kept);
}

} // namespace engine
