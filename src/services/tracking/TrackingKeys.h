#pragma once

#include <array>

// The preferences in which tracking remembers what it has reported.
namespace TrackingKeys {

inline constexpr char FirstAdBreak[] = "ko19_ads_first_adbreak";
inline constexpr char FirstInterSuccess[] = "ko19_ads_first_inter_success";
inline constexpr char TutFinishTime[] = "ko19_gpl_tut_finish_time";
inline constexpr char RankUpOnTutFinish[] = "ko19_gpl_rank_up_tut";
inline constexpr char StoryFinishTime[] = "ko19_gpl_story_finish_time";
inline constexpr char StoryStartUtc[] = "ko19_story_tracking_start_utc";
inline constexpr char LogInNotiSession[] = "ko19_gpl_login_noti_session";
inline constexpr char LogInNotiDay[] = "ko19_gpl_login_noti_session_day";
inline constexpr char FinishLastRoom[] = "ko19_gpl_finish_last_room";

// The UTC date of the last event of each kind.
inline constexpr char RewardImpressionDay[] = "firebase_reward_impression_day";
inline constexpr char InterImpressionDay[] = "firebase_inter_impression_day";
inline constexpr char BannerImpressionDay[] = "firebase_banner_impression_day";

// What a debug reset deletes. Nothing writes the last two any more.
inline constexpr auto Resettable = std::to_array<const char*>(
    {FirstAdBreak, FirstInterSuccess, TutFinishTime, RankUpOnTutFinish, StoryFinishTime,
     StoryStartUtc, LogInNotiSession, LogInNotiDay, FinishLastRoom, "ko19_ads_first_adbreak_fs",
     "ko19_ads_first_inter_success_fs"});

} // namespace TrackingKeys
