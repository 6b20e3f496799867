/*
 * Carries out the commands of a playtest script. RunText takes the lines from a Script one at a
 * time, RunLine wraps the text of one in a Line, and RunCommand picks a function by the first
 * word. That function takes its arguments from the same Line, so the order of reads in the code is
 * the order of words in the script. What cannot be done is thrown, and RunLine adds the place and
 * text of the line.
 */
#include "playtest/Commands.h"

#include "desktop/Settings.h"
#include "engine/input/Input.h"
#include "engine/net/Network.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Renderer.h"
#include "engine/system/Device.h"
#include "engine/time/WallClock.h"
#include "foundation/ui/UIManager.h"
#include "playtest/Expectation.h"
#include "playtest/Sight.h"
#include "playtest/bot/Bot.h"
#include "playtest/bot/PacingChart.h"
#include "playtest/bot/Targets.h"

#include <fstream>
#include <iostream>
#include <map>

using namespace engine;

namespace playtest {

namespace {

constexpr double DefaultPatienceSeconds = 60.0;
constexpr double DefaultDragSeconds = 0.3;
constexpr const char* SaveKey = "PREF_USER_DATA";

// An unknown word fails with the full list of choices, in alphabetical order because the map is
// sorted. The same lookup serves enum values, setter functions and the command table itself.
template <class T>
T Choose(const std::string& word, const std::map<std::string, T>& choices) {
    if (!choices.contains(word)) {
        std::vector<std::string> names;
        for (const auto& [name, choice] : choices) {
            names.push_back(name);
        }
        throw Failure(fmt::format("'{}' is not one of: {}", word, Join(names, ", ")));
    }
    return choices.at(word);
}

double ReadPatience(Line& line) {
    return line.IsAtEnd() ? DefaultPatienceSeconds : line.Seconds();
}

Vec2 RequireButton(const std::string& name) {
    if (const std::optional<Vec2> point = FindButton(name)) {
        return *point;
    }
    throw Failure(fmt::format("'{}' cannot be pressed now; these can: {}", name, ButtonNames()));
}

// NAME, or X Y.
Vec2 ReadPoint(Line& line) {
    // TryNumber leaves the word in place if it is not a number, so the same word can then be read
    // as a button's name. Thus "0.5 0.25" is a point and "Play" is a button.
    if (const std::optional<double> x = line.TryNumber()) {
        return PointAtFraction({static_cast<float>(*x), static_cast<float>(line.Number())});
    }
    return RequireButton(line.Word());
}

void RequireNotStarted(const Player& player) {
    if (player.HasStarted()) {
        throw Failure("this must come before 'start'");
    }
}

// Setting the scene

void SetPref(Player& player, Line& line) {
    RequireNotStarted(player);
    const std::string key = line.Word();
    const Json value = line.Value();
    // The type of the JSON value decides how the pref is stored: true becomes the int 1, 3 an int,
    // 0.5 a float, and a bare word a string. Whole numbers must be tested before numbers in
    // general, or 3 could end up as a float.
    if (value.IsBool()) {
        Prefs::SetInt(key, value.AsBool() ? 1 : 0);
    } else if (value.IsInteger()) {
        Prefs::SetInt(key, value.AsInt());
    } else if (value.IsNumber()) {
        Prefs::SetFloat(key, value.AsFloat());
    } else {
        Prefs::SetString(key, value.IsString() ? value.AsString() : value.ToString());
    }
}

void SetSaveField(Player& player, Line& line) {
    RequireNotStarted(player);
    Json document = Json::Parse(Prefs::GetString(SaveKey, "{}"));
    // The name and the value come off the same line, and C++ does not fix the order in which a
    // call's arguments are evaluated, so the name is read in a statement of its own.
    const std::string field = line.Word();
    Prefs::SetString(SaveKey, document.Set(field, line.Value()).ToString());
}

void SetRemote(Player& player, Line& line) {
    RequireNotStarted(player);
    const std::string key = line.Word();
    desktop::Settings::Set("remote." + key, line.Value().ToString());
}

// Unlike a pref or a remote value, a setting may also be changed while the game runs.
void SetSetting(Player&, Line& line) {
    const std::string key = line.Word();
    desktop::Settings::Set(key, line.Value().ToString());
}

void SetClock(const Json& value) {
    const std::optional<DateTime> now = DateTime::TryParseIso(value.AsString());
    if (!now) {
        throw Failure(fmt::format("'{}' is not an ISO 8601 time", value.AsString()));
    }
    WallClock::Set(*now);
}

// The game stays closed so long.
void MoveClockOn(Player& player, Line& line) {
    RequireNotStarted(player);
    WallClock::Set(WallClock::UtcNow() + TimeSpan::FromSeconds(line.Seconds()));
}

void SetNetwork(const Json& value) {
    Network::Set(Choose<Reachability>(value.AsString(), {{"none", Reachability::None},
                                                         {"mobile", Reachability::Mobile},
                                                         {"wifi", Reachability::Wifi}}));
}

void SetDeviceFact(Player&, Line& line) {
    const auto set = Choose<void (*)(const Json&)>(
        line.Word(),
        {{"language", [](const Json& value) { Device::Override().language = value.AsString(); }},
         {"memory", [](const Json& value) { Device::Override().memoryMegabytes = value.AsInt(); }},
         {"network", SetNetwork},
         {"now", SetClock}});
    set(line.Value());
}

// A length of 0 takes the fixed length away again, so that frames follow the target frame rate.
void SetFrameLength(Player& player, Line& line) {
    const double seconds = line.Seconds();
    player.SetFrameSeconds(seconds > 0 ? std::optional(seconds) : std::nullopt);
}

// Playing

void Until(Player& player, Line& line) {
    const auto id = ReadPopupId(line);
    if (!player.WaitUntil([id] { return HasPopupFinishedShowing(id); }, ReadPatience(line))) {
        throw Failure(fmt::format("it did not show; showing: {}", Join(ShowingPopups(), ", ")));
    }
}

// A button that is still sliding or growing may be elsewhere by the time the press ends.
void Press(Player& player, Line& line) {
    const std::string name = line.Word();
    std::optional<Vec2> lastPoint;
    // WaitUntil calls this between frames, and lastPoint carries the point from one call to the
    // next. The first call is false, as there is nothing to compare with. Points at 100, 104 and
    // 104.5 give moves of 4 and 0.5, and only the second counts as rest.
    const auto isAtRest = [&] {
        constexpr float SlowestMove = 1.0f;
        const std::optional<Vec2> before = std::exchange(lastPoint, FindButton(name));
        return before && lastPoint && (*before - *lastPoint).Length() < SlowestMove;
    };
    // The result does not matter: when patience runs out, a button that still moves is pressed
    // where it is now, and RequireButton fails if there is none.
    std::ignore = player.WaitUntil(isAtRest, ReadPatience(line));
    player.Tap(RequireButton(name));
}

void FollowHand(Player& player, Line& line) {
    // A person takes a moment too, in which whatever was sliding in comes to rest.
    constexpr double ReactionSeconds = 0.6;
    const std::string name = line.Word();
    const double patience = ReadPatience(line);
    const auto isPointedAt = [&] { return FindHand(name).has_value(); };
    if (player.WaitUntil(isPointedAt, patience)) {
        player.Wait(ReactionSeconds);
        // The hand may have gone during the pause, so it is looked for again, with the full
        // patience once more. No frame passes between this test and the tap, so the second
        // FindHand can be dereferenced.
        if (player.WaitUntil(isPointedAt, patience)) {
            player.Tap(*FindHand(name));
            return;
        }
    }
    throw Failure(fmt::format("no hand points at '{}'; found: {}; showing: {}", name, HandTargets(),
                              Join(ShowingPopups(), ", ")));
}

void Hold(Player& player, Line& line) {
    const Vec2 point = ReadPoint(line);
    player.Hold(point, line.Seconds());
}

void TapRepeatedly(Player& player, Line& line) {
    const Vec2 point = ReadPoint(line);
    const double count = line.Number();
    const double gap = line.Seconds();
    for (int tap = 0; tap < count; ++tap) {
        // The gap counts from the start of one tap to the start of the next, since a tap takes two
        // frames itself. With frames of 0.1 s and a gap of 0.5 s, that leaves 0.3 s to wait. If
        // the tap took longer than the gap, the wait is negative and returns at once.
        const double next = Time::Real() + gap;
        player.Tap(point);
        player.Wait(next - Time::Real());
    }
}

void TapUntil(Player& player, Line& line) {
    constexpr double GapSeconds = 0.1;
    const Vec2 point = ReadPoint(line);
    const Expectation goal = ReadExpectation(line);
    const double deadline = Time::Real() + ReadPatience(line);
    // This wait is both the test and the pause between taps. The goal is tested before the first
    // tap, so nothing is tapped if it already holds, and the last tap still gets its time to work.
    while (!player.WaitUntil(goal.holds, GapSeconds)) {
        if (Time::Real() > deadline) {
            throw Failure("not so; found: " + goal.found());
        }
        player.Tap(point);
    }
}

void Drag(Player& player, Line& line) {
    const Vec2 from = ReadPoint(line);
    const Vec2 to = ReadPoint(line);
    player.Drag(from, to, line.IsAtEnd() ? DefaultDragSeconds : line.Seconds());
}

void Scroll(Player& player, Line& line) {
    Input::FeedMouseMove(ReadPoint(line));
    Input::FeedWheel({0.0f, static_cast<float>(line.Number())});
    player.Step();
}

void MoveFinger(Player& player, Line& line) {
    const auto finger = static_cast<int>(line.Number());
    const auto phase = Choose<TouchPhase>(
        line.Word(),
        {{"down", TouchPhase::Began}, {"move", TouchPhase::Moved}, {"up", TouchPhase::Ended}});
    Input::FeedTouch(finger, phase, ReadPoint(line));
    player.Step();
}

void Type(Player& player, Line& line) {
    if (!Input::TextEntryArea()) {
        throw Failure("no text field has the focus");
    }
    Input::FeedText(line.Word());
    player.Step();
}

Key ReadKey(Line& line) {
    const std::string name = line.Word();
    // Relies on the letters of Key following one another as in the alphabet: 'C' is 2 after 'A',
    // so it gives the value 2 after Key::A. Small letters fall through to the named keys and fail
    // there.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
        return static_cast<Key>(static_cast<int>(Key::A) + (name[0] - 'A'));
    }
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
        return static_cast<Key>(static_cast<int>(Key::Digit0) + (name[0] - '0'));
    }
    return Choose<Key>(name, {{"Escape", Key::Escape},
                              {"Enter", Key::Enter},
                              {"Backspace", Key::Backspace},
                              {"Space", Key::Space},
                              {"Backquote", Key::Backquote}});
}

