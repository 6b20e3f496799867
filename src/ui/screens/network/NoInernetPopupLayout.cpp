#include "ui/screens/network/NoInernetPopup.h"

#include "engine/ui/Canvas.h"
#include "foundation/FoundationSetup.h"
#include "foundation/localization/LocalizationKeys.h"
#include "ui/kit/Kit.h"

namespace {

// Above the screens that open after it, as the main screen does when the game starts offline.
constexpr int SortingOrder = PopupSortingOrder + 400;

} // namespace

void BuildNoInternetPopup(engine::Object& root) {
    using namespace kit;
    root.Add<engine::Canvas>(SortingOrder).SetOverridesSorting(true);
    auto& popup = root.Add<NoInernetPopup>();
    kit::GuardArrival(popup);
    const auto card = Dialog(popup, {.title = LocalizationKeys::UI::NetworkNoConnectionTitle,
                                     .tone = Tone::Ad,
                                     .hasClose = false});
    Picture(card, "Icon", "ui/wifi_off", Size(300));
    Label(card, "Message", LocalizationKeys::UI::NetworkNoConnectionMessage);
}
