#pragma once

#include "engine/scene/Component.h"
#include "engine/values/EnumNames.h"
#include "engine/values/NamedMembers.h"

#include <any>
#include <string>

// A field or property, found by name among those that a component lists (engine::HasNamedMembers).
// It serves any component of the same class.
class Member final {
public:
    ENGINE_NESTED_ENUM(Kind, FIELD, PROPERTY);

    // Throws std::invalid_argument when there is no such member, or it cannot be written as asked.
    Member(engine::Component& sample, std::string name, bool writable);

    // Throws std::bad_any_cast for a value of another type than the member's.
    void SetValue(engine::Component& target, const std::any& value) const;
    std::any GetValue(engine::Component& target) const;

    Kind Type() const { return _type; }
    const std::type_info& NodeType() const { return *_nodeType; }
    std::string ToString() const;

private:
    engine::NamedMember FindOn(engine::Component& target, bool writable) const;

    std::string _name;
    Kind _type;
    const std::type_info* _nodeType;
};
