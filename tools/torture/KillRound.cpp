#include "data/remote/RemoteConfig.h"
#include "data/save/StaticVariables.h"
#include "engine/prefs/Prefs.h"
#include "engine/system/Files.h"
#include "engine/time/WallClock.h"
#include "engine/values/NumberText.h"
#include "playtest/Sight.h"
#include "services/store/IAPManager.h"
#include "torture/Monkey.h"
#include "torture/Process.h"

#include <atomic>
#include <thread>

using namespace engine;
using playtest::Failure;

namespace torture {

namespace {

using Clock = std::chrono::steady_clock;
using RealTime = std::chrono::duration<double>;

constexpr const char* FlushedKey = "torture_flushed";
constexpr const char* UnflushedKey = "torture_unflushed";

// At full speed the game's own flushes would come so thick that nothing depended on the writer.
constexpr RealTime Breath{0.02};
constexpr double LongestPlayBeyondLossSeconds = 1.5;
// How long the game stays closed after a kill: too short to pay, paid, and beyond the cap.
constexpr std::array AbsenceSeconds{300.0, 1200.0, 3600.0, 10800.0, 36000.0};
// Of the game's clock, for the clock that a kill takes along and the play since the last write.
constexpr double AbsenceSlackSeconds = 60.0;
// The away reward's popup shows two seconds after the reward has been worked out.
constexpr double AwayRewardLeastWaitSeconds = 5.0;
constexpr double AwayRewardPatienceSeconds = 20.0;
constexpr std::size_t ActionsPerPurchase = 10;
constexpr std::size_t ActionsPerFlush = 20;

// What only grows while the game is played, and is left to the background writer.
struct Progress {
    int actions = 0;
    double earnings = 0.0;
};

// Plays one data folder, kills the game, and holds the next launch to what the last one had.
//
// On half of the folders a customer taps and buys tickets but never spends, so that the books must
// balance exactly. On the others the monkey plays from the very first launch.
class Killer {
public:
    explicit Killer(const Round& round)
        : _round(round), _chance(round.seed), _hasCustomer(round.seed % 2 == 1) {}

    std::string Run();

private:
    // What the game's process tells the killer's, up to its last moment.
    struct Witness {
        std::atomic<bool> isPlaying = false;
        std::atomic<int> flushed = 0;
        std::atomic<int> actions = 0;
        std::atomic<double> earnings = 0.0;
        // Of the customer's away reward, in seconds of the game's clock since the epoch: when the
        // last launch began, the longest absence that it may have owed then, and whether it paid
        // all that it owed.
        std::atomic<double> launchedAt = 0.0;
        std::atomic<double> mostOwed = 0.0;
        std::atomic<bool> isAbsencePaid = true;
    };

    // In the killer's process.
    void KillOnce();
    void AwaitPlay(Process& game);

    // In the game's.
    void SetUpCustomer() const;
    void Resume(Sitting& sitting) const;
    void RequireNothingLost() const;
    void RequireTicketsAsPaid(Sitting& sitting) const;
    void RequireAbsencePaid(Sitting& sitting, double mostOwed) const;
    void PlayForEver() const;
    void PlayLastSitting() const;

    int PaidOrders() const;

