/*
 * Counts what the player does in a session and reports it when the session ends. The launch number
 * within the day and the install date live in the preferences, while the counters and the idle
 * time live in static fields. Gameplay start registers the launch and begins to measure idle time,
 * going to the background sends the report and clears the counters, and coming back allows the
 * next report. The debug methods replace the date, the day or the counts that the report reads.
 */
#include "services/tracking/SessionTrackingService.h"

#include "core/game/GameController.h"
#include "core/visuals/IdolController.h"
#include "data/save/StaticVariables.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "services/tracking/TrackingManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

using engine::DateTime;
using engine::Prefs;

namespace {

constexpr std::string_view InstallDateKey = "ko19_tracking_install_date";
constexpr std::string_view SessionDateKey = "ko19_tracking_session_date";
constexpr std::string_view SessionInDayKey = "ko19_tracking_session_in_day";
constexpr std::string_view DatePattern = "yyyy-MM-dd";

float UnscaledNow() {
    return static_cast<float>(engine::Time::Real());
}

} // namespace

void SessionTrackingService::RegisterSessionLaunch() {
    // Only the first call in a process counts as a launch, so gameplay may become ready many
    // times.
    if (std::exchange(_sessionRegisteredThisProcess, true)) {
        return;
    }
    const std::string today = GetTodayString();
    EnsureInstallDate(today);
    // Compared before the stored date is overwritten below. A stored count of 2 becomes 3 on the
    // same day and 1 on a new one. If the date matches but the count is missing or below 1, one
    // earlier launch is assumed.
    const bool isSameDay = Prefs::GetString(SessionDateKey) == today;
    // A damaged count may stand at the top of the range, where it stays.
    const int earlierLaunches = isSameDay ? std::clamp(Prefs::GetInt(SessionInDayKey), 1,
                                                       std::numeric_limits<int>::max() - 1)
                                          : 0;
    Prefs::SetString(SessionDateKey, today);
    Prefs::SetInt(SessionInDayKey, earlierLaunches + 1);
    Prefs::Flush();
}

int SessionTrackingService::SessionInDay() {
    // A forced value wins over the stored one, and neither can go below 1.
    return std::max(1, _debugForceSessionInDay.value_or(Prefs::GetInt(SessionInDayKey, 1)));
}

std::string SessionTrackingService::DayLabel() {
    const int day =
        _debugForceDayNumber ? *_debugForceDayNumber : ComputeDayNumber(GetTodayString());
    return "Day" + std::to_string(std::max(1, day));
}

std::string SessionTrackingService::GetTodayString() {
    return _debugForceCalendarDate.empty() ? engine::WallClock::Now().ToString(DatePattern)
                                           : _debugForceCalendarDate;
}

void SessionTrackingService::EnsureInstallDate(const std::string& today) {
    // Written once and then kept, since later days are counted from it.
    if (!Prefs::Has(InstallDateKey)) {
        Prefs::SetString(InstallDateKey, today);
        Prefs::Flush();
    }
}

int SessionTrackingService::ComputeDayNumber(const std::string& today) {
    // Makes the day number work even if no launch has been registered yet.
    EnsureInstallDate(today);
    const auto installDate =
        DateTime::TryParseExact(Prefs::GetString(InstallDateKey, today), DatePattern);
    const auto todayDate = DateTime::TryParseExact(today, DatePattern);
    // The install day is day 1: installed on the 1st and played on the 4th gives 3 + 1 = 4. A
    // clock set back before the install day, or a date that cannot be parsed, gives 1.
    return installDate && todayDate ? std::max(1, (*todayDate - *installDate).Days() + 1) : 1;
}

void SessionTrackingService::OnGameplayReady() {
    // Each of these three calls does nothing when its work is already done, so this method may be
    // repeated.
    EnsureHypeSubscription();
    RegisterSessionLaunch();
    BeginIdleSegment();
}

