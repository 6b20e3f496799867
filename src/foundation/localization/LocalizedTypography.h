#pragma once

#include "engine/scene/Component.h"
#include "foundation/localization/GameLanguage.h"

namespace engine {
class Text;
}

// Gives the text on its object the current language's font for its role, and scales its sizes.
// The sizes are read once, so whatever sets them later is overruled at the next Apply.
class LocalizedTypography final : public engine::Component {
public:
    // For a text that was designed heavy: it stays so whatever role a binding gives it.
    bool keepsDisplayFont = false;

    // Finds or adds the component, and applies the role. Null for no object.
    static LocalizedTypography* Ensure(engine::Ref<engine::Object> object,
                                       LocalizationTextRole role);

    LocalizationTextRole Role() const { return _textRole; }
    void SetRole(LocalizationTextRole role);
    void Apply();

private:
    void OnCreated() override { Capture(); }
    void OnEnabled() override;
    void OnDisabled() override;
    void Capture();

    LocalizationTextRole _textRole = LocalizationTextRole::Body;
    engine::Ref<engine::Text> _text;
    bool _captured = false;
    float _fontSize = 0.0f;
    float _fontSizeMin = 0.0f;
    float _fontSizeMax = 0.0f;
};
