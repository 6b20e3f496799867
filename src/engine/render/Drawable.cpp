#include "engine/render/Drawable.h"

#include "engine/scene/Scenes.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<Drawable*> liveDrawables;

int DepthOf(const Object& object) {
    return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0;
}

bool ComesFirstAmongRoots(const Object* root, const Object* other) {
    const std::vector<Object*> roots = Scenes::Roots();
    return std::ranges::find(roots, root) < std::ranges::find(roots, other);
}

// Parents come before their children.
bool ComesFirstInTree(const Object* object, const Object* other) {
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
                            : ComesFirstAmongRoots(object, other);
}

bool IsDrawnBefore(const Drawable* drawable, const Drawable* other) {
    if (drawable->SortingOrder() != other->SortingOrder()) {
        return drawable->SortingOrder() < other->SortingOrder();
    }
    return ComesFirstInTree(&drawable->Owner(), &other->Owner());
}

} // namespace

const std::vector<Drawable*>& Drawable::InDrawingOrder() {
    // From one frame to the next few are out of place, so each is moved by itself.
    const auto begin = liveDrawables.begin();
    for (auto next = begin; next != liveDrawables.end(); ++next) {
        if (next != begin && IsDrawnBefore(*next, *(next - 1))) {
            std::rotate(std::upper_bound(begin, next, *next, IsDrawnBefore), next, next + 1);
        }
    }
    return liveDrawables;
}

void Drawable::OnEnabled() {
    liveDrawables.push_back(this);
}

void Drawable::OnDisabled() {
    std::erase(liveDrawables, this);
}

} // namespace engine