void PressKey(Player& player, Line& line) {
    const Key key = ReadKey(line);
    // Press and release each get a frame of their own, so that the game sees the key held down in
    // between.
    for (const bool isDown : {true, false}) {
        Input::FeedKey(key, isDown);
        player.Step();
    }
}

void ShowPopup(Player&, Line& line) {
    if (!ZORTool::UI::UIManager::Exists()) {
        throw Failure("the interface has not been loaded yet");
    }
    ZORTool::UI::UIManager::Instance()->ShowPopup(ReadPopupId(line));
}

void WriteFile(const std::string& file, const std::string& text) {
    // The flush forces the text out before the stream is tested. Without it a short text could
    // still lie in the buffer, and a failed write would pass unseen when the temporary stream
    // closes.
    if (!(std::ofstream(file) << text << std::flush)) {
        throw Failure(fmt::format("the file '{}' cannot be written", file));
    }
}

void PlayWholeGame(Player& player, Line& line) {
    const std::string name = line.Word();
    const auto temperament = Choose<Temperament>(name, {{"eager", Temperament::Eager},
                                                        {"frugal", Temperament::Frugal},
                                                        {"person", Temperament::Person},
                                                        {"light", Temperament::Light}});
    const std::string chartFile = line.IsAtEnd() ? "" : line.Word();
    const std::string windfallFile = line.IsAtEnd() ? "" : line.Word();
    // RunCommand checks the end of the line too, but only after the command; here a surplus word
    // must fail before a whole game has been played.
    line.RequireEnd();

    Bot bot(player, temperament);
    bot.PlayToTheEnd();
    std::cout << name << ": " << bot.GetDiary().Summary() << std::endl;
    if (!chartFile.empty()) {
        const std::string title = fmt::format("Ringlight, as the {} bot plays it", name);
        WriteFile(chartFile, DrawPacingChart(bot.GetDiary(), title));
    }
    if (!windfallFile.empty()) {
        WriteFile(windfallFile, bot.GetDiary().WindfallTable());
    }
    // The targets are judged after the files have been written, so that a run that misses them
    // still leaves its chart and table for study.
    if (const auto missed = MissedTargets(bot.GetDiary(), temperament); !missed.empty()) {
        throw Failure("the balance is off:\n  " + Join(missed, "\n  "));
    }
}

