/*
 * Feeds damaged versions of a good sample to one reader, chosen by the round's seed, in a child
 * process. Each input is saved before it is read, so the one that brings the child down is left in
 * the round's folder. A crash, a hang or an exception the reader is not allowed ends the child,
 * and Join reports it to the caller as a Failure.
 */
#include "data/sheets/DataBuildUtility.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Bundle.h"
#include "engine/system/Files.h"
#include "engine/text/ShapedText.h"
#include "engine/text/TextLayout.h"
#include "engine/values/BigInteger.h"
#include "engine/values/DateTime.h"
#include "foundation/localization/SheetReader.h"
#include "sdk/wire/LoginInfo.h"
#include "sdk/wire/MessagePack.h"
#include "story/data/StorySheetParser.h"
#include "story/data/SubStorySheetParser.h"
#include "story/quests/QuestSheetParser.h"
#include "torture/Mutator.h"
#include "torture/Process.h"
#include "torture/Sitting.h"

using engine::Files;
using engine::Json;

namespace torture {

namespace {

using Bytes = const std::string&;

// One sheet serves all six table parsers. Its numbers mix separators, its second row leaves the
// leading cells blank, and the 30-digit price does not fit in 64 bits.
constexpr char TableSheet[] =
    "No.,Item,Level,Price,Follower,Tap Rate,Pass Rate,Time,Item Dependency\n"
    "0,Sofa,1,\"1,000\",3,15%,0.5,30,\n"
    ",,2,2.500,4,\"0,25\",1_000,,\n"
    "1,Lamp,1,123456789012345678901234567890,9,0,0.125,,0\n";
// Nested tags and characters of several bytes lie close together, so a small cut can break the
// markup, the UTF-8 or both.
constexpr char RichText[] =
    "<b>Mia</b> <color=#F0A>星の👩‍🎤</color><br><size=80%>привет "
    "<size=+4>안녕</size></size> <noparse><b></noparse> xin chào";

// Whether a reader may turn bad input down with a std::runtime_error. No other exception is right.
enum class Refusal { Never, ByException };

// The functions are plain pointers, so the lambdas in the table below cannot capture anything. An
// entry that names no refusal gets the strict one.
struct Reader {
    const char* name;
    std::string (*sample)();
    void (*read)(Bytes);
    Refusal refusal = Refusal::Never;
};

std::string Source(std::string_view path) {
    return Files::Read(SourcePath(path));
}

void ReadTables(Bytes csv) {
    DataBuildUtility::ParseRoomData(csv);
    DataBuildUtility::ParseSkillData(csv);
    DataBuildUtility::ParseClothesData(csv);
    DataBuildUtility::ParseRankFollowerData(csv);
    DataBuildUtility::ParseChatNamesData(csv);
    DataBuildUtility::ParseChatCommentsData(csv, ChatCommentLanguage{});
}

void ReadStory(Bytes csv) {
    // Only the first sheet is damaged. The other two are read intact from the source tree for each
    // input, so the parser has to match broken rows against good ones.
    StorySheetParser::BuildFromLocaleCsv(csv, Source("assets/story/main/de.csv"),
                                         Source("assets/story/characters.csv"));
}

void SetRichText(Bytes markup) {
    using namespace engine;
    // Goes on past parsing to shaping and arranging, so that odd sizes and broken characters reach
    // the layout as well.
    const ShapedText text(StyledText::Parse(markup), *Font::Default());
    const ShapedText ellipsis(StyledText::Plain("…"), *Font::Default());
    const TextFormat format{.autoSize = true, .overflow = TextOverflow::Ellipsis};
    TextLayout::Arrange(text, ellipsis, format, {{}, {300, 100}});
}

void ReadStoredValues(Bytes list) {
    // Every word goes to all four parsers, so a date is also tried as a number. The results are
    // dropped, as only a crash, a hang or an exception counts here.
    for (const std::string& value : engine::Split(list, ' ')) {
        std::ignore = engine::BigInteger::TryParse(value);
        std::ignore = engine::Decimal::TryParse(value);
        std::ignore = engine::DateTime::TryParseIso(value);
        std::ignore = engine::DateTime::TryParseBinaryText(value);
    }
}

std::string LoginReply() {
    // The resolvers are set while the sample is made, so the sample has to be made before the
    // reader first deserializes.
    tvk::MessagePack::SetDefaultResolvers({&tvk::GeneratedResolver::Instance()});
    return tvk::MessagePack::Serialize(
        tvk::LoginResponse{.accessToken = "token", .utcTime = 639000000000000000});
}

void OpenBundle(Bytes bytes) {
    const auto bundle = std::make_shared<engine::Bundle>("fuzzed", bytes);
    bundle->FindSprite("closet_preview_01/idle");
}

// The seed modulo ten picks the entry: seed 17 gives index 7, JSON. Ten seeds in a row cover the
// table, and a new entry changes which reader an old seed gets.
constexpr Reader Readers[] = {
    {"table sheets", [] { return std::string(TableSheet); }, ReadTables},
    {"text sheets", [] { return Source("assets/texts/Gifts.csv"); },
     [](Bytes csv) { Assets::Tamsel::Scripts::ReadSheetRows(csv); }},
    {"story sheets", [] { return Source("assets/story/main/en.csv"); }, ReadStory},
    {"side story sheets", [] { return Source("assets/story/sub/en.csv"); },
     [](Bytes csv) { SubStorySheetParser::TryBuildFromLocaleCsv(csv, {}); }},
    {"quest sheets", [] { return Source("assets/story/quests.csv"); },
     [](Bytes csv) { QuestSheetParser::BuildFromCsv(csv); }},
    {"rich text", [] { return std::string(RichText); }, SetRichText},
    {"numbers and dates",
     [] { return std::string("-12345 0.125 2026-01-05T12:00:00.5+02:00 5250718018427387904"); },
     ReadStoredValues},
    {"JSON", [] { return Source("assets/resources/SO/GiftDataSO.json"); },
     [](Bytes text) { Json::Parse(Json::Parse(text).ToString()); }, Refusal::ByException},
    {"MessagePack", LoginReply,
     [](Bytes bytes) { tvk::MessagePack::Deserialize<tvk::LoginResponse>(bytes); },
     Refusal::ByException},
    {"bundles", [] { return engine::Assets::Read("bundles/closet_preview_01").bytes; }, OpenBundle,
     Refusal::ByException},
};

void Feed(const Round& round, const Reader& reader) {
    const Sitting sitting(round);
    const std::string sample = reader.sample();
    // The undamaged sample is read outside the try below, so a reader that refuses it fails the
    // round even where refusal is allowed.
    reader.read(sample);

    Chance chance(round.seed);
    Mutator mutator(chance);
    for (int left = round.cases; left > 0; --left) {
        const std::string input = mutator.Damage(sample);
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the reader starts. Each input overwrites the one before.
        std::ofstream(round.folder / "last-input", std::ios::binary) << input;
        Process::ShowLife();
        try {
            reader.read(input);
        } catch (const std::runtime_error&) {
            if (reader.refusal == Refusal::Never) {
                throw;
            }
        }
    }
}

} // namespace

std::string ReaderFuzzRound(const Round& round) {
    const Reader& reader = round.KindFrom(Readers);
    // The child works on its own copy of this stack, so capturing by reference is fine; Join waits
    // for it and throws if it failed.
    Process([&] { Feed(round, reader); }).Join();
    return fmt::format("{}, {} inputs", reader.name, round.cases);
}

} // namespace torture
