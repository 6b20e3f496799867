#pragma once

#include "engine/values/Fields.h"

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

// A field or property of one object, reached by its name.
struct NamedMember {
    std::string name;
    bool isProperty = false;
    const std::type_info* type = nullptr;
    std::function<std::any()> get;
    // Empty for a read-only property. Throws std::bad_any_cast for a value of another type.
    std::function<void(const std::any&)> set;
};

// The members that an object offers by name. They refer into it, and must not outlive it.
class NamedMembers {
public:
    template <class T>
    void AddField(std::string_view name, T& field) {
        _members.push_back({std::string(name), false, &typeid(T),
                            [&field] { return std::any(field); },
                            [&field](const std::any& value) { field = std::any_cast<T>(value); }});
    }

    template <class T>
    void AddProperty(std::string_view name, std::function<T()> get,
                     std::function<void(const T&)> set = {}) {
        NamedMember member{
            std::string(name), true, &typeid(T), [get] { return std::any(get()); }, {}};
        if (set) {
            member.set = [set](const std::any& value) { set(std::any_cast<const T&>(value)); };
        }
        _members.push_back(std::move(member));
    }

    // A field is preferred to a property of the same name.
    const NamedMember* Find(std::string_view name) const;

private:
    std::vector<NamedMember> _members;
};

// Implemented by whatever can be the target of a binding by name.
class HasNamedMembers {
public:
    virtual void ListMembers(NamedMembers& members) = 0;

protected:
    ~HasNamedMembers() = default;
};

} // namespace engine