// Looking

void Check(Player& player, const Expectation& expectation, double patience) {
    if (!player.WaitUntil(expectation.holds, patience)) {
        throw Failure("not so; found: " + expectation.found());
    }
}

void Expect(Player& player, Line& line) {
    if (!line.Accept("error")) {
        Check(player, ReadExpectation(line), 0.0);
        return;
    }
    const std::string part = line.Word();
    const auto isMeant = [&](const std::string& error) { return Contains(error, part); };
    // Takes away all errors that contain the part, so the same error must be logged again before
    // it can be expected again.
    if (std::erase_if(player.Errors(), isMeant) == 0) {
        throw Failure("no such error was logged");
    }
}

void Await(Player& player, Line& line) {
    const Expectation expectation = ReadExpectation(line);
    Check(player, expectation, ReadPatience(line));
}

void RunCommand(Player& player, Line& line) {
    static const std::map<std::string, void (*)(Player&, Line&)> commands = {
        {"pref", SetPref},
        {"save", SetSaveField},
        {"remote", SetRemote},
        {"setting", SetSetting},
        {"device", SetDeviceFact},
        {"later", MoveClockOn},
        {"frame", SetFrameLength},
        {"start", [](Player& player, Line&) { player.Start(); }},
        {"wait", [](Player& player, Line& line) { player.Wait(line.Seconds()); }},
        {"until", Until},
        {"tap", [](Player& player, Line& line) { player.Tap(ReadPoint(line)); }},
        {"press", Press},
        {"follow", FollowHand},
        {"hold", Hold},
        {"taps", TapRepeatedly},
        {"tap-until", TapUntil},
        {"drag", Drag},
        {"scroll", Scroll},
        {"finger", MoveFinger},
        {"type", Type},
        {"key", PressKey},
        {"show", ShowPopup},
        {"away", [](Player& player, Line& line) { player.GoAway(line.Seconds()); }},
        {"bot", PlayWholeGame},
        {"expect", Expect},
        {"await", Await},
        {"shot", [](Player&, Line& line) { Renderer::SaveScreenshot(line.Word()); }},
        {"dump", [](Player&, Line&) { std::cout << Dump().ToString() << std::endl; }},
        {"quit", [](Player& player, Line&) { player.Quit(); }},
    };
    Choose(line.Word(), commands)(player, line);
    line.RequireEnd();
}

} // namespace

// Catches any standard exception, not just Failure, so that errors thrown by the engine also name
// the line they came from.
void RunLine(Player& player, const ScriptLine& line) {
    try {
        Line words(line.text);
        RunCommand(player, words);
    } catch (const std::exception& error) {
        throw Failure(fmt::format("{}: {}: {}", line.place, Trim(line.text), error.what()));
    }
}

void RunText(Player& player, const std::string& text, const std::filesystem::path& folder) {
    Script script(folder / "script", text);
    while (const std::optional<ScriptLine> line = script.Next()) {
        RunLine(player, *line);
    }
}

} // namespace playtest
