#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Object.h"

namespace engine {

enum class SceneMode { Single, Additive };

// A scene on its way in. It is built at the start of the next frame, one scene a frame.
struct SceneLoad {
    float progress = 0.0f;
    bool isDone = false;
};

// The loaded scenes. A scene is a root object that bears its name, built from a template.
class Scenes {
public:
    static void Register(std::string name, Template build);

    // A single load first unloads every other scene and becomes the active one. An unknown name is
    // an error, and gives no load.
    static std::shared_ptr<const SceneLoad> Load(std::string name, SceneMode mode);

    // The root of a loaded scene, or null.
    static Object* Find(std::string_view name);

    // The home of new objects that belong nowhere else.
    static Object& Active();
    static void SetActive(Object& root);

    // The root of the objects that outlive every scene.
    static Object& Persistent();

    // Every root, the persistent one last.
    static std::vector<Object*> Roots();

    // Raised with the new root, after the created and enabled hooks of its objects.
    static inline Event<Object&> OnLoaded;

    template <class T>
    static std::vector<T*> FindAll(Search search = Search::ActiveOnly) {
        std::vector<T*> all;
        for (const Object* root : Roots()) {
            const std::vector<T*> found = root->GetAllInChildren<T>(search);
            all.insert(all.end(), found.begin(), found.end());
        }
        return all;
    }

    template <class T>
    static T* FindFirst(Search search = Search::ActiveOnly) {
        for (const Object* root : Roots()) {
            if (T* found = root->GetInChildren<T>(search)) {
                return found;
            }
        }
        return nullptr;
    }

private:
    friend class Application;
    friend class Component;
    friend class Object;

    static void AdvanceLoads();
    static void Build(const std::string& name, SceneMode mode);
    static void DestroyLater(Referable& doomed);
    static void DestroyDoomed();
    static void DestroyNow(Object& object);
    static void DestroyAll();
    static void BroadcastPause(bool isPaused);
    static void BroadcastFocus(bool hasFocus);
    static void BroadcastQuit();
    static void Broadcast(const std::function<void(Component&)>& tell);
};

} // namespace engine
