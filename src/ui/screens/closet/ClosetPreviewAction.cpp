/*
 * Shows the action button with an icon and a click handler, and drops the handler when hidden. The
 * button is subscribed to once, in OnCreated, so Show only swaps the handler that a click reaches.
 */
#include "ui/screens/closet/ClosetPreviewAction.h"

#include "engine/ui/Button.h"
#include "ui/screens/closet/ClosetUiUtility.h"

void ClosetPreviewAction::Show(bool interactable, ClosetActionIcon icon,
                               engine::Callback<> clickHandler) {
    onClicked = std::move(clickHandler);
    Owner().SetActive(true);
    // At most one icon is on, and None turns both off.
    ClosetUiUtility::SetActive(adsIcon, icon == ClosetActionIcon::Ads);
    ClosetUiUtility::SetActive(ticketIcon, icon == ClosetActionIcon::Ticket);
    button->SetInteractable(interactable);
}

void ClosetPreviewAction::Hide() {
    onClicked = nullptr;
    Owner().SetActive(false);
}

// Null without a button; the tutorial accepts that as a target.
engine::Object* ClosetPreviewAction::ButtonTransform() const {
    return button ? &button->Owner() : nullptr;
}

void ClosetPreviewAction::OnCreated() {
    button->onClick.Add({this, &ClosetPreviewAction::OnClick});
}
