#pragma once

#include "core/visuals/IdolState.h"
#include "engine/scene/Component.h"

class IdolController;

// Keeps the idol moving between her pictures: she breathes, wiggles into a pose and hops as she
// dances. It moves its own object, whose origin must lie between her feet.
class IdolMotion final : public engine::Component {
public:
    explicit IdolMotion(engine::Ref<IdolController> idol) : _idol(std::move(idol)) {}

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Follow(IdolState state);

    engine::Ref<IdolController> _idol;
};
