#pragma once

namespace ZORTool::UI {

// What a screen is to the main one, given where it is registered. The main screen's automatic
// popups, its chat and the tutorial's hands read from it which screens are in their way.
enum class PopupRole {
    // Opens over the main screen: the away income, the rank-up and the chat wait while it is up,
    // and the tutorial's hands stop pointing at the main screen's buttons.
    Overlay,
    // The same, but the hands go on pointing: a prompt that leaves them in view, or a full-screen
    // shop whose own hints the tutorial knows.
    OverlayKeepingHints,
    // The main screen itself.
    MainScreen,
    // Passed over by the overlay checks: the tutorial's overlay, which they judge by its mode, and
    // the private chat.
    Apart,
};

} // namespace ZORTool::UI

using ZORTool::UI::PopupRole;
