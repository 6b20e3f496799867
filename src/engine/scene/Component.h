#pragma once

#include "engine/scene/Delegate.h"
#include "engine/tasks/Task.h"

#include <bitset>
#include <vector>

namespace engine {

class Object;
class Transform;

// A piece of behaviour on an object. Subclasses override the hooks they need; an exception that
// leaves one is logged, and the frame goes on.
class Component : public Referable {
public:
    Component() = default;
    Component(const Component& original);
    ~Component() override;

    // Not yet available in a constructor: use OnCreated.
    Object& Owner() const { return *_owner; }
    bool HasOwner() const { return _owner != nullptr; }
    Transform& GetTransform() const;

    // A disabled component gets no frame hooks, but its tasks run on.
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);

    // Enabled, on an object that is active in the tree.
    bool IsLive() const { return _isLive; }

    // Runs the task at once up to its first wait. It is stopped when the object is deactivated or
    // destroyed; on an inactive object it does not start.
    TaskHandle StartTask(Task task);
    void StopAllTasks();

    // In game time. Unlike tasks, these go on while the object is inactive.
    TaskHandle CallAfter(float seconds, Callback<> callback);
    TaskHandle CallRepeating(float delay, float period, Callback<> callback);

    // Removes this component alone, at the end of the frame.
    void Destroy();
    bool IsBeingDestroyed() const { return _isDoomed; }

protected:
    // Once, when the object is first active, whether or not the component is enabled.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}

    // Once, before the first frame hook.
    virtual void OnFirstFrame() {}

    virtual void OnDisabled() {}

    // Only if OnCreated ran.
    virtual void OnDestroyed() {}

    // These three reach every created component, also one that is disabled or inactive.
    virtual void OnPause(bool /*isPaused*/) {}
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnQuit() {}

private:
    friend class FrameHooks;
    friend class Object;
    friend class Scenes;

    using Copier = std::unique_ptr<Component> (*)(const Component&);

    enum FrameHook { FirstFrame, FixedStep, Frame, LateFrame, BeforeCanvases, FrameHookCount };

    // Private so that no override calls them: each default takes the component off that hook's
    // list, and a hook that is not overridden costs nothing from then on.
    virtual void OnFixedStep() { _unwanted.set(FixedStep); }
    virtual void OnFrame() { _unwanted.set(Frame); }
    virtual void OnLateFrame() { _unwanted.set(LateFrame); }
    virtual void OnBeforeCanvases() { _unwanted.set(BeforeCanvases); }

    void Run(void (Component::*hook)());
    void Synchronise();
    void Retire();

    std::bitset<FrameHookCount> _unwanted;
    std::bitset<FrameHookCount> _listed;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isLive = false;
    bool _isDoomed = false;
    bool _isRetired = false;
    Object* _owner = nullptr;
    Copier _copier = nullptr;
    std::vector<TaskHandle> _tasks;
    std::vector<TaskHandle> _calls;
};

} // namespace engine
