/*
 * Turns gameplay moments such as purchases, outfit changes, popups, quests and stories into
 * analytics events with parameters. Small helpers share the parameter layout of similar events and
 * drop input that has nothing to report, such as a blank popup name. Depending on the event, it
 * leaves through LogWithSnapshot, DispatchFirebaseAndCounter or DispatchTrackedEvent. Milestones
 * such as finishing the tutorial, the first story or the last room must first pass TryMarkOnce
 * with their own key. Story timing needs two calls in order: the start is stored in Prefs and read
 * back at the finish.
 */
#include "services/tracking/TrackingManager.h"

#include "data/DataManager.h"
#include "data/save/StaticVariables.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/WallClock.h"
#include "engine/values/NumberText.h"
#include "services/ads/AdsManager.h"
#include "services/tracking/SessionTrackingService.h"
#include "services/tracking/TrackingKeys.h"

#include <cmath>

using engine::IsBlank;
using engine::Prefs;
using engine::WallClock;

namespace {

using Parameters = TrackingManager::Parameters;

// Both the start and the finish of the timing compare against this id, so they measure the same
// story.
constexpr std::string_view FirstStoryId = "1-1";
constexpr int DailyRewardDays = 7;
constexpr int MaxStars = 5;

// Sets a lower bound only: AtLeast(1, 0) gives "1" and AtLeast(0, -5) gives "0", while large
// values pass unchanged.
std::string AtLeast(std::int64_t minimum, std::int64_t value) {
    return std::to_string(std::max(minimum, value));
}

// None and numbers outside the enum produce no event, so a name is looked up only for a defined
// outfit.
void LogOutfitId(std::string_view eventName, TypeCloset outfit) {
    if (outfit != TypeCloset::None && engine::IsDefined(outfit)) {
        TrackingManager::DispatchFirebaseAndCounter(eventName, {{"ID", engine::EnumName(outfit)}});
    }
}

// Blankness decides only whether the event is sent; the name itself goes out as given, without
// trimming.
void LogPopup(std::string_view eventName, std::string_view popupName) {
    if (!IsBlank(popupName)) {
        TrackingManager::DispatchFirebaseAndCounter(eventName,
                                                    {{"popup_name", std::string(popupName)}});
    }
}

// Quest ids count from 1 here, so 0 and negative ids are dropped.
void LogQuest(std::string_view eventName, int questId) {
    if (questId > 0) {
        TrackingManager::DispatchFirebaseAndCounter(eventName, {{"id", std::to_string(questId)}});
    }
}

// Takes the parameters by value because it adds to them. The status goes in front and the reason
// at the end, so a failed pack purchase reads status, pack_name, reason. A reason passed along
// with a success is ignored.
void LogPurchase(std::string_view eventName, Parameters parameters, bool success,
                 std::string_view failureReason) {
    parameters.emplace(parameters.begin(), "status", success ? "Success" : "failed");
    if (!success && !IsBlank(failureReason)) {
        parameters.emplace_back("reason", failureReason);
    }
    TrackingManager::DispatchFirebaseAndCounter(eventName, parameters);
}

// Prefers the rank's own text and falls back to the index of the current rank when that text is
// blank, so the parameter is filled either way.
std::string CurrentRankId() {
    const std::string rank = DataManager::GetRankFollowerData().Rank;
    return IsBlank(rank) ? std::to_string(StaticVariables::IndexCurrentRankFollower())
                         : std::string(engine::Trim(rank));
}

// Both flags are needed, and the player may set them in either order, so the tutorial can end at
// either one.
bool IsTutorialFinished() {
    return StaticVariables::FirstAutoClick() && StaticVariables::IsBuyCloset();
}

} // namespace

// Carries the progress snapshot, unlike the outfit events below, which send only the outfit's
// name.
void TrackingManager::LogGameplayBuyOutfit(TypeCloset outfit) {
    LogWithSnapshot(TrackingEvents::BuyOutfit, {{"id_outfit", ToTrackingEnum(outfit)}});
}

void TrackingManager::LogGameplayPreviewOutfit(TypeCloset outfit) {
    LogOutfitId(TrackingEvents::PreviewOutfit, outfit);
}

void TrackingManager::LogGameplayUnlockOutfitFree(TypeCloset outfit) {
    LogOutfitId(TrackingEvents::UnlockOutfitFree, outfit);
}

void TrackingManager::LogGameplayUnlockOutfitAd(TypeCloset outfit) {
    LogOutfitId(TrackingEvents::UnlockOutfitAd, outfit);
}

void TrackingManager::LogGameplayUnlockOutfitTicket(TypeCloset outfit) {
    LogOutfitId(TrackingEvents::UnlockOutfitTicket, outfit);
}

void TrackingManager::LogGameplayUnlockOutfitIap(TypeCloset outfit) {
    LogOutfitId(TrackingEvents::UnlockOutfitIap, outfit);
}

void TrackingManager::LogGameplayEquipOutfit(TypeCloset outfit) {
    LogOutfitId(TrackingEvents::EquipOutfit, outfit);
}

