#pragma once

#include "engine/values/Vec2.h"
#include "foundation/ui/PopupId.h"
#include "playtest/bot/Diary.h"
#include "playtest/bot/Shopping.h"
#include "playtest/bot/Temperament.h"

#include <string_view>

namespace playtest {

class Player;

// Plays the game as an attentive person would. It reads the game's state to decide, but acts only
// through the pointer: it answers whatever popup is up, and otherwise goes round its errands and
// then holds the stream until the hype has come and gone. It plays one sitting a day.
class Bot {
public:
    Bot(Player& player, Temperament temperament) : _player(player), _temperament(temperament) {}

    // Plays until the last house is complete and what that brings has been collected. Throws
    // Failure at a dead end, and when the game logs an error.
    void PlayToTheEnd();

    const Diary& GetDiary() const { return _diary; }

private:
    // The run: Bot.cpp.
    bool IsEager() const { return _temperament == Temperament::Eager; }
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
    void Browse(PopupId popup, Shop shop);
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

    Player& _player;
    Temperament _temperament;
    Diary _diary;
    std::size_t _nextErrand = 0;
    int _daysPlayed = 0;
};

} // namespace playtest
