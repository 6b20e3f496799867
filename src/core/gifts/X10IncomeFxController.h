#pragma once

#include "engine/scene/Component.h"

// The glitter of the x10 income gift. It lives on the game controller's object.
class X10IncomeFxController final : public engine::Component {
public:
    // Hides it for as long as a story is presented.
    void SetSuppressedByStory(bool isSuppressed);
};
