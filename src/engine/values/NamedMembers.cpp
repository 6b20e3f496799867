#include "engine/values/NamedMembers.h"

#include <boost/core/demangle.hpp>

namespace engine {

const NamedMember* NamedMembers::Find(std::string_view name) const {
    const NamedMember* found = nullptr;
    for (const NamedMember& member : _members) {
        if (member.name == name && (found == nullptr || !member.isProperty)) {
            found = &member;
        }
    }
    return found;
}

std::string TypeName(const std::type_info& type) {
    return type == typeid(std::string) ? "std::string" : boost::core::demangle(type.name());
}

} // namespace engine
