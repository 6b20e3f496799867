#pragma once

#include <memory>
#include <utility>

namespace platform {

// How the game reaches whatever implements one of this folder's interfaces. A device may lack a
// service, so callers ask each time and check:
//
//     if (auto* vibrator = platform::Service<platform::Vibrator>::Get()) { ... }
template <class Interface>
class Service final {
public:
    static Interface* Get() { return _installed.get(); }

    // Replaces what was installed before.
    template <class Implementation, class... Arguments>
    static Implementation& Install(Arguments&&... arguments) {
        auto made = std::make_unique<Implementation>(std::forward<Arguments>(arguments)...);
        Implementation& implementation = *made;
        _installed = std::move(made);
        return implementation;
    }

    static void Remove() { _installed.reset(); }

private:
    static inline std::unique_ptr<Interface> _installed;
};

} // namespace platform