void TrackingManager::LogGameplayUpgradeOutfit(TypeCloset outfit, int displayedLevel) {
    LogWithSnapshot(TrackingEvents::UpgradeOutfit, {{"id_outfit", ToTrackingEnum(outfit)},
                                                    {"level_upgrade", AtLeast(1, displayedLevel)}});
}

// The closet has one level for all outfits, so a level-up is reported as an upgrade of the outfit
// worn at that moment.
void TrackingManager::LogGameplayClosetLevelUp(int closetLevel) {
    LogGameplayUpgradeOutfit(StaticVariables::TypeClosetCurrent(), closetLevel);
}

void TrackingManager::LogGameplayBuyItem(TypeItemRoom item) {
    LogWithSnapshot(TrackingEvents::BuyItem, {{"id_item", ToTrackingEnum(item)}});
}

void TrackingManager::LogGameplayUpgradeItem(TypeItemRoom item, int displayedLevel) {
    LogWithSnapshot(TrackingEvents::UpgradeItem, {{"id_item", ToTrackingEnum(item)},
                                                  {"level_upgrade", AtLeast(1, displayedLevel)}});
}

// The new house comes in as an argument, so the event does not depend on whether the current house
// was already switched. The parameters are built by hand because the full outfit and skill lists
// are wanted here instead of the snapshot.
void TrackingManager::LogGameplayBuyRoom(HouseType newHouse) {
    const Parameters parameters{
        {"current_follower", ToTrackingString(StaticVariables::Follower())},
        {"current_outfit", ToTrackingEnum(GetHighestUnlockedOutfit())},
        {"list_outfit", BuildOutfitListString()},
        {"list_skill", BuildSkillListString()},
        {"id_room", ToTrackingEnum(newHouse)},
    };
    DispatchFirebaseAndCounter(TrackingEvents::BuyRoom, parameters);
}

// Reads the rank from the stored state, so the new rank must be in place before the call, or the
// old one is reported.
void TrackingManager::LogGameplayRankUp() {
    const Parameters parameters{
        {"id_rank", CurrentRankId()},
        {"current_follower", ToTrackingString(StaticVariables::Follower())},
        {"current_room", ToTrackingEnum(StaticVariables::HouseTypeCurrent())},
        {"current_outfit", ToTrackingEnum(GetHighestUnlockedOutfit())},
        {"list_item", BuildItemListString()},
        {"list_skill", BuildSkillListString()},
    };
    DispatchFirebaseAndCounter(TrackingEvents::RankUp, parameters);
}

void TrackingManager::TryLogFinishLastRoom() {
    // The remaining price is worked out only in the last house, because the && stops earlier for
    // the others.
    const bool isFinished = StaticVariables::HouseTypeCurrent() == StaticVariables::LastHouseType &&
                            DataManager::GetTotalPriceToMaxCurrentRoom().IsZero();
    // The mark is asked for last. Asked for first, a call made before the room is complete could
    // use it up, and the real finish would go unreported.
    if (isFinished && TryMarkOnce(TrackingKeys::FinishLastRoom)) {
        DispatchFirebaseAndCounter(TrackingEvents::FinishLastRoom);
    }
}

void TrackingManager::LogShowPopup(std::string_view popupName) {
    LogPopup(TrackingEvents::ShowPopup, popupName);
}

void TrackingManager::LogClosePopup(std::string_view popupName) {
    LogPopup(TrackingEvents::ClosePopup, popupName);
}

// Only days 1 to 7 are sent, in the form "D3"; a day outside that range is dropped rather than
// clamped.
void TrackingManager::LogGameplayClaimDailyLogin(int day) {
    if (day >= 1 && day <= DailyRewardDays) {
        DispatchFirebaseAndCounter(TrackingEvents::ClaimDailyLogin,
                                   {{"ID", "D" + std::to_string(day)}});
    }
}

void TrackingManager::LogAfkPopupClaim() {
    DispatchTrackedEvent(TrackingEvents::AfkPopupClaim);
}

// Session and day are saved together and before the event goes out, so Prefs already describes
// this login when the event is dispatched.
void TrackingManager::LogLogInNoti() {
    Prefs::SetInt(TrackingKeys::LogInNotiSession, SessionTrackingService::SessionInDay());
    Prefs::SetString(TrackingKeys::LogInNotiDay, SessionTrackingService::DayLabel());
    Prefs::Flush();
    DispatchTrackedEvent(TrackingEvents::LogInNoti);
}

void TrackingManager::LogSettingChangeLanguage() {
    DispatchFirebaseAndCounter(TrackingEvents::ChangeLanguage);
}

// A blank pack name drops the event, but a blank status is still sent.
void TrackingManager::LogContentPackDownload(std::string_view packName, std::string_view status) {
    if (!IsBlank(packName)) {
        DispatchTrackedEvent(TrackingEvents::PackDownload, {{"pack_name", std::string(packName)},
                                                            {"status", std::string(status)}});
    }
}

void TrackingManager::LogRatingShow(int session) {
    DispatchTrackedEvent(TrackingEvents::RatingShow, {{"session", AtLeast(1, session)}});
}

