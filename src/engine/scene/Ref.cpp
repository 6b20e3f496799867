/*
 * Gives each target a shared cell that points back at it, so that Refs can outlive the target and
 * then read as empty. While a copy map is set, copied targets take their promised cells and copied
 * Refs switch to them.
 */
#include "engine/scene/Ref.h"

#include "engine/log/Log.h"

namespace engine {

const detail::RefCell* detail::FindCopy(const RefCell& original) {
    if (!copyMap) {
        return nullptr;
    }
    const auto found = copyMap->find(original.get());
    return found == copyMap->end() ? nullptr : &found->second;
}

Referable::Referable() : _cell(std::make_shared<Referable*>(this)) {}

Referable::Referable(const Referable& original) {
    const detail::RefCell* promised = detail::FindCopy(original._cell);
    _cell = promised ? *promised : std::make_shared<Referable*>();
    *_cell = this;
}

Referable::~Referable() {
    ReleaseRefs();
}

EmptyRefError::EmptyRefError(const std::type_info& wanted)
    : std::logic_error(fmt::format("use of a missing or destroyed {}", TypeName(wanted))) {}

// A Ref to something outside the copied branch has no entry in the map and keeps its target.
AnyRef::AnyRef(const AnyRef& other) {
    const detail::RefCell* copy = detail::FindCopy(other._cell);
    _cell = copy ? *copy : other._cell;
}

} // namespace engine
