#pragma once

#include "engine/values/Vec2.h"
#include "foundation/ui/PopupId.h"
#include "playtest/bot/Diary.h"
#include "playtest/bot/Shopping.h"
#include "playtest/bot/Temperament.h"

#include <map>
#include <string_view>

enum class QuestConditionType;

namespace playtest {

class Player;

// Plays the game as an attentive player would. It reads the game's state to decide, but acts only
// through the pointer: it answers whatever popup is up, and otherwise goes round its errands and
// then holds the stream until the hype has come and gone. It plays one sitting a day.
//
// As a person, it plays a few short sittings a day instead, taps more than it holds, and buys only
// what it sees that it can afford. As a light player, it is that person in one or two sittings a
// day, and stops after a week.
class Bot {
public:
    Bot(Player& player, Temperament temperament) : _player(player), _temperament(temperament) {}

    // Plays until the last house is complete and what that brings has been collected, or the light
    // player's week is over. Throws Failure at a dead end, and when the game logs an error.
    void PlayToTheEnd();

    const Diary& GetDiary() const { return _diary; }

private:
    static constexpr engine::Vec2 OnTheIdol{0.5f, 0.5f};
    static constexpr double DaySeconds = 24 * 60 * 60.0;
    static constexpr int LightDays = 7;

    // The run: Bot.cpp.
    bool IsEager() const { return _temperament == Temperament::Eager; }
    // The light player is a person too.
    bool IsPerson() const {
        return _temperament == Temperament::Person || _temperament == Temperament::Light;
    }
    bool IsLight() const { return _temperament == Temperament::Light; }
    bool IsDone() const;
    void RequireHealth() const;
    void Act();
    // False when there is nothing of that name to press.
    bool Press(std::string_view name);
    void Tap(engine::Vec2 point, double seconds);

    // Popups and hints: BotPopups.cpp. The next two are false when there is nothing to do.
    bool FollowHint();
    bool AnswerPopup();
    static bool IsPopupUp();
    void Answer(PopupId popup);
    void ReadStory();
    // Decided once while the popup stays up.
    bool WillTakeOffer(PopupId popup);
    void Browse(PopupId popup, Shop shop);
    void BuyInSight(PopupId popup, Shop shop);
    void ScrollTowards(Shop shop, int row);

    // The main screen: BotErrands.cpp.
    void LearnToStream();
    void RunNextErrand();
    void OpenGift();
    void OpenQuests();
    void OpenDonations();
    void OpenNewHouse();
    void OpenCloset();
    void OpenSkills();
    void OpenRoom();
    void StartDuel();
    void TakeDoubleCoins();
    void TakeAutoClick();
    void Stream();
    void RestIfTired();
    static bool IsQuestRunning(QuestConditionType type);

    // The person: BotPerson.cpp.
    void LearnToStreamAsAPerson();
    void RunNextMoment();
    // False when there was nothing to claim, or the person did not look.
    bool Notice();
    void LookIntoAShop();
    void TapOrHold();
    void TapInBursts();
    void HoldAWhile();
    void TakeABreak();

    Player& _player;
    Temperament _temperament;
    Diary _diary;
    std::size_t _nextErrand = 0;
    int _daysPlayed = 0;
    std::map<PopupId, bool> _offerChoices;

    // The person's day. Times are of play, as the diary has them, but for the day's own clock.
    double _sittingStartedAt = 0.0;
    double _sittingEndsAt = 0.0;
    int _sittingsLeftToday = 0;
    double _secondsIntoDay = 0.0;
    double _nextShopAt = 0.0;
    int _shopsLookedInto = 0;
    double _heldSeconds = 0.0;
    bool _isToldToHold = false;
};

} // namespace playtest
