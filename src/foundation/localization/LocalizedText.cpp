/*
 * Ties a text widget to a key and writes the translation again whenever the language changes. Bind
 * and BindDynamic store what is needed and end in LocalizeNow, which sets the typography first and
 * then the text. The component listens only while enabled and catches up when it is enabled again.
 */
#include "foundation/localization/LocalizedText.h"

#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "foundation/localization/GameLocalization.h"
#include "foundation/localization/LocalizedTypography.h"

TextBinding& TextBinding::Of(engine::Text& widget) {
    if (widget.Kind() == engine::TextKind::Rich) {
        return widget.Owner().GetOrAdd<LocalizedRichText>();
    }
    return widget.Owner().GetOrAdd<LocalizedText>();
}

void TextBinding::Bind(std::string_view key, LocalizationTextRole role, FallbackText fallback,
                       TextArguments arguments) {
    Store(key, role, fallback);
    _formatArgs = std::move(arguments);
    // Cleared because a provider left from an earlier BindDynamic would take precedence over these
    // arguments.
    _formatArgsProvider = nullptr;
    LocalizeNow();
}

void TextBinding::BindDynamic(std::string_view key, LocalizationTextRole role,
                              FallbackText fallback, TextArgumentsProvider argsProvider) {
    Store(key, role, fallback);
    _formatArgs.clear();
    _formatArgsProvider = std::move(argsProvider);
    LocalizeNow();
}

void TextBinding::LocalizeNow() {
    if (!_target) {
        _target = Owner().Get<engine::Text>();
    }
    if (!_target || engine::IsBlank(LocalizationKey)) {
        return;
    }
    LocalizedTypography::Ensure(Owner(), textRole);
    // A provider is asked anew at each refresh, so its values are current, while fixed arguments
    // are reused.
    const TextArguments arguments = _formatArgsProvider ? _formatArgsProvider() : _formatArgs;
    _target->SetText(GameLocalization::GetWithFallback(LocalizationKey, fallbackText, arguments));
}

void TextBinding::OnEnabled() {
    GameLocalization::LanguageChanged().Add({this, &TextBinding::LocalizeNow});
    LocalizeNow();
}

void TextBinding::OnDisabled() {
    GameLocalization::LanguageChanged().Remove({this, &TextBinding::LocalizeNow});
}

void TextBinding::Store(std::string_view key, LocalizationTextRole role, FallbackText fallback) {
    LocalizationKey = key;
    textRole = role;
    fallbackText = fallback;
}
