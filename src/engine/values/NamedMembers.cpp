/*
 * Finds a member by scanning the whole list: the last field of that name wins, else the first
 * property.
 */
#include "engine/values/NamedMembers.h"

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

} // namespace engine
