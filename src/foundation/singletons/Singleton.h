#pragma once

#include "engine/app/Application.h"
#include "engine/scene/Scenes.h"

#include <forward_list>

// What all singletons share, whatever their class.
class SingletonBase : public engine::Component {
public:
    // Start-up hook: forgets every manager of an earlier run.
    static void ResetStaticsOnLoad();

protected:
    struct Registration {
        engine::AnyRef instance;
        bool isQuitting = false;
    };

    static Registration& NewRegistration();

    // These take the place of OnCreated, OnQuit and OnDestroyed. An override calls its base first.
    virtual void RegisterInstance() = 0;
    virtual void MarkQuitting() = 0;
    virtual void ReleaseInstance() = 0;

private:
    void OnCreated() final { RegisterInstance(); }
    void OnQuit() final { MarkQuitting(); }
    void OnDestroyed() final { ReleaseInstance(); }

    static inline std::forward_list<Registration> _registrations;
};

// Base of a manager of which the scenes hold one. The first to be created registers itself; a later
// one destroys its whole object. Nothing creates a manager on demand.
template <class T>
class Singleton : public SingletonBase {
public:
    // Null when there is none, and once the application quits. With none registered it searches
    // the scenes, so code that runs in every frame asks Exists first.
    static T* Instance() {
        Registration& slot = Slot();
        if (slot.isQuitting) {
            return nullptr;
        }
        if (!slot.instance) {
            slot.instance = FindInScenes();
        }
        return static_cast<T*>(slot.instance.Target());
    }

    static bool Exists() { return !Slot().isQuitting && Slot().instance; }

    // Gives up the registration, if this instance has it.
    void Reset() {
        if (IsRegistered()) {
            Slot().instance = {};
        }
    }

protected:
    // False for a duplicate, which should do nothing more.
    bool IsRegistered() const { return Slot().instance == this; }

    void RegisterInstance() override {
        if (!Slot().instance) {
            Slot() = {.instance = this, .isQuitting = engine::Application::IsQuitting()};
        } else if (!IsRegistered()) {
            Owner().Destroy();
        }
    }

    void MarkQuitting() override {
        Slot().isQuitting = true;
        Reset();
    }

    void ReleaseInstance() override { Reset(); }

private:
    static Registration& Slot() {
        static Registration& registration = NewRegistration();
        return registration;
    }

    // One that is on its way out must not take the place of its successor.
    static T* FindInScenes() {
        for (T* candidate : engine::Scenes::FindAll<T>()) {
            if (!candidate->IsBeingDestroyed()) {
                return candidate;
            }
        }
        return nullptr;
    }
};
