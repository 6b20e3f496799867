/*
 * Keeps a tree in which each object owns its components and children, and carries activity,
 * revisions, copying and destruction through it. Changes of structure go up to the root as raised
 * branch revisions, while activity goes down from parent to child and ends in the components'
 * hooks. Copying takes two passes: one promises a cell for each original in the branch, the next
 * builds the copies against that map. Destroy only marks and queues an object; Scenes later calls
 * Dismantle and takes the branch out of the tree.
 */
#include "engine/scene/Object.h"

#include "engine/log/Log.h"
#include "engine/scene/Scenes.h"

#include <algorithm>

namespace engine {

namespace {

// Makes copied Refs follow the map for as long as it lives.
class CopyScope {
public:
    explicit CopyScope(const detail::CopyMap& map) { detail::copyMap = &map; }
    // Sets null rather than the map that was there before, so scopes on one thread must not nest.
    ~CopyScope() { detail::copyMap = nullptr; }
    CopyScope(const CopyScope&) = delete;
    CopyScope& operator=(const CopyScope&) = delete;
};

} // namespace

Object::Object(std::string name) : _name(std::move(name)) {}

// Copies the branch recursively through Copy. The new object has no parent and is inactive in the
// tree, whatever the original is, until AddCopyOf adopts and refreshes it.
Object::Object(const Object& original)
    : Referable(original), _name(original._name), _isActiveSelf(original._isActiveSelf) {
    _transform.CopyFrom(original._transform);
    for (const auto& component : original._components) {
        // Add leaves the copier null for a type that has no copy constructor. The throw drops the
        // partial copy, and the target's tree is still untouched.
        if (const Component& source = *component; !source._copier) {
            throw std::logic_error(fmt::format("the {} on '{}' cannot be copied",
                                               TypeName(typeid(source)), original.Path()));
        }
        // The copier goes along, so that the copy can itself be copied.
        Attach(component->_copier(*component), component->_copier);
    }
    for (const auto& child : original._children) {
        Adopt(child->Copy());
    }
}

// Empties the cells of the object and its components before any member is destroyed, so that a
// component's destructor that follows a Ref to a neighbour finds it empty rather than half gone.
Object::~Object() {
    ReleaseRefs();
    for (const auto& component : _components) {
        component->ReleaseRefs();
    }
}

// The root's name is left out unless the root itself is asked: under a root "Menu", the child
// "Title" of "Card" gives "Card/Title", while "Menu" alone gives "Menu".
std::string Object::Path() const {
    return _parent && _parent->_parent ? _parent->Path() + '/' + _name : _name;
}

void Object::SetActive(bool isActive) {
    if (_isActiveSelf == isActive) {
        return;
    }
    _isActiveSelf = isActive;
    if (_parent) {
        _parent->Revise();
    }
    // Below an inactive parent only the own flag changes: the state in the tree stays false, so no
    // hook runs.
    RefreshActivity();
}

Object& Object::AddChild(std::string name) {
    Object& child = Adopt(std::make_unique<Object>(std::move(name)));
    child.RefreshActivity();
    return child;
}

Object& Object::AddChild(std::string name, const Template& build) {
    Object& child = Adopt(std::make_unique<Object>(std::move(name)));
    child.Build(build);
    return child;
}

Object& Object::AddCopyOf(const Object& original) {
    detail::CopyMap map;
    // The whole map must exist before the first copy, since a Ref may point at an object that is
    // copied later.
    original.PromiseCopies(map);
    std::unique_ptr<Object> copy;
    {
        // Ends before the copy is adopted, so that Refs copied by hooks during the refresh keep
        // their targets. Adopting late also lets an object take a copy of itself or its ancestor
        // without the copy containing itself.
        const CopyScope scope(map);
        copy = original.Copy();
    }
    Object& child = Adopt(std::move(copy));
    child.RefreshActivity();
    return child;
}

void Object::SetParent(Object& parent) {
    // A root has no parent to be detached from, and a move into the own branch would close a loop
    // that no longer hangs on the tree.
    if (!_parent || parent.IsWithin(*this)) {
        throw std::logic_error(fmt::format("'{}' cannot move into '{}'", Path(), parent.Path()));
    }
    if (&parent != _parent) {
        parent.Adopt(Detach());
        RefreshActivity();
    }
}

void Object::KeepAcrossScenes() {
    SetParent(Scenes::Persistent());
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> children;
    children.reserve(_children.size());
    for (const auto& child : _children) {
        children.push_back(child.get());
    }
    return children;
}

// For "Card/Title" the slash is at 4: "Card" picks the child, which then looks for "Title". Only
// the first child of a matching name is followed, even if the rest of the path is missing below
// it.
Object* Object::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : _children) {
        if (child->_name == path.substr(0, slash)) {
            return slash == path.npos ? child.get() : child->Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

int Object::SiblingIndex() const {
    if (!_parent) {
        return 0;
    }
    const auto& siblings = _parent->_children;
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
    return static_cast<int>(self - siblings.begin());
}

// Clamps the index and shifts the siblings in between by one. With A B C D, moving A to 2 gives B
// C A D, and moving D to 1 gives A D B C.
void Object::SetSiblingIndex(int index) {
    if (!_parent) {
        return;
    }
    const auto from = _parent->_children.begin() + SiblingIndex();
    const auto to = _parent->_children.begin() + std::clamp(index, 0, _parent->ChildCount() - 1);
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    if (from != to) {
        _parent->Revise();
        ++orderRevision;
    }
}

void Object::SetAsLastSibling() {
    SetSiblingIndex(_parent ? _parent->ChildCount() : 0);
}

void Object::Destroy() {
    if (!_isDoomed) {
        MarkDoomed();
        Scenes::DestroyLater(*this);
    }
}

std::unique_ptr<Object> Object::Copy() const {
    // The copy constructor is private, which puts it beyond make_unique.
    return std::unique_ptr<Object>(new Object(*this));
}

// Leaves activity alone: the caller refreshes it once the child is in place.
Object& Object::Adopt(std::unique_ptr<Object> child) {
    child->_parent = this;
    child->_transform.Invalidate();
    Revise();
    ++orderRevision;
    return *_children.emplace_back(std::move(child));
}

// Needs a parent. Ownership is moved out before the slot is erased, since erasing it would
// otherwise destroy this object; a caller that drops the result does destroy it.
std::unique_ptr<Object> Object::Detach() {
    const auto place = _parent->_children.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    _parent->_children.erase(place);
    _parent->Revise();
    ++orderRevision;
    _parent = nullptr;
    return self;
}

void Object::Attach(std::unique_ptr<Component> component, Component::Copier copier) {
    component->_owner = this;
    component->_copier = copier;
    Revise();
    // Comes last, since it may run hooks, which must find the owner set and the component in the
    // list.
    _components.emplace_back(std::move(component))->Synchronise();
}

// While the flag is set, SpreadActivity counts this object as inactive, and so everything the
// template adds below it. If the template throws, the flag stays set, so the partial branch
// remains inactive until it is destroyed.
void Object::Build(const Template& build) {
    _isBuilding = true;
    try {
        build(*this);
    } catch (const std::exception&) {
        Destroy();
        throw;
    }
    _isBuilding = false;
    RefreshActivity();
}

// The promised cells hold null until the copy constructor of Referable fills them in, so a copied
// Ref reads as empty until its new target exists.
void Object::PromiseCopies(detail::CopyMap& map) const {
    map[_cell.get()] = std::make_shared<Referable*>();
    for (const auto& component : _components) {
        map[component->_cell.get()] = std::make_shared<Referable*>();
    }
    for (const auto& child : _children) {
        child->PromiseCopies(map);
    }
}

std::vector<Component*> Object::ComponentsInBranch(Search search) const {
    std::vector<Component*> found;
    CollectComponents(search, found);
    return found;
}

// Parents come before their children. The flag of the starting object is not looked at, only those
// of the objects below it.
void Object::CollectComponents(Search search, std::vector<Component*>& found) const {
    for (const auto& component : _components) {
        found.push_back(component.get());
    }
    for (const auto& child : _children) {
        if (search == Search::IncludeInactive || child->_isActiveSelf) {
            child->CollectComponents(search, found);
        }
    }
}

// The whole branch is switched before any hook runs, so that hooks see a consistent tree.
void Object::RefreshActivity() {
    std::vector<Component*> affected;
    SpreadActivity(affected);
    if (!_isActiveInTree) {
        for (Component* component : affected) {
            component->StopAllTasks();
        }
    }
    for (Component* component : affected) {
        component->Synchronise();
    }
}

// Sets the parent first, since each child reads its parent's state. Where the state does not
// change, the branch below is already right and is skipped, such as a switched-off child of a
// parent that comes back.
void Object::SpreadActivity(std::vector<Component*>& affected) {
    const bool isActive = _isActiveSelf && !_isBuilding && (!_parent || _parent->_isActiveInTree);
    if (std::exchange(_isActiveInTree, isActive) == isActive) {
        return;
    }
    for (const auto& component : _components) {
        affected.push_back(component.get());
    }
    for (const auto& child : _children) {
        child->SpreadActivity(affected);
    }
}

// Descendants are not marked here; IsBeingDestroyed finds a doomed ancestor by walking up.
void Object::MarkDoomed() {
    _isDoomed = true;
    for (const auto& component : _components) {
        component->_isDoomed = true;
    }
}

// Runs the last hooks of the branch while all of it can still be reached. Those hooks may add to
// the branch, so this goes on until it finds nothing new.
void Object::Dismantle() {
    bool hasRetiredAny = true;
    while (std::exchange(hasRetiredAny, false)) {
        const std::vector<Component*> components = ComponentsInBranch(Search::IncludeInactive);
        // All are marked before the first is retired, so that each last hook sees the whole branch
        // as doomed.
        for (Component* component : components) {
            component->_isDoomed = true;
        }
        for (Component* component : components) {
            hasRetiredAny = hasRetiredAny || !component->_isRetired;
            component->Retire();
        }
    }
}

void Object::Erase(Component& component) {
    component.Retire();
    component.ReleaseRefs();
    // Looked up only after Retire, whose hooks may add components and so move the list. The local
    // pointer then keeps the component alive until it is out of the list.
    const auto place = std::ranges::find(_components, &component, &std::unique_ptr<Component>::get);
    const std::unique_ptr<Component> erased = std::move(*place);
    _components.erase(place);
    Revise();
}

void Object::NoteBranchChange() {
    for (Object* object = this; object; object = object->_parent) {
        ++object->_branchRevision;
    }
}

// Raises the own revision here only, but the branch revision of each ancestor too.
void Object::Revise() {
    ++_revision;
    NoteBranchChange();
}

} // namespace engine
