/*
 * Turns the words of a script line into an Expectation: one function that tells whether something
 * holds and one that describes what there is. ReadExpectation picks a reader by the first word;
 * the reader takes its arguments at once and captures them by value. The two functions therefore
 * no longer need the Line, and look at the game afresh on each call, so that they can be asked
 * again frame after frame.
 */
#include "playtest/Expectation.h"

#include "desktop/Journal.h"
#include "engine/values/BigInteger.h"
#include "engine/values/NumberText.h"
#include "foundation/ui/UIManager.h"
#include "playtest/Player.h"
#include "playtest/Sight.h"

#include <map>

using namespace engine;
using desktop::Journal;
using desktop::JournalEntry;

namespace playtest {

namespace {

using Test = std::function<bool(const Json&)>;

std::string AsText(const Json& value) {
    return value.IsString() ? value.AsString() : value.ToString();
}

// Numbers compare as numbers, also when they are kept as text, as coins are.
std::partial_ordering Compare(const Json& left, const Json& right) {
    const std::string a = AsText(left);
    const std::string b = AsText(right);
    // Whole numbers are tried first because they compare exactly at any length; as doubles,
    // 9007199254740993 and 9007199254740992 would be equal.
    if (const auto x = BigInteger::TryParse(a), y = BigInteger::TryParse(b); x && y) {
        return *x <=> *y;
    }
    if (const auto x = TryParseDouble(a), y = TryParseDouble(b); x && y) {
        return *x <=> *y;
    }
    // Texts are equal or unordered, never less or greater. Unordered makes <, <=, > and >= all
    // false and != true, so "no save name < 5" holds if the name is a text.
    return a == b ? std::partial_ordering::equivalent : std::partial_ordering::unordered;
}

// An array has the part if one item equals it, anything else if its text contains it: "has 3" is
// true of 13 but not of [13].
bool Holds(const Json& whole, const Json& part) {
    if (!whole.IsArray()) {
        return Contains(AsText(whole), AsText(part));
    }
    return std::ranges::any_of(whole.Items(),
                               [&](const Json& item) { return std::is_eq(Compare(item, part)); });
}

// "== 3", ">= 3", "has 3" and the like; a value by itself means "==".
Test ReadTest(Line& line) {
    using Accepts = bool (*)(std::partial_ordering);
    static const std::map<std::string_view, Accepts> operators = {
        {"==", [](std::partial_ordering order) { return order == 0; }},
        {"!=", [](std::partial_ordering order) { return order != 0; }},
        {"<", [](std::partial_ordering order) { return order < 0; }},
        {"<=", [](std::partial_ordering order) { return order <= 0; }},
        {">", [](std::partial_ordering order) { return order > 0; }},
        {">=", [](std::partial_ordering order) { return order >= 0; }},
    };
    if (line.Accept("has")) {
        return [part = line.Value()](const Json& value) { return Holds(value, part); };
    }
    // Accept compares the whole word, so "<" cannot match the start of "<=". If no operator fits,
    // nothing has been taken and the word is read as the value.
    const auto named = std::ranges::find_if(
        operators, [&](const auto& entry) { return line.Accept(entry.first); });
    const Accepts accepts = named == operators.end() ? operators.at("==") : named->second;
    return [accepts, wanted = line.Value()](const Json& value) {
        return accepts(Compare(value, wanted));
    };
}

// Both functions call read themselves, so the failure's message shows the value at the time the
// message is made.
Expectation OfValue(const std::function<Json()>& read, const Test& test) {
    return {[=] { return test(read()); }, [=] { return read().ToString(); }};
}

Expectation OfText(Line& line) {
    return {[part = line.Word()] {
                return std::ranges::any_of(
                    VisibleTexts(), [&](const std::string& text) { return Contains(text, part); });
            },
            [] { return Join(VisibleTexts(), " | "); }};
}

Expectation OfPopup(Line& line) {
    return {[id = ReadPopupId(line)] { return UIManager::IsPopupShowing(id); },
            [] { return Join(ShowingPopups(), ", "); }};
}

Expectation OfHand(Line& line) {
    return {[name = line.Word()] { return FindHand(name).has_value(); }, HandTargets};
}

Expectation OfButton(Line& line) {
    return {[name = line.Word()] { return FindButton(name).has_value(); }, ButtonNames};
}

Expectation OfSave(Line& line) {
    const std::string path = line.Word();
    return OfValue([path] { return SavedValue(path); }, ReadTest(line));
}

Expectation OfPref(Line& line) {
    const std::string key = line.Word();
    return OfValue([key] { return PrefValue(key); }, ReadTest(line));
}

// SINK NAME [with {PARAMS}] [times TEST]
template <std::vector<JournalEntry> (*Entries)(std::string_view, std::string_view)>
Expectation OfJournal(Line& line) {
    const std::string sink = line.Word();
    const std::string name = line.Word();
    // Without "with" the object is empty, and all_of over nothing is true, so each entry found for
    // that sink and name counts. Parameters that the script does not name are ignored.
    const Json params = line.Accept("with") ? line.Value() : Json(Json::Object());
    // The test applies to the number of matching entries: with two of them, "times 2" and "times
    // >= 1" both hold. Without "times", one entry is enough.
    const Test test =
        line.Accept("times") ? ReadTest(line) : [](const Json& count) { return count.AsInt() > 0; };
    const auto matches = [params](const JournalEntry& entry) {
        return std::ranges::all_of(params.Members(), [&](const Json::Member& wanted) {
            return entry.Param(wanted.first) == AsText(wanted.second);
        });
    };
    return OfValue([=] { return Json(std::ranges::count_if(Entries(sink, name), matches)); }, test);
}

} // namespace

Expectation ReadExpectation(Line& line) {
    static const std::map<std::string, Expectation (*)(Line&)> kinds = {
        {"text", OfText},
        {"popup", OfPopup},
        {"button", OfButton},
        {"hand", OfHand},
        {"save", OfSave},
        {"pref", OfPref},
        {"event", OfJournal<Journal::Events>},
        {"call", OfJournal<Journal::Calls>},
    };
    // "no" turns round all that follows it. The description stays as it is, since it tells what is
    // there, not what was wanted.
    if (line.Accept("no")) {
        const Expectation opposite = ReadExpectation(line);
        return {[holds = opposite.holds] { return !holds(); }, opposite.found};
    }
    const std::string kind = line.Word();
    if (!kinds.contains(kind)) {
        throw Failure(fmt::format("'{}' is nothing that can be expected", kind));
    }
    return kinds.at(kind)(line);
}

ZORTool::UI::PopupId ReadPopupId(Line& line) {
    const std::string name = line.Word();
    const auto id = TryParseEnum<ZORTool::UI::PopupId>(name);
    if (!id || !IsDefined(*id)) {
        throw Failure(fmt::format("there is no popup '{}'", name));
    }
    return *id;
}

} // namespace playtest
