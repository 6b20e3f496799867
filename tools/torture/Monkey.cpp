/*
 * Turns random draws into lines of script that a Sitting carries out with Do. Act is one step: it
 * draws an action by weight, runs it and perhaps pauses. Targets are looked up at the moment of
 * use and written as fractions of the window. BreakService notes in _brokenServices what it has
 * upset, so that MendServices can put right just that, which FindWayBack does before it starts to
 * search. The draws come from the caller's Chance, held by reference, so their order is part of
 * what a seed replays.
 */
#include "torture/Monkey.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Pointers.h"
#include "engine/values/Text.h"
#include "foundation/localization/GameLanguage.h"
#include "playtest/Sight.h"

using namespace engine;
using namespace playtest;

namespace torture {

namespace {

constexpr double Minute = 60.0;
constexpr double Hour = 60 * Minute;
constexpr double Day = 24 * Hour;

// Enough to read a chapter or two, or to go through a tutorial.
constexpr double WayBackSeconds = 10 * Minute;
constexpr double MenuSeconds = 0.6;
constexpr double SecondsToHype = 12.0;

// In seconds, from a flicker of 0.1 to two days.
constexpr std::array Absences{0.1, 3.0, 40.0, 10 * Minute, 3 * Hour, 2 * Day};
constexpr std::array ClockChanges{Minute, Hour, Day, 40 * Day, 4000 * Day};
// Repeating an entry gives it more weight: wifi holds three of the five places.
constexpr std::array Networks{"none", "mobile", "wifi", "wifi", "wifi"};
constexpr std::array Keys{"Escape", "Enter", "Backspace", "Space"};
constexpr std::array Words{
    "Mia", " ", "<b>", "{0}", "%s", "星のアイドル", "👩‍🎤", "WWWWWWWWWWWWWWWW"};
// The order counts: TryToLeave presses the first of these that it finds and looks no further.
constexpr std::array WaysOut{"AdClose", "StoreCancel", "Close", "Later", "Ok", "Confirm", "Claim"};

// The inner quotes are part of what the script receives, so the words go as strings and 4 and 20
// as bare numbers.
constexpr std::array Outcomes{R"("fail")", R"("fail")", R"("stall")", "4", "20"};
constexpr std::array Services{
    "ads.start",
    "ads.banner.load",
    "ads.banner.show",
    "ads.rewarded.load",
    "ads.rewarded.show",
    "ads.rewarded.display",
    "ads.rewarded.reward",
    "ads.rewarded.close",
    "ads.interstitial.load",
    "ads.interstitial.show",
    "ads.interstitial.display",
    "ads.interstitial.close",
    "ads.native.load",
    "ads.native.show",
    "ads.native.display",
    "ads.native.close",
    "admob.appOpen.load",
    "admob.appOpen.display",
    "admob.appOpen.close",
    "store.connect",
    "store.products",
    "store.purchases",
    "store.begin",
    "store.purchase",
    "store.confirm",
    "review.request",
    "review.launch",
    "notifications.permission",
    "backend.all",
    "backend.probe",
};

// The middle of the window becomes "0.5000 0.5000", the same form that AnyPoint gives, so either
// can fill a script's place for a point.
std::string PointText(Vec2 screenPoint) {
    const Vec2 fraction = Screen::ToWindow(screenPoint) / Screen::WindowSize();
    return fmt::format("{:.4f} {:.4f}", fraction.x, fraction.y);
}

// The button alone is not enough, since it can be found while the time scale is 0 and the game
// stands still.
bool IsOnMainScreen() {
    return Time::Scale() > 0 && FindButton("GamePlayUI/Settings").has_value();
}

} // namespace

void Monkey::Act() {
    struct Habit {
        void (Monkey::*action)();
        int weight;
    };
    static constexpr Habit Habits[] = {
        {&Monkey::Press, 120},
        {&Monkey::PressTwice, 30},
        {&Monkey::PressTwoAtOnce, 15},
        {&Monkey::Hold, 12},
        {&Monkey::Drag, 8},
        {&Monkey::Scroll, 8},
        {&Monkey::TapTheStream, 10},
        {&Monkey::StreamInEarnest, 4},
        {&Monkey::FollowHint, 15},
        {&Monkey::UseKeyboard, 8},
        {&Monkey::ChangeLanguage, 4},
        {&Monkey::Idle, 6},
        {&Monkey::Minimise, 4},
        {&Monkey::MinimiseWhilePressing, 2},
        {&Monkey::ChangeClock, 2},
        {&Monkey::ChangeNetwork, 3},
        {&Monkey::BreakService, 8},
        {&Monkey::MendServices, 1},
    };
    // One lot for each unit of weight, 260 in all, so Press holds 120 of them, about 46 %.
    // BreakService has 8 and MendServices 1, so broken services tend to pile up until FindWayBack
    // is called.
    std::vector<void (Monkey::*)()> lots;
    for (const Habit& habit : Habits) {
        lots.insert(lots.end(), habit.weight, habit.action);
    }
    (this->*_chance.Pick(lots))();
    Pause();
}

void Monkey::BreakService() {
    const std::string service = _chance.Pick(Services);
    const std::string outcome = _chance.Pick(Outcomes);
    _sitting.Do("setting {} {}", service, outcome);
    // A set, so a service that is broken twice is still mended once.
    _brokenServices.insert(service);
}

void Monkey::FindWayBack() {
    _sitting.Do("device network wifi");
    MendServices();
    // Looked at only between attempts, and after the main screen has been checked for, so a last
    // attempt that runs over the limit but succeeds still counts.
    const double deadline = Time::Real() + WayBackSeconds;
    while (!IsOnMainScreen()) {
        if (Time::Real() > deadline) {
            throw Failure(fmt::format("there is no way back to the main screen; showing: {}; "
                                      "found: {}; time scale: {}; these can be pressed: {}",
                                      Join(ShowingPopups(), ", "), HandTargets(), Time::Scale(),
                                      ButtonNames()));
        }
        TryToLeave();
        _sitting.Do("wait {}", MenuSeconds);
    }
}

void Monkey::Press() {
    _sitting.Do("tap {}", AnyButton());
}

void Monkey::PressTwice() {
    _sitting.Do("taps {} 2 0", AnyButton());
}

void Monkey::PressTwoAtOnce() {
    // The two may be the same button. Both fingers go down before either comes up, so the presses
    // overlap.
    const std::array points{AnyButton(), AnyButton()};
    for (const char* phase : {"down", "up"}) {
        for (std::size_t finger = 0; finger < points.size(); ++finger) {
            _sitting.Do("finger {} {} {}", finger, phase, points[finger]);
        }
    }
}

void Monkey::Hold() {
    const double seconds = _chance.Between(0.3, 4.0);
    _sitting.Do("hold {} {:.2f}", AnyButton(), seconds);
}

void Monkey::Drag() {
    // Drawn in a statement of its own because C++ does not fix the order in which arguments are
    // evaluated, and both calls draw from _chance. Inside one call, the same seed could give
    // another drag under another compiler.
    const std::string from = AnyButton();
    _sitting.Do("drag {} {}", from, AnyPoint());
}

void Monkey::Scroll() {
    const double notches = _chance.Between(-8.0, 8.0);
    _sitting.Do("scroll {} {:.0f}", AnyPoint(), notches);
}

void Monkey::TapTheStream() {
    _sitting.Do("taps 0.5 0.55 {} 0.1", _chance.Below(60));
}

// Chance alone would hardly ever reach the hype, and the rest of the tutorial lies behind it.
void Monkey::StreamInEarnest() {
    // A popup left open could catch the hold in place of the stream. Without a Close button this
    // does nothing.
    TryPress("Close");
    _sitting.Do("hold 0.5 0.55 {}", SecondsToHype);
}

void Monkey::FollowHint() {
    if (const std::optional<Vec2> target = FindPointedButton()) {
        _sitting.Do("tap {}", PointText(*target));
    }
}

void Monkey::UseKeyboard() {
    // Text is typed only where a field is open, but a key follows either way, so Enter or Escape
    // may come straight after the typed word.
    if (Input::TextEntryArea()) {
        _sitting.Do(R"(type "{}")", _chance.Pick(Words));
    }
    _sitting.Do("key {}", _chance.Pick(Keys));
}

void Monkey::ChangeLanguage() {
    // Whether this succeeds is ignored, as Language may already be on the screen. TryPress waits
    // after each tap, which gives the next button time to appear.
    TryPress("Settings");
    if (TryPress("Language")) {
        TryPress(fmt::format("Item {}", _chance.Below(EnumValues<GameLanguage>.size())));
    }
}

void Monkey::Idle() {
    _sitting.Do("wait {:.1f}", _chance.Between(2.0, 20.0));
}

void Monkey::Minimise() {
    _sitting.Do("away {}", _chance.Pick(Absences));
}

void Monkey::MinimiseWhilePressing() {
    // Kept as text, so that the finger comes up where it went down, even if the button has moved
    // or gone in the meantime.
    const std::string point = AnyButton();
    _sitting.Do("finger 0 down {}", point);
    Minimise();
    _sitting.Do("finger 0 up {}", point);
}

void Monkey::ChangeClock() {
    const double direction = _chance.OneIn(2) ? 1.0 : -1.0;
    // Counted from the game's present clock, so changes add up over a sitting. FindWayBack does
    // not undo them.
    const DateTime now = WallClock::UtcNow().AddSeconds(direction * _chance.Pick(ClockChanges));
    _sitting.Do(R"(device now "{}")", now.ToIso());
}

void Monkey::ChangeNetwork() {
    _sitting.Do("device network {}", _chance.Pick(Networks));
}

void Monkey::MendServices() {
    // The exchange empties the set as it hands over the old names, so the next breakage starts a
    // new list.
    for (const std::string& service : std::exchange(_brokenServices, {})) {
        _sitting.Do(R"(setting {} "ok")", service);
    }
}

void Monkey::TryToLeave() {
    // The obvious button may lead nowhere, as where a tutorial wants something else done first.
    if (_chance.OneIn(3)) {
        // Of all attempts, about one in twelve taps the stream and one in four presses a random
        // button.
        _chance.OneIn(4) ? TapTheStream() : Press();
    } else if (FindPointedButton()) {
        FollowHint();
    } else if (std::ranges::none_of(WaysOut, [this](const char* name) { return TryPress(name); })) {
        // Reached only when none of the ways out is showing, because TryPress has already tapped
        // the first one found.
        _sitting.Do("tap {}", AnyPoint());
    }
}

bool Monkey::TryPress(std::string_view button) {
    const std::optional<Vec2> point = FindButton(button);
    if (point) {
        _sitting.Do("tap {}", PointText(*point));
        _sitting.Do("wait {}", MenuSeconds);
    }
    // Tells that the button was there and was tapped, not that the tap had any effect.
    return point.has_value();
}

// Half of what the monkey does lands in the middle of whatever it has just set off.
void Monkey::Pause() {
    if (_chance.OneIn(2)) {
        _sitting.Do("wait {:.2f}", _chance.Between(0.0, 2.0));
    }
}

std::string Monkey::AnyPoint() {
    const double x = _chance.Between(0.0, 1.0);
    return fmt::format("{:.4f} {:.4f}", x, _chance.Between(0.0, 1.0));
}

std::string Monkey::AnyButton() {
    std::vector<Pressable> buttons = Pointers::Pressables();
    // A backend in development brings the cheats, and this one hides the interface on purpose.
    std::erase_if(buttons, [](const Pressable& button) {
        return button.object && button.object->Name() == "CheatTurnUI";
    });
    // The test for an empty list comes first, so that Pick below is never given one. Otherwise one
    // touch in ten ignores the buttons and lands anywhere.
    const bool misses = buttons.empty() || _chance.OneIn(10);
    return misses ? AnyPoint() : PointText(_chance.Pick(buttons).screenPoint);
}

} // namespace torture
