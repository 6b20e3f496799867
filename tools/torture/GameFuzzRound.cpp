/*
 * Damages one thing that the game reads and then plays at random, to show that the game survives
 * it. GameFuzzRound picks the target, lets one process play normally to fill the data folder, and
 * has a second one damage the target and play on. Files in that folder are damaged before the
 * Sitting opens it, everything else between opening and the `start` command. A single Chance
 * seeded by the round drives both the damage and the monkey, so the order of draws decides what a
 * seed does.
 */
#include "engine/assets/Assets.h"
#include "engine/prefs/Prefs.h"
#include "engine/system/Files.h"
#include "engine/time/Time.h"
#include "engine/values/Text.h"
#include "playtest/Sight.h"
#include "torture/Monkey.h"
#include "torture/Mutator.h"
#include "torture/Process.h"

#include <climits>

using namespace engine;

namespace torture {

namespace {

// Named apart because the save is a target of its own, which DamagePreferences leaves alone.
constexpr const char* SaveKey = "PREF_USER_DATA";
constexpr double LaunchSeconds = 8.0;
constexpr double PlaySeconds = 40.0;

constexpr std::array Endpoints{"config", "login", "geolocation", "events", "update", "maxAdUnits"};
// Both replies must be valid JSON as they stand, since DamageReplies parses them before it damages
// their values.
constexpr char LoginReply[] = R"({"accessToken": "a", "utcTime": 1, "createdAt": 1, "userId": "a",
    "logBatchSize": 10, "delayTimeSendScore": 20, "delaySendTimePlay": 60})";
constexpr char ConfigReply[] = R"({"environment": 0, "data": "{\"admobConfig\": {}}",
    "enableLogError": false, "backgroundInterval": 5000, "backgroundIntervalMax": 10000})";

// Damages one thing that the game reads, in a data folder that has been played on.
class Vandal {
public:
    // Keeps references to the round and the dice, which must outlive it. The mutator draws from
    // the same dice.
    Vandal(const Round& round, Chance& chance) : _round(round), _chance(chance), _mutator(chance) {}

    // Before the engine opens the folder.
    void DamageDatabase() { DamageFile(Sitting::DataFolder(_round) / "prefs.db"); }
    void DamageKeptFiles();

    // Before the game starts.
    void DamageSave(Sitting& sitting) { DamagePreference(sitting, SaveKey); }
    void DamagePreferences(Sitting& sitting);
    void DamageReplies(Sitting& sitting);
    // The unused Sitting gives this the signature that Target::beforeStart needs.
    void DamageTable(Sitting&) { DamageOneOf({"Assets/_Ko19/Data"}); }
    void DamageStory(Sitting&) {
        DamageOneOf({"Assets/_Ko19/Data/Story", "Assets/_Ko19/Data/SubStory"});
    }
    void DamageQuests(Sitting&) { DamageOneOf({"Assets/_Ko19/Data/Quest"}); }
    void DamageTuning(Sitting&) {
        DamageOneOf({"Resources", "Resources/SO", "Resources/ContentDelivery", "texts"});
    }
    void DamageBundle(Sitting&) {
        DamageAsset(_chance.OneIn(2) ? "bundles/room_01" : "bundles/closet_default");
    }

private:
    void DamageFile(const Files::Path& file) {
        Files::Write(file, _mutator.Damage(Files::Read(file)));
    }
    void DamagePreference(Sitting& sitting, const std::string& key);
    void DamageOneOf(const std::vector<std::string>& folders);
    void DamageAsset(const std::string& address);

    const Round& _round;
    Chance& _chance;
    Mutator _mutator;
};

// The game cannot be played without its own assets, but must be whatever else is damaged.
enum class Demand { NoCrash, MainScreen };

// Each target sets one of the two hooks and PlayDamaged skips the null one. The hook that runs
// before opening takes no Sitting, because there is none yet.
struct Target {
    const char* name;
    Demand demand;
    void (Vandal::*beforeStart)(Sitting&) = nullptr;
    void (Vandal::*beforeOpening)() = nullptr;
};

constexpr Target Targets[] = {
    {"the save", Demand::MainScreen, &Vandal::DamageSave},
    {"the preferences", Demand::MainScreen, &Vandal::DamagePreferences},
    {"the database", Demand::MainScreen, nullptr, &Vandal::DamageDatabase},
    {"the offline files", Demand::MainScreen, nullptr, &Vandal::DamageKeptFiles},
    {"the backend's replies", Demand::MainScreen, &Vandal::DamageReplies},
    {"a table", Demand::NoCrash, &Vandal::DamageTable},
    {"a story file", Demand::NoCrash, &Vandal::DamageStory},
    {"the quests", Demand::NoCrash, &Vandal::DamageQuests},
    {"a tuning file or text sheet", Demand::NoCrash, &Vandal::DamageTuning},
    {"a bundle", Demand::NoCrash, &Vandal::DamageBundle},
};

