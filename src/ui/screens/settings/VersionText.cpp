/*
 * Looks up the text on its own object at creation, and on enabling fills it with the localized
 * version line, which needs that reference.
 */
#include "ui/screens/settings/VersionText.h"

#include "engine/scene/Object.h"
#include "engine/system/Device.h"
#include "engine/text/Text.h"
#include "foundation/localization/GameLocalization.h"
#include "foundation/localization/LocalizationKeys.h"

void VersionText::OnCreated() {
    _target = Owner().Get<engine::Text>();
}

void VersionText::OnEnabled() {
    GameLocalization::SetText(_target, LocalizationKeys::UI::SettingsVersion,
                              engine::Device::Facts().appVersion);
}
