#pragma once

#include "engine/scene/Object.h"

// Makes its object outlive every scene, from the moment that it is created.
class KeepObjects final : public engine::Component {
    void OnCreated() override { Owner().KeepAcrossScenes(); }
};

// The same, from its first frame.
class DontDestroy final : public engine::Component {
    void OnFirstFrame() override { Owner().KeepAcrossScenes(); }
};
