/*
 * Gives a filter tab its label, its selected or unselected look and its click. A click only
 * reports the tab to the handler from Init; the look changes when SetSelected is called.
 */
#include "ui/screens/closet/ClosetTabButton.h"

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/localization/GameLocalization.h"
#include "foundation/localization/LocalizationKeys.h"

void ClosetTabButton::Init(engine::Callback<ClosetTab> handler) {
    onSelected = std::move(handler);
    GameLocalization::SetText(label, GetLabelKey());
}

void ClosetTabButton::SetSelected(bool isSelected) {
    // An unset sprite leaves the background as it is, while the label still changes colour.
    if (const engine::Sprite& sprite = isSelected ? activeSprite : inactiveSprite) {
        background->SetSprite(sprite);
    }
    label->SetColor(isSelected ? activeLabelColor : inactiveLabelColor);
}

void ClosetTabButton::OnCreated() {
    button->onClick.Add({this, &ClosetTabButton::OnClick});
}

const char* ClosetTabButton::GetLabelKey() const {
    namespace keys = LocalizationKeys::Gameplay;
    switch (tab) {
    case ClosetTab::Free:
        return keys::ClosetTabFree;
    case ClosetTab::RewardedAd:
        return keys::ClosetTabAds;
    case ClosetTab::Iap:
        return keys::ClosetTabIap;
    // All has no case of its own, so it shares this label with any value not listed above.
    default:
        return keys::ClosetTabAll;
    }
}
