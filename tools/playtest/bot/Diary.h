#pragma once

#include "playtest/bot/WaitClock.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace playtest {

// The record of a run, kept by looking at the game after each thing that the bot does. Times are
// seconds of play: time away does not count.
class Diary {
public:
    struct Sample {
        double at = 0.0;
        double passiveIncome = 0.0;
        double followers = 0.0;
    };

    // A stretch of the first hour, after the first chapter, in which the main screen offers nothing
    // to press but the idol: no lit marker, gift, duel, free booster or donations worth claiming.
    using Wait = WaitClock::Wait;

    // Coins handed over at once, a calendar day's or a quest's, beside what the player earned then.
    struct Windfall {
        std::string what;
        double at = 0.0;
        double coins = 0.0;
        // Passive and without boosters or gifts: the income that the player can count on.
        double incomePerSecond = 0.0;
        bool isCalendarDay = false;

        double Minutes() const { return coins / incomePerSecond / 60.0; }
    };

    Diary();

    void Observe();
    // Keeps the clock of waiting. Called after every frame.
    void WatchFrame();

    double Now() const { return _now; }
    // The last purchase or claim of a quest.
    double LastProgressAt() const { return _lastProgressAt; }
    bool IsGameComplete() const;

    // How long each house that has been completed took.
    std::vector<double> HouseSeconds() const;
    // Of the waits that began in this stretch.
    Wait LongestWaitBetween(double from, double to) const;

    // One line, for people.
    std::string Summary() const;
    // A row for each windfall, as comma-separated values with a header.
    std::string WindfallTable() const;

    // When the first chapter had been read and the main screen first shown.
    std::optional<double> openingEndedAt;
    std::optional<double> firstClaimAt;
    std::optional<double> firstPurchaseAt;
    // The moment of each, in order. A house ends with the move; the last one, with its last level.
    std::vector<double> housesEndedAt;
    std::vector<double> chaptersAt;
    std::vector<double> questsAt;
    std::vector<double> ranksAt;
    std::vector<Sample> samples;
    std::vector<Windfall> windfalls;
    int adBreaks = 0;
    bool hasTakenAnOffer = false;

private:
    void ObserveProgress();
    void ObserveOffers();
    void ObserveWindfalls();
    void TakeSample();
    void NoteProgress();
    WaitClock::Sight LookForWaiting() const;
    // Adds the present moment until there are so many. True if it added any.
    bool CountUpTo(std::vector<double>& moments, std::ptrdiff_t count) const;

    double _now = 0.0;
    double _lastProgressAt = 0.0;
    WaitClock _waitClock;
    std::optional<int> _levelsOwned;
    int _tickets = 0;
    bool _isInAdBreak = false;
    int _calendarDaysClaimed = 0;
    std::set<int> _questsClaimed;
};

// "1:05:09"
std::string PlayTimeText(double seconds);

} // namespace playtest
