#pragma once

#include <cstdint>

// Why the live chat stands still. These are bits: it runs only while none is set.
enum class SuspendReason : std::uint32_t {
    None = 0,

    // Set by the main screen.
    GameplayHidden = 1,
    BannerHidden = 2,
    CanvasHidden = 4,
    ChatDisabled = 8, // Also hides the rows.

    // Set by the chat itself, and cleared when it is disabled.
    OverlayBlocking = 16,
    AppPaused = 32,
    LocaleReloading = 64,
};

constexpr SuspendReason operator|(SuspendReason a, SuspendReason b) {
    return static_cast<SuspendReason>(static_cast<std::uint32_t>(a) |
                                      static_cast<std::uint32_t>(b));
}

constexpr SuspendReason operator&(SuspendReason a, SuspendReason b) {
    return static_cast<SuspendReason>(static_cast<std::uint32_t>(a) &
                                      static_cast<std::uint32_t>(b));
}

constexpr SuspendReason operator~(SuspendReason reason) {
    return static_cast<SuspendReason>(~static_cast<std::uint32_t>(reason));
}
