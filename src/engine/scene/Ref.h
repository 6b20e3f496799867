#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <unordered_map>

namespace engine {

class Referable;

namespace detail {

// Shared by a target and everything that refers to it; the target empties it as it dies.
using RefCell = std::shared_ptr<Referable*>;

// Set while a tree of objects is copied: from the cell of each original to that of its copy.
using CopyMap = std::unordered_map<Referable**, RefCell>;
inline thread_local constinit const CopyMap* copyMap = nullptr;

const RefCell* FindCopy(const RefCell& original);

} // namespace detail

// Base of everything that a Ref can point at and a Delegate can be tied to.
class Referable {
public:
    Referable();
    Referable(const Referable& original);
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable();

protected:
    // Empties every Ref to this, ahead of the destructor.
    void ReleaseRefs() { *_cell = nullptr; }

private:
    friend class AnyRef;
    friend class Object;

    detail::RefCell _cell;
};

// Thrown by the use of an empty Ref, so that it costs one hook or task rather than the game.
class EmptyRefError : public std::logic_error {
public:
    explicit EmptyRefError(const std::type_info& wanted);
};

// What all Refs share, whatever they point at.
class AnyRef {
public:
    AnyRef() = default;
    AnyRef(const Referable* target) : _cell(target ? target->_cell : nullptr) {}
    AnyRef(const AnyRef& other);
    AnyRef(AnyRef&&) noexcept = default;
    AnyRef& operator=(const AnyRef&) = default;
    AnyRef& operator=(AnyRef&&) noexcept = default;
    ~AnyRef() = default;

    Referable* Target() const { return _cell ? *_cell : nullptr; }
    explicit operator bool() const { return Target() != nullptr; }

    // It had a target, and that is gone.
    bool IsExpired() const { return _cell && *_cell == nullptr; }

    friend bool operator==(const AnyRef& a, const AnyRef& b) { return a.Target() == b.Target(); }
    friend bool operator==(const AnyRef& a, const Referable* b) { return a.Target() == b; }

private:
    detail::RefCell _cell;
};

// A weak reference, which reads as empty once its target is destroyed. T may be forward-declared
// where the Ref is only stored, and may be an interface that the target implements.
template <class T>
class Ref : public AnyRef {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : AnyRef(AsReferable(target)) {}
    Ref(T& target) : Ref(&target) {}

    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : AnyRef(other) {}

    T* Get() const {
        if constexpr (std::is_base_of_v<Referable, T>) {
            return static_cast<T*>(Target());
        } else {
            return dynamic_cast<T*>(Target());
        }
    }

    T& operator*() const {
        if (!*this) {
            throw EmptyRefError(typeid(T));
        }
        return *Get();
    }

    T* operator->() const { return &**this; }

private:
    static const Referable* AsReferable(T* target) {
        if constexpr (std::is_base_of_v<Referable, T>) {
            return target;
        } else {
            return dynamic_cast<const Referable*>(target);
        }
    }
};

} // namespace engine