void TrackingManager::LogRatingClose(int session) {
    DispatchTrackedEvent(TrackingEvents::RatingClose, {{"session", AtLeast(1, session)}});
}

// Stars are forced into 1 to 5, so 0 is reported as 1 and 9 as 5.
void TrackingManager::LogRatingRate(int session, int star) {
    DispatchTrackedEvent(TrackingEvents::RatingRate,
                         {{"session", AtLeast(1, session)},
                          {"star", std::to_string(std::clamp(star, 1, MaxStars))}});
}

// Can be called after any step that might end the tutorial. The finish time and the rank have
// separate marks, so repeated calls do not send them again, and one report does not hold back the
// other.
void TrackingManager::TryLogTutFinishIfReady() {
    if (!IsTutorialFinished()) {
        return;
    }
    // Without an AdsManager the finish is still reported, with a time of 0.
    const float seconds =
        AdsManager::Exists() ? AdsManager::Instance()->GetSessionElapsedSeconds() : 0.0f;
    // Rounds to the nearest second; in the default rounding mode a half goes to the even number,
    // so 12.5 gives 12 and 13.5 gives 14.
    LogTutFinishTime(static_cast<int>(std::lrint(seconds)));
    TryLogRankUpOnTutFinish();
}

void TrackingManager::LogTutFinishTime(int seconds) {
    if (TryMarkOnce(TrackingKeys::TutFinishTime)) {
        DispatchTrackedEvent(TrackingEvents::TutFinishTime, {{"time", AtLeast(0, seconds)}});
    }
}

// Checks the tutorial itself so that it can also be called on its own. It sends the ordinary
// rank-up event, which gives the rank held at the end of the tutorial.
void TrackingManager::TryLogRankUpOnTutFinish() {
    if (IsTutorialFinished() && TryMarkOnce(TrackingKeys::RankUpOnTutFinish)) {
        LogGameplayRankUp();
    }
}

// The story id becomes part of the event name instead of a parameter: "1-1" ends the name as
// "1_1".
void TrackingManager::LogStartStory(std::string_view storyId) {
    DispatchFirebaseAndCounter(BuildStartStoryEventName(storyId));
}

void TrackingManager::LogEndStory(std::string_view storyId) {
    DispatchFirebaseAndCounter(BuildEndStoryEventName(storyId));
}

// Keeps the first start time: playing the story again does not move it, because the key already
// exists. The ticks are a 64-bit number, so they are stored as text.
void TrackingManager::MarkFirstStoryTrackingStartedIfNeeded(std::string_view storyId) {
    if (engine::Trim(storyId) == FirstStoryId && !Prefs::Has(TrackingKeys::StoryStartUtc)) {
        Prefs::SetString(TrackingKeys::StoryStartUtc, std::to_string(WallClock::UtcNow().Ticks()));
        Prefs::Flush();
    }
}

void TrackingManager::TryLogFirstStoryFinishTime(std::string_view storyId) {
    if (engine::Trim(storyId) != FirstStoryId) {
        return;
    }
    // A missing or unreadable start becomes 0, and the finish is then reported with a time of 0.
    const std::int64_t startTicks =
        engine::TryParseInt64(Prefs::GetString(TrackingKeys::StoryStartUtc)).value_or(0);
    const std::int64_t ticks = startTicks > 0 ? WallClock::UtcNow().Ticks() - startTicks : 0;
    // Whole seconds only: 12.9 seconds become 12. If the clock was set back the result is
    // negative, and LogStoryFinishTime raises it to 0.
    LogStoryFinishTime(ticks / engine::TimeSpan::TicksPerSecond);
}

void TrackingManager::LogStoryFinishTime(std::int64_t seconds) {
    if (TryMarkOnce(TrackingKeys::StoryFinishTime)) {
        DispatchTrackedEvent(TrackingEvents::StoryFinishTime, {{"time", AtLeast(0, seconds)}});
    }
}

void TrackingManager::LogQuestReceive(int questId) {
    LogQuest(TrackingEvents::QuestReceive, questId);
}

void TrackingManager::LogQuestSuccess(int questId) {
    LogQuest(TrackingEvents::QuestSuccess, questId);
}

// A blank status leaves the parameter out, so the event then has no parameters of its own.
void TrackingManager::LogIapNoAdEvent(std::string_view eventName, std::string_view status) {
    Parameters parameters;
    if (!IsBlank(status)) {
        parameters.emplace_back("status", status);
    }
    DispatchTrackedEvent(eventName, parameters);
}

// Without a pack name nothing is sent, not even for a failed purchase.
void TrackingManager::LogIapBuyPack(std::string_view packName, bool success,
                                    std::string_view failureReason) {
    if (!IsBlank(packName)) {
        LogPurchase(TrackingEvents::BuyPack, {{"pack_name", std::string(packName)}}, success,
                    failureReason);
    }
}

// The event name is chosen by the caller and no pack is named, so status and an optional reason
// are the only parameters.
void TrackingManager::LogIapShopPurchase(std::string_view eventName, bool success,
                                         std::string_view failureReason) {
    LogPurchase(eventName, {}, success, failureReason);
}
