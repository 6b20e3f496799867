/*
 * Checks a member's name against a sample component, keeps its kind and type, and later reads or
 * writes that member on whichever component is passed in. Reads and writes both go through FindOn,
 * which lists the target's members anew on each call, because the get and set it returns come from
 * that target's own list.
 */
#include "foundation/events/Member.h"

#include "engine/log/Log.h"
#include "engine/values/Format.h"

#include <stdexcept>

Member::Member(engine::Component& sample, std::string name, bool writable)
    : _name(std::move(name)) {
    const engine::NamedMember member = FindOn(sample, writable);
    _type = member.isProperty ? Kind::PROPERTY : Kind::FIELD;
    _nodeType = member.type;
}

void Member::SetValue(engine::Component& target, const std::any& value) const {
    FindOn(target, true).set(value);
}

std::any Member::GetValue(engine::Component& target) const {
    return FindOn(target, false).get();
}

std::string Member::ToString() const {
    return engine::Format("[Member: kind = {0}, type = {1}]", _type, engine::TypeName(*_nodeType));
}

engine::NamedMember Member::FindOn(engine::Component& target, bool writable) const {
    // A component that lists no members leaves this empty, so it fails below like an unknown name.
    engine::NamedMembers members;
    if (auto* lister = dynamic_cast<engine::HasNamedMembers*>(&target)) {
        lister->ListMembers(members);
    }
    const auto failure = [&](std::string_view pattern) {
        return std::invalid_argument(
            engine::Format(pattern, _name, engine::TypeName(typeid(target))));
    };
    const engine::NamedMember* member = members.Find(_name);
    if (!member) {
        throw failure(R"(Cannot find field or property named "{0}" of type {1})");
    }
    if (writable && !member->set) {
        throw failure(R"(Property "{0}" of {1} is not writable)");
    }
    // Returned by value, since the pointer leads into the local list.
    return *member;
}
