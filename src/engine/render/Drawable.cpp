#include "engine/render/Drawable.h"

#include "engine/scene/Scenes.h"

#include <algorithm>
#include <optional>

namespace engine {

namespace {

std::vector<Drawable*> liveDrawables;
// The list was last put in order at this revision of the trees, and nothing has come, gone or
// changed its sorting order since.
std::optional<std::uint64_t> sortedAt;
std::uint64_t enablings = 0;

int DepthOf(const Object& object) {
    return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0;
}

// `roots` are the scenes' roots in their order.
bool ComesFirstAmongRoots(const Object* root, const Object* other,
                          const std::vector<Object*>& roots) {
    return std::ranges::find(roots, root) < std::ranges::find(roots, other);
}

// Parents come before their children.
bool ComesFirstInTree(const Object* object, const Object* other,
                      const std::vector<Object*>& roots) {
    const int surplus = DepthOf(*object) - DepthOf(*other);
    for (int level = 0; level < surplus; ++level) {
        object = object->Parent();
    }
    for (int level = 0; level > surplus; --level) {
        other = other->Parent();
    }
    if (object == other) {
        return surplus < 0;
    }
    while (object->Parent() != other->Parent()) {
        object = object->Parent();
        other = other->Parent();
    }
    return object->Parent() ? object->SiblingIndex() < other->SiblingIndex()
                            : ComesFirstAmongRoots(object, other, roots);
}

} // namespace

bool Drawable::IsDrawnBefore(const Drawable* drawable, const Drawable* other,
                             const std::vector<Object*>& roots) {
    if (drawable->SortingOrder() != other->SortingOrder()) {
        return drawable->SortingOrder() < other->SortingOrder();
    }
    if (&drawable->Owner() == &other->Owner()) {
        return drawable->_enabledAt < other->_enabledAt;
    }
    return ComesFirstInTree(&drawable->Owner(), &other->Owner(), roots);
}

void Drawable::SetSortingOrder(int order) {
    if (_sortingOrder != order) {
        _sortingOrder = order;
        sortedAt.reset();
    }
}

const std::vector<Drawable*>& Drawable::InDrawingOrder() {
    if (sortedAt == Object::OrderRevision()) {
        return liveDrawables;
    }
    sortedAt = Object::OrderRevision();
    // The roots come as a list made for the asking, so they are asked for once.
    const std::vector<Object*> roots = Scenes::Roots();
    const auto isDrawnBefore = [&roots](const Drawable* drawable, const Drawable* other) {
        return IsDrawnBefore(drawable, other, roots);
    };
    // From one frame to the next few are out of place, so each is moved by itself.
    const auto begin = liveDrawables.begin();
    for (auto next = begin; next != liveDrawables.end(); ++next) {
        if (next != begin && isDrawnBefore(*next, *(next - 1))) {
            std::rotate(std::upper_bound(begin, next, *next, isDrawnBefore), next, next + 1);
        }
    }
    return liveDrawables;
}

void Drawable::OnEnabled() {
    _enabledAt = ++enablings;
    liveDrawables.push_back(this);
    sortedAt.reset();
}

void Drawable::OnDisabled() {
    std::erase(liveDrawables, this);
    sortedAt.reset();
}

} // namespace engine
