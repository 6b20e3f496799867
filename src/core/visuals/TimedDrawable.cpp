#include "core/visuals/TimedDrawable.h"

#include "engine/time/Time.h"

void TimedDrawable::OnEnabled() {
    Drawable::OnEnabled();
    _age = 0;
}

void TimedDrawable::OnFrame() {
    _age += engine::Time::Delta();
}
