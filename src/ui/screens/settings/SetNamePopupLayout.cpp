/*
 * Builds the name dialog and hands its text field and confirm button to the popup, which adds
 * their listeners itself.
 */
#include "ui/screens/settings/SetNamePopup.h"

#include "foundation/localization/LocalizationKeys.h"
#include "ui/kit/Kit.h"
#include "ui/rewards/OfferLayout.h"

void BuildSetNamePopup(engine::Object& root) {
    using namespace kit;
    namespace keys = LocalizationKeys::UI;
    auto& popup = root.Add<SetNamePopup>();
    kit::GuardArrival(popup);
    const auto card = Dialog(popup, {.title = keys::SetNameTitle});
    Showpiece(card, "outfits/icon_default", 320, color::Rose);
    Label(card, "Prompt", keys::SetNameChoose);
    popup.nameInput = TextField(card, "Name", keys::SetNameHint, Size(700, 120));
    // Hangs from the field, so the field must be assigned first. The negative offsets push the
    // pencil out past its corner.
    Picture(*popup.nameInput, "Pencil", "ui/pencil", TopRight(-24, -30).Size(84));
    popup.confirmButton = Button(card, "Confirm", keys::SetNameConfirm, Tone::Buy);
}
