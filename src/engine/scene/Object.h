#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Fills a fresh object with components and children. None of their hooks runs until it returns,
// so it can set their fields and link them in any order.
using Template = std::function<void(Object& root)>;

enum class Search { ActiveOnly, IncludeInactive };

// A node of a scene's tree. It owns its components and its children; later siblings draw on top.
// Anything that keeps one beyond the current frame holds a Ref.
class Object final : public Referable {
public:
    explicit Object(std::string name);
    ~Object() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // The names from below the scene down to this object, joined by slashes.
    std::string Path() const;

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }

    // Deactivating disables the components of the whole branch and stops their tasks.
    bool IsActiveSelf() const { return _isActiveSelf; }
    bool IsActiveInTree() const { return _isActiveInTree; }
    void SetActive(bool isActive);

    // Making children. Each becomes the last sibling.
    Object& AddChild(std::string name);
    Object& AddChild(std::string name, const Template& build);

    // A deep copy, in which Refs into the original branch point into the copy. Event listeners
    // and running tasks stay behind.
    Object& AddCopyOf(const Object& original);

    // The tree. Only a scene's root has no parent. Reparenting keeps the anchored placement.
    Object* Parent() const { return _parent; }
    Object& Root() { return _parent ? _parent->Root() : *this; }
    void SetParent(Object& parent);
    void KeepAcrossScenes();

    // True for the object itself too.
    bool IsWithin(const Object& ancestor) const;

    int ChildCount() const { return static_cast<int>(_children.size()); }
    Object& Child(int index) const { return *_children.at(index); }

    // A snapshot, so that the caller may change the tree as it goes.
    std::vector<Object*> Children() const;

    // A child by name, or a deeper one by a path such as "Card/Title".
    Object* Find(std::string_view path) const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Rises when a component or child comes or goes, or a child is reordered or switched.
    std::uint32_t Revision() const { return _revision; }
    // Rises with the revision of this object or of any object below it, and when something in the
    // branch says that it changed in a way that a memory of the branch must see.
    std::uint32_t BranchRevision() const { return _branchRevision; }
    void NoteBranchChange();
    // Rises whenever any object comes into a tree, leaves it or moves among its siblings, and
    // whenever a scene comes or goes: what orders the drawing is as it was while this stays.
    static std::uint64_t OrderRevision() { return orderRevision; }

    // On an active object, the component's created and enabled hooks run inside this call.
    template <class T, class... Args>
    T& Add(Args&&... args);

    template <class T>
    T& GetOrAdd() {
        T* existing = Get<T>();
        return existing ? *existing : Add<T>();
    }

    // Finding components. T may be a base class or an interface. Every search starts with this
    // object's own components.
    template <class T>
    T* Get() const;
    template <class T>
    T* GetInParents() const;
    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) const;
    template <class T>
    std::vector<T*> GetAll() const;
    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Takes effect at the end of the frame, for the whole branch.
    void Destroy();
    bool IsBeingDestroyed() const { return _isDoomed || (_parent && _parent->IsBeingDestroyed()); }

private:
    static inline std::uint64_t orderRevision = 0;

    friend class Component;
    friend class Scenes;
    friend class Transform;

    Object(const Object& original);

    std::unique_ptr<Object> Copy() const;
    Object& Adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Detach();
    void Attach(std::unique_ptr<Component> component, Component::Copier copier);
    void Build(const Template& build);
    void PromiseCopies(detail::CopyMap& map) const;
    std::vector<Component*> ComponentsInBranch(Search search) const;
    void CollectComponents(Search search, std::vector<Component*>& found) const;
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void MarkDoomed();
    void Dismantle();
    void Erase(Component& component);
    void Revise();

    std::string _name;
    Transform _transform{*this};
    Object* _parent = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<Object>> _children;
    std::uint32_t _revision = 0;
    std::uint32_t _branchRevision = 0;
    bool _isActiveSelf = true;
    bool _isActiveInTree = false;
    bool _isBuilding = false;
    bool _isDoomed = false;
};

template <class T, class... Args>
T& Object::Add(Args&&... args) {
    Component::Copier copier = nullptr;
    if constexpr (std::is_copy_constructible_v<T>) {
        copier = [](const Component& original) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(original));
        };
    }
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component), copier);
    return added;
}

template <class T>
T* Object::Get() const {
    for (const auto& component : _components) {
        if (T* match = dynamic_cast<T*>(component.get())) {
            return match;
        }
    }
    return nullptr;
}

template <class T>
T* Object::GetInParents() const {
    T* match = Get<T>();
    return match || !_parent ? match : _parent->GetInParents<T>();
}

template <class T>
T* Object::GetInChildren(Search search) const {
    T* match = Get<T>();
    for (auto child = _children.begin(); !match && child != _children.end(); ++child) {
        if (search == Search::IncludeInactive || (*child)->_isActiveSelf) {
            match = (*child)->GetInChildren<T>(search);
        }
    }
    return match;
}

template <class T>
std::vector<T*> Object::GetAll() const {
    std::vector<T*> matches;
    for (const auto& component : _components) {
        if (T* match = dynamic_cast<T*>(component.get())) {
            matches.push_back(match);
        }
    }
    return matches;
}

template <class T>
std::vector<T*> Object::GetAllInChildren(Search search) const {
    std::vector<T*> matches;
    for (Component* component : ComponentsInBranch(search)) {
        if (T* match = dynamic_cast<T*>(component)) {
            matches.push_back(match);
        }
    }
    return matches;
}

} // namespace engine
