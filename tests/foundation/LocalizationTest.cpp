/*
 * Covers localization from reading sheets to the text and font on screen. Some cases use the
 * packaged texts and fonts; others write small sheets and settings as assets first and then start
 * the foundation, which reads them. A language change updates bound texts immediately, while fonts
 * are loaded over the next frames, so helpers step a few frames before results are checked. The
 * device language is fixed to English unless a case overrides it.
 */
#include "FoundationTest.h"
#include "engine/assets/Assets.h"
#include "engine/prefs/Prefs.h"
#include "engine/system/Device.h"
#include "engine/text/Font.h"
#include "engine/text/FontFace.h"
#include "engine/text/Text.h"
#include "foundation/FoundationSetup.h"
#include "foundation/localization/GameLocalization.h"
#include "foundation/localization/LocalizationFontService.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/localization/LocalizationTypographySettings.h"
#include "foundation/localization/LocalizedText.h"
#include "foundation/localization/RuntimeLocalizationBinder.h"
#include "foundation/localization/SheetReader.h"

#include <map>

using namespace Assets::Tamsel::Scripts;
using engine::Text;

namespace {

TEST(SheetReader, ReadsQuotedCells) {
    // Rows end at CR, LF or both, blank rows vanish, cells are trimmed and a trailing comma adds
    // an empty cell. A quoted cell may hold commas and line breaks, with CRLF stored as LF. A
    // single quote inside an unquoted cell is an ordinary character, as in 5" disk, and a doubled
    // one becomes one quote.
    const std::pair<const char*, std::vector<SheetRow>> cases[] = {
        {"a, b \r\n \r\nc\rd,", {{"a", "b"}, {"c"}, {"d", ""}}},
        {R"(a,"b, ""c""",d)", {{"a", R"(b, "c")", "d"}}},
        {"\"two\r\nlines\",b", {{"two\nlines", "b"}}},
        {R"(a,"",b)", {{"a", "", "b"}}},
        {R"(",","x","y")", {{",", "x", "y"}}},
        {R"(say ""hi"",b)", {{R"(say "hi")", "b"}}},
        {"5\" disk,b\nc", {{"5\" disk", "b"}, {"c"}}},
    };
    for (const auto& [sheet, rows] : cases) {
        EXPECT_EQ(ReadSheetRows(sheet), rows) << sheet;
    }
}

TEST(GameLocalization, ParsesCodesNamesAndNumbers) {
    using enum GameLanguage;
    // Codes, names and numbers are all accepted, whatever the case or surrounding spaces. 8 lies
    // outside the enum and "pt" is not supported, so both give no value instead of a default.
    const std::pair<const char*, std::optional<GameLanguage>> cases[] = {
        {"zh_cn", Chinese}, {" ja ", Japanese}, {"KR", Korean}, {"korean", Korean},
        {"3", Russian},     {"8", {}},          {"pt", {}},     {"", {}},
    };
    for (const auto& [text, language] : cases) {
        EXPECT_EQ(GameLocalization::TryParseLanguage(text), language) << text;
    }
    EXPECT_EQ(GameLocalization::ToLanguageCode(Chinese), "ZH-CN");
    // The cast makes a value outside the enum; its code falls back to English.
    EXPECT_EQ(GameLocalization::ToLanguageCode(static_cast<GameLanguage>(9)), "EN");
}

class LocalizationTest : public FoundationTest {
protected:
    LocalizationTest() { engine::Device::Override().language = "en"; }

    // Writes the sheets as s0.csv, s1.csv and so on, and a settings asset that lists them as S0,
    // S1 in the same order. Those names appear in the error messages. Call it before Start or
    // Read, which load what it wrote.
    void UseSheets(const std::vector<std::string>& sheets) {
        std::vector<std::string> entries;
        for (const std::string& sheet : sheets) {
            const std::size_t number = entries.size();
            WriteAsset(fmt::format("s{}.csv", number), sheet);
            entries.push_back(fmt::format(R"({{"Name":"S{0}","TextAsset":"s{0}.csv"}})", number));
        }
        WriteAsset("Resources/LocalizationSettings.json",
                   R"({"Sheets":[)" + engine::Join(entries, ",") + "]}");
    }

    // Runs the start-up stages in the game's order; the frames afterwards let the first fonts
    // arrive.
    void Start() {
        FoundationAtRegistration();
        FoundationBeforeFirstScene();
        FoundationAfterFirstScene();
        StepFrames(3);
    }

    void SwitchTo(GameLanguage language) {
        GameLocalization::SetLanguage(language, true);
        StepFrames(3);
    }

    // The text sits on a child called Label, so the given name belongs to its parent, as needed
    // for rules that exclude whole objects by name.
    static Text& NewText(std::string name, std::string_view text) {
        return NewObject(std::move(name)).AddChild("Label").Add<Text>(text);
    }
};

TEST_F(LocalizationTest, EveryPackagedTextIsInEveryLanguageAndEveryLanguageHasItsFonts) {
    Start();
    for (const GameLanguage language : engine::EnumValues<GameLanguage>) {
        SwitchTo(language);
        // A language that could not be applied would fall back, and the checks below would then
        // test the wrong one.
        ASSERT_EQ(GameLocalization::CurrentLanguage(), language);
        EXPECT_EQ(GameLocalization::CurrentFonts()->Language, language);
        for (const std::string& key : LocalizationManager::Keys()) {
            EXPECT_TRUE(LocalizationManager::Find(engine::EnumName(language), key)) << key;
        }
    }
    EXPECT_FALSE(HasLogged("[LocalizationFont]"));
}

constexpr const char* TextFolders[] = {
    "texts",
    "Resources/SO",
    "Assets/_Ko19/Data",
    "Assets/_Ko19/Data/ChatComments",
    "Assets/_Ko19/Data/Quest",
    "Assets/_Ko19/Data/Story",
    "Assets/_Ko19/Data/SubStory",
};

// Every character of the interface texts, the story, the chat and the names in data files, with a
// place where it is used.
std::map<char32_t, std::string> PackagedCharacters() {
    std::map<char32_t, std::string> places;
    for (const char* folder : TextFolders) {
        const std::vector<std::string> addresses = engine::Assets::List(folder);
        // Without this a renamed folder would add no characters and the font check would pass with
        // less to look at.
        EXPECT_FALSE(addresses.empty()) << folder;
        for (const std::string& address : addresses) {
            const std::string text = engine::Assets::Read(address).bytes;
            for (const char32_t character : engine::DecodeUtf8(text)) {
                // Keeps the first address for a character, which is enough to find it from a
                // failure message.
                places.try_emplace(character, address);
            }
        }
    }
    // Line breaks and the selector of colour emoji are not drawn.
    for (const char32_t unseen : {U'\n', U'\r', U'\uFE0F'}) {
        places.erase(unseen);
    }
    return places;
}

TEST_F(LocalizationTest, TheFontsOfEveryLanguageHaveEveryPackagedCharacter) {
    const std::map<char32_t, std::string> places = PackagedCharacters();
    Start();
    for (const GameLanguage language : engine::EnumValues<GameLanguage>) {
        SwitchTo(language);
        const ResolvedLocalizationFonts& fonts = *GameLocalization::CurrentFonts();
        for (const auto& font : {fonts.DisplayFont, fonts.BodyFont}) {
            for (const auto& [character, place] : places) {
                // Asking for one character at a time lets a failure name the exact character that
                // a font lacks.
                const std::u32string text(1, character);
                EXPECT_TRUE(font->FaceFor(text).typeface->Has(character))
                    << font->Name() << " lacks " << engine::EncodeUtf8(text) << " of " << place;
            }
        }
    }
}

TEST_F(LocalizationTest, ASavedChoiceBeatsTheDeviceWhichBeatsEnglish) {
    const struct {
        const char* saved;
        const char* device;
        GameLanguage language;
    } cases[] = {{"", "zh_TW", GameLanguage::Chinese},
                 {"", "pt", GameLanguage::English},
                 {"Vietnamese", "fr", GameLanguage::Vietnamese},
                 {"Klingon", "fr", GameLanguage::French}};
    for (const auto& [saved, device, language] : cases) {
        engine::Prefs::SetString(GameLocalization::LanguagePrefsKey, saved);
        engine::Device::Override().language = device;
        Start();
        EXPECT_EQ(GameLocalization::CurrentLanguage(), language);
        // Starting must not write the language it settled on: an empty or unknown saved value
        // stays as it was.
        EXPECT_EQ(engine::Prefs::GetString(GameLocalization::LanguagePrefsKey), saved);
    }
}

TEST_F(LocalizationTest, BadSheetsAndRowsAreReportedAndTheRestIsRead) {
    // S0 is valid, S1 empty and S2 without languages. S3 repeats a column and is dropped whole, so
    // B never becomes a key. S4 loses just its second A and the row without a key, while C is
    // kept.
    UseSheets({"Key, English\nA,first\\nline", "", "Key", "Key,English,English\nB,x,y",
               "Key,English\nA,second\n,nobody\nC,c"});
    LocalizationManager::Read();
    EXPECT_EQ(TakeErrors("Sheet `S1` is empty."), 1);
    EXPECT_EQ(TakeErrors("Sheet `S2` has no language columns."), 1);
    EXPECT_EQ(TakeErrors("Empty or duplicated languages found in `S3`"), 1);
    EXPECT_EQ(TakeErrors("Duplicated key `A` found in `S4`"), 1);
    EXPECT_EQ(LocalizationManager::Keys(), (std::vector<std::string>{"A", "C"}));
    // The first A wins, and the written \n in its cell has become a real line break.
    EXPECT_EQ(LocalizationManager::Localize("A"), "first\nline");
}

TEST_F(LocalizationTest, ALookupNeverFails) {
    // Short has no German cell, and Bad asks for argument 1 although callers pass a single
    // argument, number 0.
    UseSheets({"Key,English,German\nShort,Hello\nBad,Level {1},Stufe {1}"});
    Start();
    SwitchTo(GameLanguage::German);
    EXPECT_EQ(GameLocalization::Get("Short"), "Hello");
    EXPECT_TRUE(HasLogged("Translation not found: Short (German). Using English."));
    EXPECT_EQ(GameLocalization::Get("Absent"), "Absent");
    EXPECT_EQ(GameLocalization::GetWithFallback("Absent", "Got {0}", 4), "Got 4");
    // A broken format yields the raw translation here but the caller's fallback from
    // GetWithFallback; both calls report the error.
    EXPECT_EQ(GameLocalization::Get("Bad", 4), "Stufe {1}");
    EXPECT_EQ(GameLocalization::GetWithFallback("Bad", "Level", 4), "Level");
    EXPECT_EQ(TakeErrors("Invalid format key=Bad"), 2);

    SwitchTo(GameLanguage::Korean);
    // No sheet has a Korean column, so the switch ends in English and that is what gets saved.
    EXPECT_EQ(engine::Prefs::GetString(GameLocalization::LanguagePrefsKey), "English");
}

TEST_F(LocalizationTest, BoundTextsChangeAtOnceAndTheirFontsFollow) {
    Start();
    Text& shown = NewText("Shown", "");
    Text& hidden = NewText("Hidden", "");
    Text& unbound = NewText("Unbound", "");
    // The arguments come from a function so that they are looked up again after a language change;
    // a value passed once would leave the English "Buy" inside the Japanese text.
    GameLocalization::SetTextDynamic(shown, "Common.Format.Level", [] {
        return TextArguments{GameLocalization::Get("Common.Action.Buy")};
    });
    GameLocalization::SetText(hidden, "Common.Time.MinutesSeconds", 1, "30");
    GameLocalization::SetText(unbound, "Common.Action.Buy");
    GameLocalization::Unbind(unbound);
    hidden.Owner().SetActive(false);
    // Held weakly so that the test itself does not keep the old font alive, which the last check
    // relies on.
    const std::weak_ptr<engine::Font> latin = shown.GetFont();

    GameLocalization::SetLanguage(GameLanguage::Japanese, false);
    EXPECT_EQ(shown.GetText(), "Lv.購入");
    // The new text already shows, but the old font stays in use until the new ones are loaded.
    EXPECT_EQ(shown.GetFont(), latin.lock());
    StepFrames(3);
    EXPECT_EQ(hidden.GetText(), "1分30秒");
    EXPECT_EQ(unbound.GetText(), "Buy");
    EXPECT_EQ(shown.GetFont(), GameLocalization::CurrentFonts()->BodyRichFont);
    EXPECT_TRUE(latin.expired());
}

TEST_F(LocalizationTest, TheBinderKnowsFixedEnglishTextsOutsideExcludedObjects) {
    UseSheets({"Key,English,German\nUI.First,Play,Los\nUI.Second,Play,Spiel\nUI.Loud,PLAY,LOS\n"
               "UI.Count,Got {0},Hat {0}\nUI.PkWin,Win,Sieg\nTask.Nap,Nap,Schlaf\n"
               "UI.FreeGift.Title,Present,Geschenk"});
    Start();
    // Surrounding white space is ignored. An exact match is preferred, so PLAY gives LOS, and
    // otherwise case is ignored and the first key wins: pLay gives Los, not Spiel. Patterns with
    // placeholders stay unbound, as do Win and Nap although both have translations, and anything
    // under History.
    const struct {
        Text& text;
        const char* german;
    } cases[] = {
        {NewText("A", " Play\n"), "Los"},
        {NewText("B", "PLAY"), "LOS"},
        {NewText("C", "pLay"), "Los"},
        {NewText("D", "Got {0}"), "Got {0}"},
        {NewText("E", "Win"), "Win"},
        {NewText("F", "Nap"), "Nap"},
        {NewText("G", "Free Gift"), "Geschenk"},
        {NewText("History", "Play"), "Play"},
    };
    Text& header = NewObject("TopHEADER").Add<Text>("Play", engine::TextKind::Basic);
    // Must run while the texts are still English, because the binder recognises them by their
    // English wording.
    RuntimeLocalizationBinder::BindScene(engine::Scenes::Active());
    SwitchTo(GameLanguage::German);
    for (const auto& [text, german] : cases) {
        EXPECT_EQ(text.GetText(), german) << text.Owner().Path();
    }
    EXPECT_EQ(header.Owner().Get<LocalizedText>()->textRole, LocalizationTextRole::Display);
}

TEST_F(LocalizationTest, OnlyTheLatestFontRequestIsPublished) {
    Start();
    // Static, so the callbacks can use it without capturing anything.
    static std::string completed;
    LocalizationFontService::EnsureFontsFor(GameLanguage::French, [] { completed += "fr"; });
    LocalizationFontService::EnsureFontsFor(GameLanguage::Japanese, [] { completed += "ja"; });
    StepFrames(3);
    // The second request replaces the first before a frame has passed, and the replaced callback
    // is never run.
    EXPECT_EQ(completed, "ja");
    EXPECT_EQ(LocalizationFontService::Current()->Language, GameLanguage::Japanese);
}

TEST_F(LocalizationTest, BrokenKoreanFontsGiveWayToTheEnglishOnesAndTheirScale) {
    // Profile 0 is English and halves sizes; profile 7 is Korean and points to a font that does
    // not exist.
    WriteAsset("Resources/SO/LocalizationTypographySettings.json", R"({"profiles": [
        {"Language": 0, "BodyRichFontRef": "fonts/Body-Latin.json", "SizeScale": 0.5},
        {"Language": 7, "BodyRichFontRef": "fonts/Absent.json"}]})");
    engine::Device::Override().language = "ko";
    Text& rich = NewText("Rich", "");
    Text& basic = NewText("Basic", "");
    basic.SetKind(engine::TextKind::Basic);
    for (Text* text : {&rich, &basic}) {
        text->SetFontSize(45.0f);
        GameLocalization::SetDisplayTextWithFallback(text, "Common.Action.Buy", "Buy");
    }
    StepFrames(4);
    EXPECT_TRUE(HasLogged("fonts/Absent.json"));
    // Only the font falls back; the wording remains Korean.
    EXPECT_EQ(rich.GetText(), "구매");
    EXPECT_EQ(rich.GetFont(), LocalizationFontService::Current()->BodyRichFont);
    EXPECT_EQ(rich.FontSize(), 22.5f);
    // Half of 45 is 22.5, but basic text ends up with the whole size 22.
    EXPECT_EQ(basic.FontSize(), 22.0f);
}

} // namespace