void SessionTrackingService::FlushSessionEnd() {
    // One report per stay in the background: the flag holds back further calls until the game
    // resumes.
    if (std::exchange(_flushedWhileBackground, true)) {
        return;
    }
    // The open segment must be closed before the report, or its time would be missing from it, and
    // the counters may be cleared only after they are sent.
    EndIdleSegment();
    SendReport();
    ResetSessionCounters();
}

void SessionTrackingService::NotifyForegroundResume() {
    _flushedWhileBackground = false;
    BeginIdleSegment();
}

void SessionTrackingService::SendReport() {
    // Read once, so that all events of a report carry the same session and day even if midnight
    // passes meanwhile.
    const int session = SessionInDay();
    const std::string day = DayLabel();
    const auto logCounter = [&](std::string_view eventName, int count) {
        TrackingManager::LogSessionCounter(eventName, count, session, day);
    };

    TrackingManager::LogEndSessionItemTime(
        session, day, TrackingManager::ToTrackingEnum(StaticVariables::HouseTypeCurrent()),
        TrackingManager::BuildItemListString(), StaticVariables::ClosetLevel(),
        TrackingManager::BuildSkillListString(), TrackingManager::BuildOutfitEquipString());
    logCounter(TrackingEvents::OutfitPopupTimes, _counters.OutfitPopupOpenCount);
    logCounter(TrackingEvents::ItemHousePopupTimes, _counters.ItemHousePopupOpenCount);
    logCounter(TrackingEvents::DonatePopupTimes, _counters.DonatePopupOpenCount);
    logCounter(TrackingEvents::DonateClaimedTimes, _counters.DonateClaimedCount);
    logCounter(TrackingEvents::OutfitInteractTimes, _counters.OutfitInteractCount);
    logCounter(TrackingEvents::ItemInteractTimes, _counters.ItemInteractCount);
    logCounter(TrackingEvents::HypeTime, _counters.HypeCount);
    TrackingManager::LogMoney(StaticVariables::Coin(), _counters.ClaimDonateTotal, session, day);
    logCounter(TrackingEvents::UpgradeItemNoMoney, _counters.UpgradeItemNoMoneyCount);
    logCounter(TrackingEvents::UpgradeOutfitNoMoney, _counters.UpgradeOutfitNoMoneyCount);
    // Rounded to the nearest second and not cut off: 12.6 is reported as 13.
    const auto idleSeconds = static_cast<int>(std::lrint(_noTapNoAutoClickSeconds));
    TrackingManager::LogNoTapNoAutoClick(idleSeconds, session, day);
}

void SessionTrackingService::NotifyOutfitPopupOpened() {
    ++_counters.OutfitPopupOpenCount;
}

void SessionTrackingService::NotifyItemHousePopupOpened() {
    ++_counters.ItemHousePopupOpenCount;
}

void SessionTrackingService::NotifyDonatePopupOpened() {
    ++_counters.DonatePopupOpenCount;
}

void SessionTrackingService::NotifyOutfitInteract() {
    ++_counters.OutfitInteractCount;
}

void SessionTrackingService::NotifyItemInteract() {
    ++_counters.ItemInteractCount;
}

void SessionTrackingService::NotifyUpgradeItemNoMoney() {
    ++_counters.UpgradeItemNoMoneyCount;
}

void SessionTrackingService::NotifyUpgradeOutfitNoMoney() {
    ++_counters.UpgradeOutfitNoMoneyCount;
}

void SessionTrackingService::NotifyDonateClaimed(const engine::BigInteger& amount) {
    // An amount of zero or less is no claim and changes neither the count nor the total.
    if (amount > 0) {
        ++_counters.DonateClaimedCount;
        _counters.ClaimDonateTotal += amount;
    }
}

void SessionTrackingService::EnsureHypeSubscription() {
    if (!std::exchange(_hypeSubscribed, true)) {
        // Removing first keeps the handler from being added twice, which would count each
        // animation double.
        IdolController::OnHypeAnimPlay.Remove(&OnHypeAnimPlay);
        IdolController::OnHypeAnimPlay.Add(&OnHypeAnimPlay);
    }
}

void SessionTrackingService::OnHypeAnimPlay() {
    ++_counters.HypeCount;
}

