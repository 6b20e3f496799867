/*
 * Builds the save of a player who is far into the game, stores it in the preferences and drives
 * the game from there through playtest scripts. Constructing a LateGame writes the save, Launch
 * starts the game on it, and only then can the hype phase be worked up and sat out, as both ask
 * the running GameController. A phase that fails to begin or end throws a playtest failure instead
 * of hanging.
 */
#include "bench/LateGame.h"

#include "app/Game.h"
#include "core/game/GameController.h"
#include "core/gifts/GiftManager.h"
#include "data/save/StaticVariables.h"
#include "desktop/Settings.h"
#include "engine/prefs/Prefs.h"
#include "foundation/tools/StringsSafeAccess.h"
#include "playtest/Commands.h"

using namespace engine;
using ZORTool::UserData;

namespace bench {

namespace {

constexpr int LastRank = 25;
constexpr int ItemLevel = 70;
constexpr int SkillLevel = 400;
constexpr int ClosetLevel = 60;
constexpr int ClaimedQuests = 176;
constexpr int RoomCount = 6;
constexpr int ChaptersToARoom = 6;
constexpr int CalendarDays = 7;

void AddPossessions(UserData& save) {
    save.coin = "987654321098765";
    save.coinDonate = "123456789012.34";
    save.follower = "987654321";
    save.ticket = 25;
    save.indexCurrentRankFollower = LastRank;
    save.currentHouse = HouseType::House6;
    save.totalCompletedRoomProductIncome = "123456789";
    save.economyFormulaVersion = ZORTool::StaticVariables::CurrentEconomyFormulaVersion;
    // The bound is included, so the last item is owned too. The enumerators are walked as integers
    // and have to stay without gaps from 0.
    for (int item = 0; item <= static_cast<int>(TypeItemRoom::Item11); ++item) {
        save.roomData.push_back({static_cast<TypeItemRoom>(item), ItemLevel});
    }
    for (const TypeSkill skill : AllSkills) {
        save.skillData.push_back({skill, SkillLevel});
    }
    save.closetDataVersion = ZORTool::StaticVariables::CurrentClosetDataVersion;
    save.closetLevel = ClosetLevel;
    save.closetCurrent = TypeCloset::Closet_27;
    for (int outfit = 0; outfit <= static_cast<int>(TypeCloset::Closet_29); ++outfit) {
        save.closetUnlockedIds.push_back(outfit);
    }
}

void AddHistory(UserData& save) {
    save.idolName = "Mia";
    save.appLaunchCount = 200;
    save.hasChosenIdolName = save.firstClaimDonate = save.isGiftUnlockedLifetime = true;
    save.freeGiftPopupClaimed = save.freeGiftHandDismissed = true;
    save.onboardingGateResolved = save.allowOnboardingChain = save.firstOnboardingTutShown = true;
    save.firstFreeGiftFlagsInitialized = save.firstFreeX10IncomeClaimed = true;
    save.firstFreeBigMoneyClaimed = save.firstFreeSmallMoneyClaimed = true;
    save.branchStoryInitialized = save.questTutMigrated = true;
    save.dailyRewardClaimedDays = CalendarDays;
    save.giftPlayDayCount = 60;
    save.giftFirstPlayDate = "2025-11-01";
    save.giftLastPlayDate = "2026-01-04";
    // Quest ids count from 1, unlike the items and outfits, which count from 0.
    for (int id = 1; id <= ClaimedQuests; ++id) {
        save.normalQuestStates.push_back({id, QuestState::Claim, "75", "75", "1234567890"});
    }
    // Each chapter is stored under two ids, a plain one and one with a B: room 2, chapter 3 gives
    // 2-3 and B2-3. Six rooms of six chapters make 72 ids.
    for (int room = 1; room <= RoomCount; ++room) {
        for (int chapter = 1; chapter <= ChaptersToARoom; ++chapter) {
            save.seenStoryIds.push_back(fmt::format("{}-{}", room, chapter));
            save.seenStoryIds.push_back(fmt::format("B{}-{}", room, chapter));
        }
    }
}

} // namespace

void PrepareLateGame() {
    UserData save;
    AddPossessions(save);
    AddHistory(save);
    // The whole save goes in as one JSON string under a single key, so it has to be complete by
    // this point.
    Prefs::SetString(StringsSafeAccess::PREF_USER_DATA, ToJson(save));
    Prefs::SetInt("notif_soft_prompt_done", 1);

    // The key is a std::string, not a char pointer, so that it can be joined to the prefix, as in
    // remote.OnOffTut.
    for (const std::string key : {"OnOffTut", "OnOffRate", "OnOffAOA"}) {
        desktop::Settings::Set("remote." + key, "false");
    }
    for (const std::string key : {"InterAdFirstShowTime", "InterAdShowTime"}) {
        desktop::Settings::Set("remote." + key, "1000000");
    }
}

// The player is built from the folder's path, so the folder has to be initialised before it. The
// save is written after that, but before Launch starts the game.
LateGame::LateGame() : _player({.dataFolder = _folder.Path(), .seed = 1}, GameProgram()) {
    PrepareLateGame();
}

void LateGame::Play(const std::string& lines) {
    playtest::RunText(_player, lines);
}

void LateGame::Launch() {
    Play("start\n until GamePlayUI");
}

void LateGame::WorkUpHype() {
    constexpr int MostHolds = 60;
    // The phase is checked before each hold, so nothing is pressed if it is already on. After 60
    // holds it is checked once more before giving up.
    for (int hold = 0; !IsInHype(); ++hold) {
        if (hold == MostHolds) {
            throw playtest::Failure("the hype phase does not begin");
        }
        Play("hold 0.5 0.5 2");
    }
    // The boosts and gifts come last, so none of them is started if the phase was never reached.
    GameController::Instance()->SetAdsBoostActive(true);
    GameController::Instance()->SetAutoClickActive(true);
    for (const GiftType gift :
         {GiftType::X4TapIncome, GiftType::X4PassiveIncome, GiftType::X10Income}) {
        GiftManager::Instance()->ClaimGift(gift);
    }
}

void LateGame::SitOutHype() {
    constexpr double LongestSeconds = 120;
    // The wait returns false when 120 seconds have gone by with the phase still on.
    if (!_player.WaitUntil([] { return !IsInHype(); }, LongestSeconds)) {
        throw playtest::Failure("the hype phase does not end");
    }
}

bool LateGame::IsInHype() {
    // The phase is recognised by the gameplay UI not taking input, so whatever else blocks that
    // input also counts as hype here.
    return !GameController::Instance()->CanInteractWithGameplayUI();
}

} // namespace bench
