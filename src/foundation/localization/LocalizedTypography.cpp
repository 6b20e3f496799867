/*
 * Applies the current language's font and size scale to the text on its object. The authored sizes
 * are captured once, and each Apply calculates from them. It runs again when the role, the
 * language or the loaded fonts change, as long as the component is enabled for the last two.
 */
#include "foundation/localization/LocalizedTypography.h"

#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "engine/values/Math.h"
#include "foundation/localization/GameLocalization.h"
#include "foundation/localization/LocalizationFontService.h"

namespace {

constexpr float MinSizeScale = 0.01f;
constexpr float MinFontSize = 1.0f;

} // namespace

LocalizedTypography* LocalizedTypography::Ensure(engine::Ref<engine::Object> object,
                                                 LocalizationTextRole role) {
    if (!object) {
        return nullptr;
    }
    auto& typography = object->GetOrAdd<LocalizedTypography>();
    typography.SetRole(role);
    return &typography;
}

void LocalizedTypography::SetRole(LocalizationTextRole role) {
    _textRole = role;
    Apply();
}

void LocalizedTypography::Apply() {
    // Apply may run before OnCreated has captured anything, so the sizes are secured before they
    // are overwritten.
    Capture();
    const ResolvedLocalizationFonts* fonts = LocalizationFontService::Current();
    if (!fonts || !_text) {
        return;
    }
    const bool isRich = _text->Kind() == engine::TextKind::Rich;
    const LocalizationTextRole role = keepsDisplayFont ? LocalizationTextRole::Display : _textRole;
    if (const auto& font = isRich ? fonts->GetRichFont(role) : fonts->GetFont(role)) {
        if (isRich) {
            font->AddFallback(fonts->FallbackRichFont);
        }
        _text->SetFont(font);
    }

    // A basic text has whole sizes only.
    const auto scaled = [&](float authored) {
        // Example: 24 at a scale of 0.9 is 21.6, which a rich text keeps and a basic text rounds
        // to 22. A scale of 0 is raised to 0.01, giving 0.24, and the result is lifted to the
        // minimum of 1.
        const float size = authored * std::max(fonts->SizeScale, MinSizeScale);
        return std::max(isRich ? size : static_cast<float>(engine::RoundToInt(size)), MinFontSize);
    };
    _text->SetFontSize(scaled(_fontSize));
    _text->SetMinFontSize(scaled(_fontSizeMin));
    _text->SetMaxFontSize(scaled(_fontSizeMax));
}

void LocalizedTypography::OnEnabled() {
    GameLocalization::LanguageChanged().Add({this, &LocalizedTypography::Apply});
    LocalizationFontService::FontsChanged.Add({this, &LocalizedTypography::Apply});
    Apply();
}

void LocalizedTypography::OnDisabled() {
    GameLocalization::LanguageChanged().Remove({this, &LocalizedTypography::Apply});
    LocalizationFontService::FontsChanged.Remove({this, &LocalizedTypography::Apply});
}

void LocalizedTypography::Capture() {
    // True after the first call. Capturing again after an Apply would scale scaled sizes: 24 would
    // become 21.6 and then 19.44.
    if (std::exchange(_captured, true)) {
        return;
    }
    _text = Owner().Get<engine::Text>();
    if (_text) {
        _fontSize = _text->FontSize();
        _fontSizeMin = _text->MinFontSize();
        _fontSizeMax = _text->MaxFontSize();
    }
}
