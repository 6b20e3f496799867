#include "ui/screens/network/NoInernetPopup.h"

#include "foundation/localization/LocalizationKeys.h"
#include "ui/kit/Kit.h"

namespace Quillon::UI {

void BuildNoInternetPopup(engine::Object& root) {
    using namespace kit;
    auto& popup = root.Add<NoInernetPopup>();
    const auto card = Dialog(popup, {.title = LocalizationKeys::UI::NetworkNoConnectionTitle,
                                     .tone = Tone::Ad,
                                     .hasClose = false});
    Picture(card, "Icon", "ui/wifi_off", Size(300));
    Label(card, "Message", LocalizationKeys::UI::NetworkNoConnectionMessage);
}

} // namespace Quillon::UI
