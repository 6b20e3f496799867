#pragma once

#include "engine/values/BigInteger.h"
#include "foundation/ui/PopupId.h"

#include <optional>
#include <string>

// What the player has done since the last session report.
struct SessionCounters {
    int OutfitPopupOpenCount = 0;
    int ItemHousePopupOpenCount = 0;
    int DonatePopupOpenCount = 0;
    int DonateClaimedCount = 0;
    int OutfitInteractCount = 0;
    int ItemInteractCount = 0;
    int HypeCount = 0;
    int UpgradeItemNoMoneyCount = 0;
    int UpgradeOutfitNoMoneyCount = 0;
    engine::BigInteger ClaimDonateTotal;
};

// Counts what the player does in the foreground and reports it when the game is left. It also
// knows which day of the install this is, and which launch of that day.
class SessionTrackingService final {
public:
    SessionTrackingService() = delete;

    // Only the first call of a run counts.
    static void RegisterSessionLaunch();
    static int SessionInDay();
    // "Day1" on the day of the install.
    static std::string DayLabel();

    // The main screen's life. One report is sent for each stay in the background.
    static void OnGameplayReady();
    static void FlushSessionEnd();
    static void NotifyForegroundResume();

    static void NotifyOutfitPopupOpened();
    static void NotifyItemHousePopupOpened();
    static void NotifyDonatePopupOpened();
    static void NotifyDonateClaimed(const engine::BigInteger& amount);
    static void NotifyOutfitInteract();
    static void NotifyItemInteract();
    static void NotifyUpgradeItemNoMoney();
    static void NotifyUpgradeOutfitNoMoney();

    // Idle time is time without either of these.
    static void NotifyManualTap();
    static void NotifyAutoClickChanged(bool isActive);

    static bool ShouldTrackPopup(PopupId id);

    static SessionCounters& Counters() { return _counters; }
    static void ResetSessionCounters();

    // For a debug console. Dates are "yyyy-MM-dd", and the empty text is the real one.
    static void DebugSetForceSessionInDay(std::optional<int> session);
    static void DebugSetForceDayNumber(std::optional<int> day);
    static void DebugSetForceCalendarDate(std::string date);
    static void DebugAddNoTapSeconds(float seconds);
    static void DebugSetHypeCount(int count);
    static void DebugResetDaySessionPrefs();
    static void DebugSimulateLaunchOnDate(std::string date);
    // Start-up hook: forgets what an earlier run in the same process left.
    static void ResetStatics();

private:
    static constexpr float NoIdleSegment = -1.0f;

    static std::string GetTodayString();
    static void EnsureInstallDate(const std::string& today);
    static int ComputeDayNumber(const std::string& today);

    static void EnsureHypeSubscription();
    static void OnHypeAnimPlay();
    static void BeginIdleSegment();
    static void EndIdleSegment();
    static void SendReport();

    static inline SessionCounters _counters;
    static inline float _idleSegmentStartUnscaled = NoIdleSegment;
    static inline float _noTapNoAutoClickSeconds = 0.0f;
    static inline bool _idleTrackingActive = false;
    static inline bool _flushedWhileBackground = false;
    static inline bool _sessionRegisteredThisProcess = false;
    static inline bool _hypeSubscribed = false;
    static inline std::optional<int> _debugForceSessionInDay;
    static inline std::optional<int> _debugForceDayNumber;
    static inline std::string _debugForceCalendarDate;
};
