#include "playtest/bot/Bot.h"

#include "core/closet/ClosetService.h"
#include "core/game/GameController.h"
#include "data/DataManager.h"
#include "data/save/StaticVariables.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Text.h"
#include "engine/time/Time.h"
#include "engine/values/Random.h"
#include "engine/values/Text.h"
#include "playtest/Player.h"
#include "playtest/Sight.h"
#include "story/quests/QuestManager.h"
#include "story/quests/QuestProductionTargetParser.h"
#include "story/scheduler/StoryManager.h"
#include "ui/main/GamePlayUI.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

using namespace engine;
using ZORTool::StaticVariables;

namespace playtest {

namespace {

// How a person spreads his play over a day.
struct Sittings {
    int fewest = 0;
    int most = 0;
    float shortestSeconds = 0.0f;
    float longestSeconds = 0.0f;
};

constexpr Sittings PersonsDay{3, 5, 10 * 60.0f, 20 * 60.0f};
constexpr Sittings LightPlayersDay{1, 2, 10 * 60.0f, 15 * 60.0f};
constexpr float ShortestBreakSeconds = 60 * 60.0f;
constexpr float LongestBreakSeconds = 4 * 60 * 60.0f;

// About three taps a second, as a thumb goes: the game counts one of them a second.
constexpr double TapSeconds = 0.3;
constexpr float ShortestBurstSeconds = 4.0f;
constexpr float LongestBurstSeconds = 12.0f;
constexpr float ShortestHoldSeconds = 5.0f;
constexpr float LongestHoldSeconds = 20.0f;
constexpr double HeldShare = 0.25;

// Between bursts in the tutorial, the time to read its words and look at the meter.
constexpr float ShortestReadingSeconds = 2.0f;
constexpr float LongestReadingSeconds = 6.0f;

constexpr double ShopLookSeconds = 60.0;
constexpr double HandSeconds = 1.0;
// Before each burst or hold, the chance of looking at what waits to be claimed.
constexpr float NoticeChance = 0.5f;

// A quest that asks for a closet level or an outfit of one points the person at the closet.
bool IsClosetQuestRunning() {
    const QuestManager* quests = QuestManager::FindReady();
    const auto isAboutTheCloset = [](const QuestSlotRuntime& slot) {
        const QuestConditionType type = slot.ConditionType();
        if (slot.State() != QuestState::Activate || !slot.Config ||
            (type != QuestConditionType::UpgradeRoomItem &&
             type != QuestConditionType::UnlockRoomItem)) {
            return false;
        }
        const QuestProductionTarget target =
            QuestProductionTargetParser::TryParse(slot.Config->param1);
        return target.IsValid && target.Kind == QuestProductionKind::Closet;
    };
    return quests && std::ranges::any_of(quests->GetNormalActiveSlots(), isAboutTheCloset);
}

// The words of one of the tutorial's cards while they are on screen.
std::optional<std::string> TutorialAdvice(std::string_view card) {
    const auto isOnTheCard = [card](const Object& object) {
        for (const Object* above = object.Parent(); above && above->Parent();
             above = above->Parent()) {
            if (above->Name() == card && above->Parent()->Name() == "TutManager") {
                return true;
            }
        }
        return false;
    };
    for (const Text* text : Scenes::FindAll<Text>()) {
        if (isOnTheCard(text->Owner()) && VisibleBounds(*text)) {
            return text->PlainText();
        }
    }
    return std::nullopt;
}

bool IsInterrupted() {
    return !GamePlayUI::Find()->IsReady() || StoryManager::IsStoryPresenting() ||
           GamePlayUI::IsIdolInHype();
}

} // namespace

// A beginner taps in bursts and reads the tutorial's words between them. He holds the idol only
// where the words tell him to. (The bot plays in English.)
void Bot::LearnToStreamAsAPerson() {
    const Vec2 idol = PointAtFraction(OnTheIdol);
    if (const std::optional<Vec2> donation = FindHand("Donation")) {
        Tap(*donation, HandSeconds);
    } else if (const std::optional<std::string> advice = TutorialAdvice("Hype")) {
        _isToldToHold = _isToldToHold || ToLower(*advice).find("hold") != std::string::npos;
        Tap(idol, HandSeconds);
    } else if (_isToldToHold) {
        HoldAWhile();
    } else {
        // New words stop him, to be read.
        const double end =
            Time::Foreground() + Random::Range(ShortestBurstSeconds, LongestBurstSeconds);
        while (Time::Foreground() < end && !IsInterrupted() && !TutorialAdvice("Hype")) {
            Tap(idol, TapSeconds);
        }
        _player.Wait(Random::Range(ShortestReadingSeconds, LongestReadingSeconds));
    }
}

void Bot::RunNextMoment() {
    if (_sittingsLeftToday == 0) {
        const Sittings& day = IsLight() ? LightPlayersDay : PersonsDay;
        _sittingsLeftToday = Random::Range(day.fewest, day.most + 1);
        _sittingEndsAt = Random::Range(day.shortestSeconds, day.longestSeconds);
    }
    if (GamePlayUI::Find()->IsGameplayPkActive()) {
        TapInBursts();
    } else if (_diary.Now() >= _sittingEndsAt) {
        TakeABreak();
    } else if (const std::optional<Vec2> hand = FindHand("NewHouse")) {
        Tap(*hand, HandSeconds);
    } else if (_diary.Now() >= _nextShopAt) {
        LookIntoAShop();
    } else if (!Notice()) {
        TapOrHold();
    }
}

void Bot::TapOrHold() {
    if (_heldSeconds < HeldShare * _diary.Now()) {
        HoldAWhile();
    } else {
        TapInBursts();
    }
}

// What a person sees on the main screen and presses, one thing at a glance.
bool Bot::Notice() {
    if (Random::Value() >= NoticeChance) {
        return false;
    }
    const QuestManager* quests = QuestManager::FindReady();
    const GameController* game = GameController::Instance();
    const bool isAutoClickFree = StaticVariables::IsUpgradeTutorial2() &&
                                 StaticVariables::AutoClickIntroActivateCount() == 0;
    const std::vector<std::pair<bool, std::string_view>> sights{
        {StaticVariables::CoinDonate() >= 1, "Donation"},
        {quests && quests->HasClaimableQuest(), "Quests"},
        {DataManager::CanBuyNextRoom(), "NewHouse"},
        {FindButton("Gift").has_value(), "Gift"},
        {game->IsPkRequestAvailable(), "Duel"},
        {isAutoClickFree || IsQuestRunning(QuestConditionType::ActivateAutoClick), "AutoClick"},
        {game->GetAdsBoostRemainingTime() <= 0.0f, "DoubleCoins"},
    };
    std::vector<std::string_view> seen;
    for (const auto& [isThere, name] : sights) {
        if (isThere) {
            seen.push_back(name);
        }
    }
    return !seen.empty() && Press(Random::Pick(seen));
}

// A shop whose marker says that something there can be bought, taking turns when both do. The
// closet only when a quest asks for it; its first level has a hint of its own.
void Bot::LookIntoAShop() {
    _nextShopAt = _diary.Now() + ShopLookSeconds;
    if (IsClosetQuestRunning() && ClosetService::CanUpgrade()) {
        Press("Closet");
        return;
    }
    const bool isRoomMarked = DataManager::CanBuyItemRoom();
    const bool isSkillsMarked = DataManager::CanBuyAnySkill();
    if (isRoomMarked && (!isSkillsMarked || _shopsLookedInto++ % 2 == 0)) {
        Press("Room");
    } else if (isSkillsMarked) {
        Press("Skills");
    }
}

void Bot::TapInBursts() {
    const Vec2 idol = PointAtFraction(OnTheIdol);
    const double end =
        Time::Foreground() + Random::Range(ShortestBurstSeconds, LongestBurstSeconds);
    while (Time::Foreground() < end && !IsInterrupted() && !IsPopupUp()) {
        Tap(idol, TapSeconds);
    }
}

void Bot::HoldAWhile() {
    const Vec2 idol = PointAtFraction(OnTheIdol);
    const double start = Time::Foreground();
    Input::FeedMouseButton(true, idol);
    std::ignore = _player.WaitUntil([] { return IsInterrupted() || IsPopupUp(); },
                                    Random::Range(ShortestHoldSeconds, LongestHoldSeconds));
    Input::FeedMouseButton(false, idol);
    _player.Step();
    _heldSeconds += Time::Foreground() - start;
}

// Between sittings the game is put away; after the day's last, until the same time tomorrow. The
// light player's week ends with its last sitting.
void Bot::TakeABreak() {
    const Sittings& day = IsLight() ? LightPlayersDay : PersonsDay;
    const double sat = _diary.Now() - _sittingStartedAt;
    double away = Random::Range(ShortestBreakSeconds, LongestBreakSeconds);
    if (--_sittingsLeftToday == 0) {
        away = DaySeconds - _secondsIntoDay - sat;
        _secondsIntoDay = 0.0;
        ++_daysPlayed;
    } else {
        _secondsIntoDay += sat + away;
    }
    if (IsLight() && _daysPlayed == LightDays) {
        return;
    }
    _player.GoAway(away);
    _sittingStartedAt = _diary.Now();
    _sittingEndsAt = _sittingStartedAt + Random::Range(day.shortestSeconds, day.longestSeconds);
    if (_sittingsLeftToday == 0) {
        _sittingsLeftToday = Random::Range(day.fewest, day.most + 1);
    }
}

} // namespace playtest