    const Round& _round;
    Chance _chance;
    const bool _hasCustomer;
    const std::shared_ptr<Witness> _witness = MakeShared<Witness>();
    Progress _owed;
    double _absence = 0.0;
    // Whether the away reward had been paid by the kill's lost seconds before it.
    bool _wasAbsencePaid = true;
    int _kills = 0;
    int _killsInLaunch = 0;
    RealTime _launchTime{0.1};
};

double Earnings(const std::string& coins, const std::string& donations) {
    return TryParseDouble(coins).value_or(0.0) + TryParseDouble(donations).value_or(0.0);
}

std::string StoredAmount(std::string_view field) {
    const Json amount = playtest::SavedValue(field);
    return amount.IsString() ? amount.AsString() : "0";
}

std::string Killer::Run() {
    if (_hasCustomer) {
        Process([this] { SetUpCustomer(); }).Join();
    }
    for (; _kills < _round.kills; ++_kills) {
        KillOnce();
    }
    _absence = _chance.Pick(AbsenceSeconds);
    Process([this] { PlayLastSitting(); }).Join();
    return fmt::format("{}, {} kills, {} of them during the launch, {} paid orders",
                       _hasCustomer ? "a customer" : "the monkey", _kills, _killsInLaunch,
                       PaidOrders());
}

void Killer::KillOnce() {
    _witness->isPlaying = false;
    // Before the first launch there has been no play to be away from.
    _absence = _kills == 0 ? 0.0 : _chance.Pick(AbsenceSeconds);
    Process game([this] { PlayForEver(); });
    _chance = Chance(_chance.Bits());
    _wasAbsencePaid = false;
    if (_chance.OneIn(4)) {
        std::this_thread::sleep_for(_launchTime * _chance.Between(0.0, 1.0));
    } else {
        AwaitPlay(game);
        RealTime left(_chance.Between(0.0, _round.lostSeconds + LongestPlayBeyondLossSeconds));
        if (const RealTime forgiven(_round.lostSeconds); left > forgiven) {
            std::this_thread::sleep_for(left - forgiven);
            _owed = {std::max<int>(_owed.actions, _witness->actions),
                     std::max<double>(_owed.earnings, _witness->earnings)};
            _wasAbsencePaid = _witness->isAbsencePaid;
            left = forgiven;
        }
        std::this_thread::sleep_for(left);
    }
    game.Kill();
    _killsInLaunch += _witness->isPlaying ? 0 : 1;
    _witness->actions = 0;
    _witness->earnings = 0.0;
    _witness->isAbsencePaid = _wasAbsencePaid;
}

void Killer::AwaitPlay(Process& game) {
    const Clock::time_point start = Clock::now();
    while (!_witness->isPlaying && !game.HasEnded()) {
        std::this_thread::sleep_for(Breath);
    }
    _launchTime = Clock::now() - start;
}

void Killer::SetUpCustomer() const {
    Sitting sitting(_round);
    sitting.Include("returning");
    // An income that the away reward pays for.
    sitting.Do(R"(save totalCompletedRoomProductIncome "1000")");
    sitting.Do("save economyFormulaVersion 2");
    // A save that the game has never written holds no moment for an absence to start from.
    sitting.Launch();
    sitting.Quit();
}

double Seconds(DateTime moment) {
    return static_cast<double>(moment.ToUnixMilliseconds()) / 1000.0;
}

void Killer::Resume(Sitting& sitting) const {
    RequireNothingLost();
    // The game's clock as the kill left it, give or take what the kill took along.
    const DateTime killedAt = WallClock::UtcNow();
    // An absence that the last launch did not pay is owed still, and so is that launch's own time.
    const double mostOwed =
        _absence + (_witness->isAbsencePaid
                        ? 0.0
                        : _witness->mostOwed + Seconds(killedAt) - _witness->launchedAt);
    const DateTime now = killedAt.AddSeconds(_absence);
    sitting.Do(R"(device now "{}")", now.ToIso());
    // In this order, so that a kill in between leaves more owed, not less.
    _witness->mostOwed = mostOwed;
    _witness->launchedAt = Seconds(now);
    _witness->isAbsencePaid = false;
    if (_hasCustomer) {
        sitting.Include("quiet");
        sitting.Do("setting store.dialog false");
    }
    sitting.Launch();
    if (_hasCustomer) {
        RequireTicketsAsPaid(sitting);
        RequireAbsencePaid(sitting, mostOwed);
    }
    sitting.RequireNoErrors();
}

void Killer::RequireNothingLost() const {
    const auto require = [this](const char* what, double found, double owed) {
        if (found < owed) {
            throw Failure(fmt::format("after kill {}, {} went back from {} to {}", _kills, what,
                                      owed, found));
        }
    };
    require("a flushed value", Prefs::GetInt(FlushedKey), _witness->flushed);
    require("an unflushed value", Prefs::GetInt(UnflushedKey), _owed.actions);
    require("the earnings", Earnings(StoredAmount("coin"), StoredAmount("coinDonate")),
            _owed.earnings);
}

void Killer::RequireTicketsAsPaid(Sitting& sitting) const {
    // An order that was cut short is delivered again once the store is up.
    sitting.Do("await call store fetchPurchases");
    sitting.Do("wait 1");
    const int paid = PaidOrders() * IAPManager::TicketPackAmounts[0];
    if (StaticVariables::Ticket() != paid) {
        throw Failure(fmt::format("after kill {}, the player has {} tickets and has paid for {}",
                                  _kills, StaticVariables::Ticket(), paid));
    }
}

// The customer's income never stops, so each launch owes the absence since the kill before it,
// counted from the game's last write before that kill. A launch that was killed before it paid adds
// what it owed, and its own time, to the next one's, so that only a lower bound is exact then. The
// popup is claimed at once, and what it paid must not be offered again.
void Killer::RequireAbsencePaid(Sitting& sitting, double mostOwed) const {
    using playtest::HasPopupFinishedShowing;
    const TuningValues& tuning = RemoteConfig::Values();
    const double cap = tuning.AFKTimeMax;
    const double launchedAt = _witness->launchedAt;
    const auto isSettled = [] {
        return StaticVariables::TimeAfk() == DateTime::Max() &&
               StaticVariables::AfkRewardSeconds() == 0.0;
    };
    for (double waited = 0.0; !HasPopupFinishedShowing(PopupId::ClaimAfkPopup); waited += 0.5) {
        if (waited >= AwayRewardPatienceSeconds ||
            (waited >= AwayRewardLeastWaitSeconds && isSettled())) {
            break;
        }
        sitting.Do("wait 0.5");
    }
    const double least = std::min(cap, _absence - AbsenceSlackSeconds);
    const double most =
        std::min(cap, mostOwed + Seconds(WallClock::UtcNow()) - launchedAt + AbsenceSlackSeconds);
    const std::string context = fmt::format(
        "after kill {} and an absence of {} s (at most {:.0f} s owed)", _kills, _absence, most);
    if (!HasPopupFinishedShowing(PopupId::ClaimAfkPopup)) {
        if (least >= tuning.AFKTimeMin) {
            throw Failure(fmt::format("{}, no away reward is offered", context));
        }
        if (!isSettled()) {
            throw Failure(fmt::format("{}, an away reward for {:.0f} s is kept and not offered",
                                      context, StaticVariables::AfkRewardSeconds()));
        }
    } else {
        const double paid = StaticVariables::AfkRewardSeconds();
        if (paid < least || paid > most) {
            throw Failure(fmt::format("{}, the away reward pays for {:.0f} s", context, paid));
        }
        const BigInteger before = StaticVariables::Coin();
        sitting.Do("press Claim");
        sitting.Do("await no popup ClaimAfkPopup");
        if (StaticVariables::Coin() <= before) {
            throw Failure(fmt::format("{}, claiming the away reward pays nothing", context));
        }
        sitting.Do("wait {}", AwayRewardLeastWaitSeconds);
        if (HasPopupFinishedShowing(PopupId::ClaimAfkPopup) || !isSettled()) {
            throw Failure(fmt::format("{}, the away reward is still owed once paid", context));
        }
    }
    _witness->isAbsencePaid = true;
}

void Killer::PlayForEver() const {
    Sitting sitting(_round);
    Resume(sitting);
    _witness->isPlaying = true;

    Chance chance = _chance;
    Monkey monkey(sitting, chance);
    // A flush takes everything else along, so some sittings must do without.
    const bool flushes = chance.OneIn(2);
    for (int actions = Prefs::GetInt(UnflushedKey) + 1;; ++actions) {
        Prefs::SetInt(UnflushedKey, actions);
        if (flushes && chance.OneIn(ActionsPerFlush)) {
            Prefs::SetInt(FlushedKey, actions);
            if (Prefs::Flush()) {
                _witness->flushed = actions;
            }
        }
        if (_hasCustomer) {
            if (flushes && chance.OneIn(ActionsPerPurchase)) {
                IAPManager::Instance()->BuyTicketPack(0, {}, {});
            }
            sitting.Do("tap 0.5 0.55");
            const ZORTool::UserData& save = StaticVariables::UserData();
            _witness->earnings = Earnings(save.coin, save.coinDonate);
        } else {
            monkey.Act();
            sitting.Do("wait {}", _round.frameSeconds);
        }
        _witness->actions = actions;
        sitting.RequireNoErrors();
        std::this_thread::sleep_for(Breath);
    }
}

void Killer::PlayLastSitting() const {
    Sitting sitting(_round);
    Resume(sitting);
    Chance chance = _chance;
    Monkey(sitting, chance).FindWayBack();
    sitting.Quit();
    sitting.RequireNoErrors();
}

// By the store's own books.
int Killer::PaidOrders() const {
    const Files::Path book = Sitting::DataFolder(_round) / "store.json";
    return Files::Exists(book) ? Json::Parse(Files::Read(book))["issuedCount"].AsInt() : 0;
}

} // namespace

std::string KillRound(const Round& round) {
    return Killer(round).Run();
}

} // namespace torture
