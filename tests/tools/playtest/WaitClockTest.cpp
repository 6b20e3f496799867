/*
 * Feeds a WaitClock with made-up sights of the screen, one a second, and compares the waits it
 * reports with a table. A wait is a time in which the player is offered nothing to do. Each case
 * is a row of stretches that Play turns into calls of Watch on a fresh clock, so the cases share
 * no state.
 */
#include "playtest/bot/WaitClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using playtest::WaitClock;

namespace {

// The clock's limit; several cases run past it on purpose, up to 3710.
constexpr double WatchedSeconds = 3600.0;

const WaitClock::Sight Nothing{};
const WaitClock::Sight Something{.isAnythingToDo = true};
const WaitClock::Sight Chapter{.isPaused = true};
const WaitClock::Sight GiftOffer{.popups = {PopupId::GiftPopup}};
const WaitClock::Sight DonationsToClaim{.isAnythingToDo = true, .areDonationsWorthClaiming = true};
const WaitClock::Sight ClaimPopup{.popups = {PopupId::ClaimDonatePopup}};
const WaitClock::Sight DoubleCoinsPopup{.popups = {PopupId::Boosterx2HeartPopup}};
const WaitClock::Sight FreeAutoClick{.isAnythingToDo = true, .isAutoClickFree = true};
const WaitClock::Sight AutoClickPopup{.popups = {PopupId::BoosterAutoClickPopup}};

// The same sight from one moment to another, a second a frame, and another at the end.
struct Stretch {
    // The moment itself belongs to the stretch before; the first frame comes a second later.
    double from = 0.0;
    double to = 0.0;
    WaitClock::Sight sight;
};

struct Case {
    std::string name;
    std::vector<Stretch> stretches;
    // Each is written as the moment it began, the moment it ended and the seconds counted, which
    // can be fewer than lie between the two.
    std::vector<WaitClock::Wait> waits;
};

std::vector<WaitClock::Wait> Play(const std::vector<Stretch>& stretches) {
    WaitClock clock(WatchedSeconds);
    for (const Stretch& stretch : stretches) {
        // Starts a second in, so that stretches which meet share no frame: 0 to 100 and 100 to 140
        // give frames 1 to 100 and 101 to 140.
        for (double now = stretch.from + 1.0; now <= stretch.to; now += 1.0) {
            clock.Watch(now, stretch.sight);
        }
    }
    return clock.Waits();
}

} // namespace

TEST(WaitClock, CountsWhatTheScreenOffers) {
    // In the first case frames 101 to 140 offer nothing. The wait begins at 100, the last frame
    // with an offer, and ends at 141, the next one, with 40 seconds counted. In the chapter case
    // 10 seconds before and 40 after make 50, though 590 and 701 lie 111 apart. For the frame
    // across the end, 3599 is followed by 3600.5, of which one second counts: 99 and 1 make 100.
    // The claim and auto-tap popups are judged by what was on offer just before they opened.
    const std::vector<Case> cases{
        {"a wait ends when something shows",
         {{0, 100, Something}, {100, 140, Nothing}, {140, 150, Something}},
         {{100, 141, 40}}},
        {"a short one is not kept",
         {{0, 100, Something}, {100, 104, Nothing}, {104, 110, Something}},
         {}},
        {"a gift offer ends it",
         {{0, 10, Something}, {10, 30, Nothing}, {30, 40, GiftOffer}},
         {{10, 31, 20}}},
        {"a chapter stops the clock, and the wait began before it",
         {{0, 590, Something},
          {590, 600, Nothing},
          {600, 660, Chapter},
          {660, 700, Nothing},
          {700, 710, Something}},
         {{590, 701, 50}}},
        {"one still running at the end of the watched time ends there",
         {{0, 3500, Something}, {3500, 3700, Nothing}},
         {{3500, 3600, 100}}},
        {"one stopped at the end of the watched time ends there",
         {{0, 3500, Something}, {3500, 3590, Nothing}, {3590, 3700, Chapter}},
         {{3500, 3600, 90}}},
        {"a frame across the end of the watched time counts up to it",
         {{0, 3500, Something}, {3500, 3599.5, Nothing}, {3599.5, 3700, Nothing}},
         {{3500, 3600, 100}}},
        {"nothing is kept after the watched time",
         {{3600, 3650, Something}, {3650, 3700, Nothing}, {3700, 3710, Something}},
         {}},
        {"the claim popup offers nothing when the donations buy nothing",
         {{0, 10, Something},
          {10, 30, Nothing},
          {30, 40, ClaimPopup},
          {40, 50, Nothing},
          {50, 60, Something}},
         {{10, 51, 40}}},
        {"the claim popup ends it when the donations were worth claiming",
         {{0, 10, Nothing},
          {10, 20, DonationsToClaim},
          {20, 30, ClaimPopup},
          {30, 40, Nothing},
          {40, 60, GiftOffer}},
         {{0, 11, 10}, {30, 41, 10}}},
        {"the double coins offer nothing",
         {{0, 10, Something},
          {10, 30, Nothing},
          {30, 40, DoubleCoinsPopup},
          {40, 50, Nothing},
          {50, 60, Something}},
         {{10, 51, 40}}},
        {"the auto-tapper offers nothing unless it is free",
         {{0, 10, Something},
          {10, 30, Nothing},
          {30, 40, AutoClickPopup},
          {40, 50, Nothing},
          {50, 60, FreeAutoClick},
          {60, 70, AutoClickPopup},
          {70, 80, Nothing},
          {80, 90, Something}},
         {{10, 51, 40}, {70, 81, 10}}},
        {"a popup that comes up over an idle one ends it",
         {{0, 10, Something},
          {10, 30, Nothing},
          {30, 40, DoubleCoinsPopup},
          {40, 50, {.popups = {PopupId::Boosterx2HeartPopup, PopupId::GiftPopup}}}},
         {{10, 41, 30}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const std::vector<WaitClock::Wait> waits = Play(test.stretches);
        EXPECT_EQ(waits.size(), test.waits.size());
        // Goes only as far as both lists reach, so a wrong count is reported without reading past
        // the end of the shorter one.
        for (std::size_t i = 0; i < std::min(waits.size(), test.waits.size()); ++i) {
            EXPECT_DOUBLE_EQ(waits[i].beganAt, test.waits[i].beganAt);
            EXPECT_DOUBLE_EQ(waits[i].endedAt, test.waits[i].endedAt);
            EXPECT_DOUBLE_EQ(waits[i].seconds, test.waits[i].seconds);
        }
    }
}
