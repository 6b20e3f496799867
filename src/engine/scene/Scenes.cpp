/*
 * Holds the scene templates, the loaded roots and a persistent root made on first use, and takes
 * scenes through loading and destruction. Load only queues a request; each AdvanceLoads takes one,
 * in the order of asking, and builds it. Requests to destroy gather in a list until DestroyDoomed
 * works through it, so that hooks can ask for destruction while other code still runs over the
 * tree.
 */
#include "engine/scene/Scenes.h"

#include "engine/log/Log.h"

#include <deque>
#include <map>

namespace engine {

namespace {

struct PendingLoad {
    std::string name;
    SceneMode mode;
    std::shared_ptr<SceneLoad> state;
};

std::map<std::string, Template, std::less<>> templates;
std::deque<PendingLoad> pendingLoads;
std::vector<std::unique_ptr<Object>> loaded;
std::unique_ptr<Object> persistent;
Ref<Object> active;
// Weak, since a target may die with its parent before its turn; both casts in DestroyDoomed then
// give null and the entry is passed over.
std::vector<AnyRef> doomed;

} // namespace

void Scenes::Register(std::string name, Template build) {
    templates[std::move(name)] = std::move(build);
}

std::shared_ptr<const SceneLoad> Scenes::Load(std::string name, SceneMode mode) {
    if (!templates.contains(name)) {
        Log::Error("[Scenes] There is no scene '{}'.", name);
        return nullptr;
    }
    pendingLoads.push_back({std::move(name), mode, std::make_shared<SceneLoad>()});
    return pendingLoads.back().state;
}

Object* Scenes::Find(std::string_view name) {
    const auto found = std::ranges::find(loaded, name, &Object::Name);
    return found == loaded.end() ? nullptr : found->get();
}

// Once the chosen root is destroyed its Ref reads as empty, and the oldest loaded scene takes
// over, or the persistent root if there is none.
Object& Scenes::Active() {
    if (active) {
        return *active;
    }
    return loaded.empty() ? Persistent() : *loaded.front();
}

void Scenes::SetActive(Object& root) {
    active = root;
}

Object& Scenes::Persistent() {
    if (!persistent) {
        persistent = std::make_unique<Object>("Persistent");
        ++Object::orderRevision;
        persistent->RefreshActivity();
    }
    return *persistent;
}

std::vector<Object*> Scenes::Roots() {
    std::vector<Object*> roots;
    roots.reserve(loaded.size() + 1);
    for (const auto& root : loaded) {
        roots.push_back(root.get());
    }
    roots.push_back(&Persistent());
    return roots;
}

void Scenes::AdvanceLoads() {
    if (pendingLoads.empty()) {
        return;
    }
    // Taken off the queue before the build, since hooks that run in it may call Load and add to
    // the queue.
    const PendingLoad load = std::move(pendingLoads.front());
    pendingLoads.pop_front();
    Guarded(typeid(Scenes), [&] { Build(load.name, load.mode); });
    *load.state = {.progress = 1.0f, .isDone = true};
}

void Scenes::Build(const std::string& name, SceneMode mode) {
    // Newest first. The persistent root is not in this list and so survives.
    while (mode == SceneMode::Single && !loaded.empty()) {
        DestroyNow(*loaded.back());
    }
    // Listed before its template runs, so that Find already knows the scene. If the template
    // throws, the root is queued for destruction and OnLoaded is not raised.
    Object& root = *loaded.emplace_back(std::make_unique<Object>(name));
    ++Object::orderRevision;
    root.Build(templates.at(name));
    OnLoaded.Raise(root);
}

void Scenes::DestroyLater(Referable& target) {
    doomed.emplace_back(&target);
}

void Scenes::DestroyDoomed() {
    while (!doomed.empty()) {
        // The list is swapped for an empty one, since last hooks may queue more while this runs;
        // the outer loop takes those in the next round.
        for (const AnyRef& target : std::exchange(doomed, {})) {
            if (auto* object = dynamic_cast<Object*>(target.Target())) {
                DestroyNow(*object);
            } else if (auto* component = dynamic_cast<Component*>(target.Target())) {
                component->Owner().Erase(*component);
            }
        }
    }
}

// The object is gone when this returns, as the local owner goes out of scope. Marking it first
// keeps a Destroy call from its last hooks from queueing it again.
void Scenes::DestroyNow(Object& object) {
    object.MarkDoomed();
    object.Dismantle();

    // Out of the tree first, so that no destructor finds a half-destroyed object in it.
    std::unique_ptr<Object> remains;
    if (object.Parent()) {
        remains = object.Detach();
    } else if (&object == persistent.get()) {
        // Leaves the global empty, so a later call of Persistent makes a new root.
        remains = std::move(persistent);
        ++Object::orderRevision;
    } else {
        const auto place = std::ranges::find(loaded, &object, &std::unique_ptr<Object>::get);
        remains = std::move(*place);
        loaded.erase(place);
        ++Object::orderRevision;
    }
}

void Scenes::DestroyAll() {
    pendingLoads.clear();
    while (!loaded.empty()) {
        DestroyNow(*loaded.back());
    }
    // Goes last, so that the last hooks of the scenes can still reach it.
    DestroyNow(Persistent());
    doomed.clear();
}

void Scenes::BroadcastPause(bool isPaused) {
    Broadcast([isPaused](Component& component) { component.OnPause(isPaused); });
}

void Scenes::BroadcastFocus(bool hasFocus) {
    Broadcast([hasFocus](Component& component) { component.OnFocus(hasFocus); });
}

void Scenes::BroadcastQuit() {
    Broadcast([](Component& component) { component.OnQuit(); });
}

void Scenes::Broadcast(const std::function<void(Component&)>& tell) {
    for (Component* component : FindAll<Component>(Search::IncludeInactive)) {
        // Checked at each component's turn, so one that is doomed by an earlier listener in the
        // same broadcast is left out.
        if (component->_isCreated && !component->_isDoomed) {
            Guarded(typeid(*component), [&] { tell(*component); });
        }
    }
}

} // namespace engine
