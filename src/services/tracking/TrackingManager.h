/*
 * Declares the static calls through which the game reports its moments, and the state they share.
 * A logging call picks an event name and parameters and passes them to one of the dispatch
 * methods, which send to Firebase, to the backend's counters or to both. Firebase events
 * dispatched before MarkFirebaseReady wait in a queue in memory, so start-up has to call it once
 * Firebase can accept them. Events limited to once per install or per day are held back by values
 * in the preferences, which outlive that memory.
 */
#pragma once

#include "engine/values/BigInteger.h"
#include "engine/values/EnumNames.h"
#include "foundation/singletons/Singleton.h"
#include "services/tracking/FunnelStep.h"
#include "services/tracking/TrackingEvents.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Declared without their headers to keep this one light. A scoped enum without a stated type is
// based on int, which is enough to pass it by value. The real definitions must keep that type, and
// code that names an enumerator has to include them.
enum class AdsType;
enum class HouseType;
enum class TypeCloset;
enum class TypeItemRoom;

namespace tvk {
enum class AdType;
}

// The game's one analytics front: a static call for each moment worth reporting. Firebase events
// wait until Firebase is ready; the backend's logs and AppsFlyer are told at once.
class TrackingManager final : public Singleton<TrackingManager> {
public:
    // Start-up hook: forgets what an earlier run in the same process left.
    static void ResetStatics() {
        // Only memory is reset. Marks in the preferences stay, so an event already reported once
        // for the install is not sent again. A static field added to this class needs a line here
        // too, or its value leaks into the next run.
        _isFirebaseInit = false;
        _debugCaptureEnabled = false;
        PendingTrackedEvents.clear();
        DebugCapturedEvents.clear();
    }
    using FunnelStep = ::FunnelStep;
    // In the order in which they reach the sinks.
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    // Sends the funnel steps, then the events, that were waiting for this.
    static void MarkFirebaseReady();

    // Funnels. A step of another funnel is ignored.
    static void LogLoadingFunnel(std::string_view actionName);
    static void LogStoryFunnel(FunnelStep step);
    static void LogTutorialFunnel(FunnelStep step);

    // Outfits.
    static void LogGameplayBuyOutfit(TypeCloset outfit);
    static void LogGameplayPreviewOutfit(TypeCloset outfit);
    static void LogGameplayUnlockOutfitFree(TypeCloset outfit);
    static void LogGameplayUnlockOutfitAd(TypeCloset outfit);
    static void LogGameplayUnlockOutfitTicket(TypeCloset outfit);
    static void LogGameplayUnlockOutfitIap(TypeCloset outfit);
    static void LogGameplayEquipOutfit(TypeCloset outfit);
    static void LogGameplayUpgradeOutfit(TypeCloset outfit, int displayedLevel);
    static void LogGameplayClosetLevelUp(int closetLevel);

    // Rooms and ranks.
    static void LogGameplayBuyItem(TypeItemRoom item);
    static void LogGameplayUpgradeItem(TypeItemRoom item, int displayedLevel);
    static void LogGameplayBuyRoom(HouseType newHouse);
    static void LogGameplayRankUp();
    static void TryLogFinishLastRoom();

    // Screens and claims.
    static void LogShowPopup(std::string_view popupName);
    static void LogClosePopup(std::string_view popupName);
    static void LogGameplayClaimDailyLogin(int day);
    static void LogAfkPopupClaim();
    static void LogLogInNoti();
    static void LogSettingChangeLanguage();
    static void LogContentPackDownload(std::string_view packName, std::string_view status);
    static void LogRatingShow(int session);
    static void LogRatingClose(int session);
    static void LogRatingRate(int session, int star);

    // Tutorial, stories and quests. The finish times are reported once per install.
    static void TryLogTutFinishIfReady();
    static void LogTutFinishTime(int seconds);
    static void LogStartStory(std::string_view storyId);
    static void LogEndStory(std::string_view storyId);
    static void MarkFirstStoryTrackingStartedIfNeeded(std::string_view storyId);
    static void TryLogFirstStoryFinishTime(std::string_view storyId);
    static void LogStoryFinishTime(std::int64_t seconds);
    static void LogQuestReceive(int questId);
    static void LogQuestSuccess(int questId);

