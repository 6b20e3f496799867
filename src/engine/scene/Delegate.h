#pragma once

#include "engine/scene/Ref.h"

#include <array>
#include <cstring>
#include <functional>

namespace engine {

template <class Signature>
class Delegate;

// A callback that cannot dangle: it is tied to an owner and skipped once that owner is gone.
//
//     {this, &Shop::OnBuy}                    compares equal to any other of the same pair
//     {this, [this, price] { Pay(price); }}   compares equal only to its own copies
//     &Wallet::OnGrant, [] { ... }            has no state, so it needs no owner
//
// Calling an empty or orphaned delegate does nothing and gives the result type's default.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
public:
    using Function = Result (*)(Args...);

    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <std::convertible_to<Function> Stateless>
    Delegate(Stateless stateless) {
        Bind(Function{stateless});
        Identify(Function{stateless});
    }

    template <class Owner, class Callable>
    Delegate(Owner* owner, Callable callable) : _owner(owner) {
        if (!_owner) {
            return;
        }
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            Bind([owner, callable](Args... args) {
                return (owner->*callable)(std::forward<Args>(args)...);
            });
            Identify(callable);
        } else {
            Bind(std::move(callable));
        }
    }

    // For a lambda that captures only values, or things that outlive every call.
    template <class Callable>
    static Delegate Unowned(Callable callable) {
        Delegate delegate;
        delegate.Bind(std::move(callable));
        return delegate;
    }

    explicit operator bool() const { return _body && !_owner.IsExpired(); }

    Result operator()(Args... args) const {
        if (!*this) {
            return Result();
        }
        // The call may replace or destroy this very delegate.
        const auto body = _body;
        return (*body)(std::forward<Args>(args)...);
    }

    bool operator==(const Delegate& other) const {
        return _body == other._body ||
               (_identity != Identity{} && _identity == other._identity && _owner == other._owner);
    }

private:
    using Body = std::function<Result(Args...)>;
    using Identity = std::array<std::byte, sizeof(void (Referable::*)())>;

    void Bind(Body body) { _body = std::make_shared<const Body>(std::move(body)); }

    template <class Pointer>
    void Identify(Pointer pointer) {
        static_assert(sizeof(pointer) <= sizeof(Identity));
        std::memcpy(_identity.data(), &pointer, sizeof(pointer));
    }

    AnyRef _owner;
    std::shared_ptr<const Body> _body;
    Identity _identity{};
};

template <class... Args>
using Callback = Delegate<void(Args...)>;

} // namespace engine
