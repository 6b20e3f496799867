/*
 * Gives the hand a parent of its own to turn, and recognises that parent by name so that later
 * calls do not add another.
 */
#include "story/tutorial/TutorialHandRotation.h"

#include "engine/scene/Object.h"

using engine::Object;

namespace {

void Wrap(Object& hand) {
    Object& pivot = hand.Parent()->AddChild(TutorialHandRotation::PivotName);
    pivot.SetSiblingIndex(hand.SiblingIndex());

    engine::Transform& transform = hand.GetTransform();
    // Size and position are read before the change of parent, which could alter both, and are put
    // back after it.
    const engine::Vec2 position = transform.WorldPosition();
    const engine::Vec2 size = transform.Size();
    hand.SetParent(pivot);
    transform.SetSize(size);
    transform.SetWorldPosition(position);
}

} // namespace

void TutorialHandRotation::WrapAndRotate(engine::Ref<Object> hand, float angleZ) {
    if (!hand || !hand->Parent()) {
        return;
    }
    if (hand->Parent()->Name() != PivotName) {
        Wrap(*hand);
    }
    hand->Parent()->GetTransform().SetRotation(angleZ);
}
