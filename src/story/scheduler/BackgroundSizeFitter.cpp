/*
 * Sizes an image to its text plus the margin on both sides; Setup must run first, as SetSizeFitter
 * uses the references it stores.
 */
#include "story/scheduler/BackgroundSizeFitter.h"

#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"

void BackgroundSizeFitter::Setup() {
    background = Owner().Get<engine::Image>();
    textContent = Owner().GetInChildren<engine::Text>(engine::Search::IncludeInactive);
    rectBackground = background->Owner();
    rectText = textContent->Owner();
}

void BackgroundSizeFitter::SetSizeFitter() {
    engine::Transform& text = rectText->GetTransform();
    rectBackground->GetTransform().SetSize(text.Size() + sizeFitter * 2.0f);
    // A pivot of 0.5 gives no shift; a pivot of 0 with a margin of 20 gives 10.
    text.SetPosition(
        {(0.5f - text.Pivot().x) * sizeFitter.x, (0.5f - text.Pivot().y) * sizeFitter.y});
}
