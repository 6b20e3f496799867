#pragma once

#include "engine/scene/Component.h"
#include "foundation/localization/GameLanguage.h"
#include "foundation/localization/TextArguments.h"

#include <string>

namespace engine {
class Text;
}

// Keeps the text on its object in the current language.
class TextBinding : public engine::Component {
public:
    // While blank, the text is left alone.
    std::string LocalizationKey;
    LocalizationTextRole textRole = LocalizationTextRole::Body;
    std::optional<std::string> fallbackText;

    // The widget's binding, of the class for its kind. It is added if there is none.
    static TextBinding& Of(engine::Text& widget);

    void Bind(std::string_view key, LocalizationTextRole role, FallbackText fallback,
              TextArguments arguments = {});
    void BindDynamic(std::string_view key, LocalizationTextRole role, FallbackText fallback,
                     TextArgumentsProvider argsProvider);
    void LocalizeNow();

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Store(std::string_view key, LocalizationTextRole role, FallbackText fallback);

    engine::Ref<engine::Text> _target;
    TextArguments _formatArgs;
    TextArgumentsProvider _formatArgsProvider;
};

// The binding of a basic text.
class LocalizedText final : public TextBinding {};

// The binding of a rich text.
class LocalizedRichText final : public TextBinding {};