    // Purchases. The event names are in TrackingEvents.
    static void LogIapNoAdEvent(std::string_view eventName, std::string_view status = {});
    static void LogIapBuyPack(std::string_view packName, bool success,
                              std::string_view failureReason = {});
    static void LogIapShopPurchase(std::string_view eventName, bool success,
                                   std::string_view failureReason = {});

    // Ads. `adWhere` is the placement.
    static void LogFirebaseAdShowResult(AdsType adsType, std::string_view adWhere, bool success);
    static void LogFirebaseNativeShowResult(std::string_view adWhere, bool success);
    // Sends ads_status and nothing else. LogFirebaseAdsShowEvent takes the same arguments but goes
    // through LogWithSnapshot.
    static void LogFirebaseAdsStateEvent(std::string_view eventName, bool success);
    static void LogFirebaseAdsShowEvent(std::string_view eventName, bool success);
    static void LogAdImpression(AdsType adsType, std::string_view adWhere);
    static void LogNativeImpression(std::string_view adWhere, std::string_view targetLevel);
    static void TVK_AdsLog(tvk::AdType adType, std::string_view adWhere);
    // One call sends at most one event: the general displayed event if isDisplayed is true,
    // otherwise the one named after the placement. A caller that wants both calls it twice.
    static void Appsflyer_AdsLog(tvk::AdType adType, std::string_view adWhere, bool isDisplayed);
    static void LogAdsShowFirstAdBreakFirstSession();
    static void LogAdsShowFirstInterSuccessFirstSession();

    // The session report.
    static void LogEndSessionItemTime(int session, std::string_view day, std::string roomName,
                                      std::string listItem, int closetLevel, std::string listSkill,
                                      std::string outfitEquip);
    static void LogSessionCounter(std::string_view eventName, int count, int session,
                                  std::string_view day);
    static void LogMoney(const engine::BigInteger& currentCoin,
                         const engine::BigInteger& claimDonate, int session, std::string_view day);
    static void LogNoTapNoAutoClick(int timeSeconds, int session, std::string_view day);
    static std::string BuildEndSesItemEventName(std::string_view day, int session);
    static std::string ClampEndSesDayToken(std::string_view dayToken);

    // The ways to the sinks. A blank name sends nothing.
    static void DispatchTrackedEvent(std::string_view eventName, const Parameters& parameters = {});
    // Does not wait for Firebase. Each parameter turns into one counter, and an event without
    // parameters is counted under its own name.
    static void SafeLogCounter(std::string_view eventName, const Parameters& parameters,
                               std::string_view group = {}, std::string_view subGroup = {});
    static void DispatchFirebaseAndCounter(std::string_view eventName,
                                           const Parameters& parameters = {},
                                           std::string_view group = {},
                                           std::string_view subGroup = {});

    // The player's progress as events describe it.
    static std::string BuildOutfitListString();
    static std::string BuildItemListString();
    static std::string BuildSkillListString();
    static std::string BuildOutfitEquipString();

    // The reported value is the enumerator's name in lower case, so renaming an enumerator in the
    // code also changes what is reported. It is a template, so its body has to stay in the header.
    static std::string ToTrackingEnum(engine::NamedEnum auto value) {
        return engine::ToLower(engine::EnumName(value));
    }
    static std::string ToTrackingString(const engine::BigInteger& number) {
        return number.ToString();
    }

    // The views own no text. Whatever an entry is filled from must outlive the entry and its
    // copies, as string literals do.
    struct FunnelEntry {
        std::string_view eventName;
        int priority = 0;
        std::string_view actionName;
    };
    // The result may be empty, so check it before reading the entry.
    static std::optional<FunnelEntry> TryGetFunnelEntry(FunnelStep step);