void SessionTrackingService::NotifyManualTap() {
    // A tap closes the segment and opens no new one. The next begins when auto-click is switched
    // off, the game resumes or gameplay becomes ready.
    EndIdleSegment();
}

void SessionTrackingService::NotifyAutoClickChanged(bool isActive) {
    if (isActive) {
        EndIdleSegment();
    } else {
        BeginIdleSegment();
    }
}

void SessionTrackingService::BeginIdleSegment() {
    const bool isAutoClicking =
        GameController::Exists() && GameController::Instance()->IsAutoClickActive();
    // A segment that is already open keeps its start, since a new start would lose the time so
    // far. Without a game controller, auto-click counts as off.
    if (!isAutoClicking && !_idleTrackingActive) {
        _idleSegmentStartUnscaled = UnscaledNow();
        _idleTrackingActive = true;
    }
}

void SessionTrackingService::EndIdleSegment() {
    // The flag, and not the start time, tells whether a segment is open, so a second call adds
    // nothing. A segment from 100 to 112.5 adds 12.5 seconds.
    if (std::exchange(_idleTrackingActive, false)) {
        _noTapNoAutoClickSeconds += std::max(0.0f, UnscaledNow() - _idleSegmentStartUnscaled);
        _idleSegmentStartUnscaled = NoIdleSegment;
    }
}

bool SessionTrackingService::ShouldTrackPopup(PopupId id) {
    // A list of exceptions: a popup id added later is tracked unless it is named here.
    return id != PopupId::None && id != PopupId::LoadingScenePopup && id != PopupId::GamePlayUI &&
           id != PopupId::TutorialPopup;
}

// Drops an open segment without counting its time, so close it first if that time matters.
void SessionTrackingService::ResetSessionCounters() {
    _counters = {};
    _idleSegmentStartUnscaled = NoIdleSegment;
    _noTapNoAutoClickSeconds = 0.0f;
    _idleTrackingActive = false;
}

void SessionTrackingService::DebugSetForceSessionInDay(std::optional<int> session) {
    _debugForceSessionInDay = session;
}

void SessionTrackingService::DebugSetForceDayNumber(std::optional<int> day) {
    _debugForceDayNumber = day;
}

void SessionTrackingService::DebugSetForceCalendarDate(std::string date) {
    // An empty date brings back the real clock. Any other must follow the date pattern, or the day
    // number falls back to 1.
    _debugForceCalendarDate = std::move(date);
}

void SessionTrackingService::DebugAddNoTapSeconds(float seconds) {
    _noTapNoAutoClickSeconds += std::max(0.0f, seconds);
}

void SessionTrackingService::DebugSetHypeCount(int count) {
    _counters.HypeCount = std::max(0, count);
}

void SessionTrackingService::DebugResetDaySessionPrefs() {
    // Clears what is stored and lets this process register again, but leaves forced values in
    // place.
    for (const std::string_view key : {InstallDateKey, SessionDateKey, SessionInDayKey}) {
        Prefs::Delete(key);
    }
    Prefs::Flush();
    _sessionRegisteredThisProcess = false;
}

void SessionTrackingService::DebugSimulateLaunchOnDate(std::string date) {
    // The date must be set before the launch is registered, and it stays in force afterwards.
    // After the stored values are cleared, two calls with the same date give launches 1 and 2.
    DebugSetForceCalendarDate(std::move(date));
    _sessionRegisteredThisProcess = false;
    RegisterSessionLaunch();
}

void SessionTrackingService::ResetStatics() {
    // The handler is taken off together with its flag, so that the next gameplay start subscribes
    // afresh. The preferences are not touched.
    IdolController::OnHypeAnimPlay.Remove(&OnHypeAnimPlay);
    _hypeSubscribed = false;
    _flushedWhileBackground = false;
    _sessionRegisteredThisProcess = false;
    _debugForceSessionInDay.reset();
    _debugForceDayNumber.reset();
    _debugForceCalendarDate.clear();
    ResetSessionCounters();
}