void Vandal::DamageKeptFiles() {
    // The files are gathered first, so that nothing is written while the folder is being walked.
    // The set also sorts them, since directory order is not fixed and the same seed should damage
    // the same files in the same way.
    std::set<Files::Path> files;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(Sitting::DataFolder(_round))) {
        // A prefix test, so `.jsonl` files are taken along with `.json`.
        if (entry.path().extension().string().starts_with(".json")) {
            files.insert(entry.path());
        }
    }
    for (const Files::Path& file : files) {
        DamageFile(file);
    }
}

void Vandal::DamagePreferences(Sitting& sitting) {
    for (const auto& [key, value] : Prefs::Table(Prefs::All())) {
        // About a third of the other preferences are damaged, and in some rounds perhaps none.
        if (key != SaveKey && _chance.OneIn(3)) {
            DamagePreference(sitting, key);
        }
    }
}

void Vandal::DamagePreference(Sitting& sitting, const std::string& key) {
    const Json value = playtest::PrefValue(key);
    // Text is mutated as text; a value of any other type is replaced by one of five integers,
    // among them both limits of int.
    const Json damaged = value.IsString()
                             ? Json(_mutator.Damage(value.AsString()))
                             : Json(_chance.Pick(std::array{-1, 0, 1000, INT_MAX, INT_MIN}));
    // Key and value are written as JSON, so that quotes and control characters survive inside a
    // script line.
    sitting.Do("pref {} {}", Json(key).ToString(), damaged.ToString());
}

void Vandal::DamageReplies(Sitting& sitting) {
    for (const auto& [name, reply] : {std::pair{"login", LoginReply}, {"config", ConfigReply}}) {
        // Only the values change here, so the reply is still JSON and gets past the parser to the
        // code that reads its fields.
        const Json damaged = _mutator.DamageValues(Json::Parse(reply));
        sitting.Do("setting backend.replies.{} {}", name, damaged.ToString());
    }
    // Here the raw text is damaged, so it may not parse at all. The endpoint is drawn freely, so
    // `events`, say, can answer with a broken config.
    const Json outcome = Json::Object{{"body", _mutator.Damage(ConfigReply)}};
    sitting.Do("setting backend.{} {}", _chance.Pick(Endpoints), outcome.ToString());
}

void Vandal::DamageOneOf(const std::vector<std::string>& folders) {
    std::vector<std::string> addresses;
    for (const std::string& folder : folders) {
        std::ranges::copy(engine::Assets::List(folder), std::back_inserter(addresses));
    }
    // The others are for houses and languages that a short game may never come to.
    const std::vector<std::string> remote{"Room3", "Room4", "Room5", "Room6", "_de", "_fr",
                                          "_ja",   "_ko",   "_ru",   "_vi",   "_zh"};
    std::erase_if(addresses, [&](const std::string& address) {
        return std::ranges::any_of(remote, [&](auto& part) { return Contains(address, part); });
    });
    // Pick needs a list that is not empty, so the folders must hold at least one address that the
    // filter above leaves in.
    DamageAsset(_chance.Pick(addresses));
}

// The damaged copy goes into the round's overlay under the same address, where it stands in for
// the packaged asset. The packaged one stays whole for other rounds.
void Vandal::DamageAsset(const std::string& address) {
    Files::Write(Sitting::OverlayFolder(_round) / address,
                 _mutator.Damage(engine::Assets::Read(address).bytes));
}

// Leaves a save, preferences, unsent events and an unsent login behind.
void PlayBeforehand(const Round& round) {
    Sitting sitting(round);
    sitting.Include("returning");
    sitting.Do(R"(save coin "100000")");
    sitting.Do(R"(save follower "2000")");
    // Set before launch, so that the login fails and stays unsent.
    sitting.Do("setting backend.login fail");
    sitting.Launch();
    sitting.Do("taps 0.5 0.55 5 0.2");
    sitting.Quit();
}

void PlayDamaged(const Round& round, const Target& target) {
    Chance chance(round.seed);
    Vandal vandal(round, chance);
    // Has to come before the Sitting is made, or the engine would already have the database open.
    if (target.beforeOpening) {
        (vandal.*target.beforeOpening)();
    }
    Sitting sitting(round);
    if (target.beforeStart) {
        (vandal.*target.beforeStart)(sitting);
    }
    sitting.Do("start");
    sitting.Do("wait {}", LaunchSeconds);

    Monkey monkey(sitting, chance);
    while (Time::Foreground() < PlaySeconds) {
        monkey.Act();
    }
    // Random play may end deep in some popup, so the way back is sought only where the main screen
    // is demanded.
    if (target.demand == Demand::MainScreen) {
        monkey.FindWayBack();
    }
    sitting.Quit();
}

} // namespace

std::string GameFuzzRound(const Round& round) {
    const Target& target = round.KindFrom(Targets);
    // Joined before the next process starts, so that the folder is fully written when it is
    // damaged. Two processes also keep static state from carrying over.
    Process([&] { PlayBeforehand(round); }).Join();
    Process([&] { PlayDamaged(round, target); }).Join();
    return target.name;
}

} // namespace torture