    // For a debug console.
    struct DebugCapturedEvent {
        // Owns its text, because the view handed to DispatchTrackedEvent need only be valid during
        // that call.
        std::string EventName;
        // The type is written with its class because the field has the same name. The bare name
        // would change its meaning inside the struct, which the language does not allow.
        TrackingManager::Parameters Parameters;
    };
    // Switching capture off also discards what was captured, so read the list first.
    static void DebugSetCaptureEnabled(bool isEnabled);
    static void DebugClearCapturedEvents();
    static const std::vector<DebugCapturedEvent>& DebugGetCapturedEvents();
    static int DebugCountCaptured(std::string_view eventName);
    // Returns a copy, which stays valid when the list is cleared, or nothing if no event of that
    // name was captured.
    static std::optional<DebugCapturedEvent> DebugTryGetLast(std::string_view eventName);
    // Counts waiting events only; funnel steps are not in this number.
    static int DebugGetPendingTrackedCount();
    static void DebugClearPendingTrackedEvents();
    // Events queue again after this until MarkFirebaseReady is called. What is already waiting is
    // kept.
    static void DebugResetFirebaseReadyFlag();
    static void DebugResetSessionEventPrefs();
    static void DebugResetFunnelPrefs();
    static bool DebugIsFunnelLogged(std::string_view actionName);
    static int DebugGetPendingCount(std::string_view actionName);
    static std::vector<std::string> DebugGetAllActionNames();
    static std::vector<FunnelEntry> DebugGetAllFunnelEntries();

private:
    // A Firebase event held back until the sink is ready. It keeps its own copy of the name and
    // the cleaned parameters, since the caller's data may be gone by the time it is sent.
    struct PendingTrackedEvent {
        std::string EventName;
        TrackingManager::Parameters Parameters;
    };

    // The values are strings already, so all this does is leave out parameters whose name is
    // empty.
    static Parameters NormalizeToStringParams(Parameters parameters);
    static void CaptureDebugEvent(std::string_view eventName, const Parameters& parameters);
    static void FlushPendingTrackedEvents();
    static void SendTrackedEventToFirebase(std::string_view eventName,
                                           const Parameters& parameters);

    // True the first time that it is asked about a key in this install.
    static bool TryMarkOnce(std::string_view key);

    static Parameters CreateGameplaySnapshot(bool includeCurrentRoom = true);
    static TypeCloset GetHighestUnlockedOutfit();
    static TypeItemRoom GetHighestUnlockedItem();
    static std::string SanitizeEventNameToken(std::string_view raw);
    static std::string BuildStartStoryEventName(std::string_view storyId);
    static std::string BuildEndStoryEventName(std::string_view storyId);

    static void LogWithSnapshot(std::string_view eventName, const Parameters& parameters);
    static void TryLogRankUpOnTutFinish();
    // Gives an empty view for a placement that is not in the table. The text it returns is a
    // constant and does not expire.
    static std::string_view GetRewardedShowEvent(std::string_view adWhere);
    // The key stores the UTC date of the last report. Each event needs a key of its own: if two
    // shared one, the first event of the day would silence the other.
    static void LogFirebaseAdsImpressionOncePerDay(std::string_view eventName,
                                                   std::string_view key);

    static void LogFunnel(std::string_view actionName, bool once);
    static void DispatchFunnel(std::size_t index);
    static void FlushPendingFunnels();
    static bool IsOnceFunnelIndex(std::size_t index);

    // The size is part of the type, so the definition has to state 36 as well. One row too many
    // fails to compile, but a missing row does not: the array is then filled up with an entry of
    // empty names and priority 0.
    static const std::array<FunnelEntry, 36> FunnelData;

    // Decides between sending and queueing. MarkFirebaseReady sets it, and the two resets clear
    // it.
    static inline bool _isFirebaseInit = false;
    static inline bool _debugCaptureEnabled = false;
    // In order of arrival, and in memory only: events still waiting when the process ends are not
    // sent by the next run.
    static inline std::vector<PendingTrackedEvent> PendingTrackedEvents;
    // Grows only while capture is on, and holds events whether or not they have reached Firebase
    // yet.
    static inline std::vector<DebugCapturedEvent> DebugCapturedEvents;
};
