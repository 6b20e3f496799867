/*
 * Plays one data folder through a chain of launches, each in a process of its own, until the time
 * played reaches the round's minutes. A first process prepares the owner's save; each Rampage then
 * mixes random actions with returns to the main screen and checks balances and errors after every
 * step. The Tally is shared between the processes, since the loop that starts them depends on the
 * seconds they add.
 */
#include "data/save/StaticVariables.h"
#include "engine/time/Time.h"
#include "playtest/Sight.h"
#include "torture/Monkey.h"
#include "torture/Process.h"

#include <bitset>

using engine::EnumValues;
using engine::Time;
using playtest::Failure;

namespace torture {

namespace {

constexpr double ShortestSittingSeconds = 20.0;
constexpr double LongestSittingSeconds = 15 * 60.0;
constexpr double LongestRampageSeconds = 3 * 60.0;
constexpr std::size_t MostServicesBrokenAtLaunch = 4;

// Whose game the monkey gets hold of.
struct Owner {
    const char* name;
    bool isReturning = false;
    // A field and its value, as the save command takes them. Coins and followers are kept as text
    // and need quotes; tickets are plain numbers.
    std::vector<const char*> savedFields;
};

const std::vector<Owner>& Owners() {
    static const std::vector<Owner> owners{
        {"a new player"},
        {"a rich player in the tutorial", false, {R"(coin "1000000")", "ticket 20"}},
        {"a returning player", true, {R"(coin "50000")", R"(follower "2000")"}},
        {"a star", true, {R"(coin "1000000000000000")", R"(follower "500000000")", "ticket 200"}},
    };
    return owners;
}

// Holds its values in itself, without pointers into one process's heap, so that it can lie in
// shared memory.
struct Tally {
    double seconds = 0.0;
    int actions = 0;
    std::bitset<EnumValues<PopupId>.size()> screens;
};

void Prepare(const Round& round, const Owner& owner) {
    Sitting sitting(round);
    if (owner.isReturning) {
        sitting.Include("returning");
    }
    for (const char* field : owner.savedFields) {
        sitting.Do("save {}", field);
    }
    sitting.Quit();
}

void RequireNoDebt() {
    const ZORTool::UserData& save = StaticVariables::UserData();
    // Looking for the sign in the text works for amounts of any length, without parsing them.
    for (const std::string& balance :
         {save.coin, save.follower, save.coinDonate, std::to_string(save.ticket),
          std::to_string(save.pkTicket)}) {
        if (balance.starts_with('-')) {
            throw Failure("a balance is negative: " + balance);
        }
    }
}

void CountAction(Tally& tally) {
    ++tally.actions;
    for (const PopupId id : EnumValues<PopupId>) {
        // Looked at once after each action, so a popup that comes and goes within one action is
        // not counted.
        if (playtest::HasPopupFinishedShowing(id)) {
            tally.screens.set(static_cast<std::size_t>(id));
        }
    }
}

void Rampage(const Round& round, Chance chance, double seconds, Tally& tally) {
    Sitting sitting(round);
    Monkey monkey(sitting, chance);
    if (chance.OneIn(2)) {
        sitting.Do("remote InterAdFirstShowTime 20");
        sitting.Do("remote InterAdShowTime 45");
    }
    if (chance.OneIn(3)) {
        sitting.Do("setting delivery.backend store");
    }
    // Done before the launch, so that the start itself meets the failures. The same service may be
    // drawn twice, which leaves fewer broken.
    for (std::size_t left = chance.Below(MostServicesBrokenAtLaunch + 1); left > 0; --left) {
        monkey.BreakService();
    }
    sitting.Launch();

    double nextReturn = 0.0;
    while (Time::Foreground() < seconds) {
        monkey.Act();
        CountAction(tally);
        // With nextReturn at 0, the first return is due as soon as any foreground time has passed.
        // It also mends what was broken before the launch.
        if (Time::Foreground() > nextReturn) {
            monkey.FindWayBack();
            nextReturn = Time::Foreground() + chance.Between(0.0, LongestRampageSeconds);
        }
        RequireNoDebt();
        sitting.RequireNoErrors();
    }
    tally.seconds += Time::Foreground();
    sitting.Quit();
    sitting.RequireNoErrors();
}

} // namespace

std::string MonkeyRound(const Round& round) {
    const Owner& owner = round.KindFrom(Owners());
    Process([&] { Prepare(round, owner); }).Join();

    Chance chance(round.seed);
    const auto tally = MakeShared<Tally>();
    const double end = round.minutes * 60;
    int sittings = 0;
    for (; tally->seconds < end; ++sittings) {
        // The last sitting may be shorter than the least: with 590 of 600 seconds played, 10 are
        // left whatever is drawn.
        const double seconds = std::min(
            chance.Between(ShortestSittingSeconds, LongestSittingSeconds), end - tally->seconds);
        // Rampage draws from a copy in another process, so this Chance does not move on with it.
        // Without new bits for each launch, the sittings would all start from the same dice.
        const Chance dice(chance.Bits());
        Process([&] { Rampage(round, dice, seconds, *tally); }).Join();
    }
    return fmt::format("{}, {:.1f} minutes, {} actions, {} screens, {} launches", owner.name,
                       tally->seconds / 60, tally->actions, tally->screens.count(), sittings);
}

} // namespace torture
