/*
 * Checks text from its markup through line breaking and layout to the glyphs that are drawn. Most
 * tests put a text on a canvas of its own, change one setting and read the layout back; the last
 * ones go through the renderer to count triangles, watch texture memory or compare pictures.
 * Layout positions are measured from the centre of the text's rectangle, with y upwards.
 */
#include "engine/text/Text.h"

#include "engine/assets/Assets.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

using namespace engine;

namespace {

using Lines = std::vector<std::string>;

class TextTest : public EngineTest {
protected:
    static constexpr float FontSize = 40;

    // Each text gets its own canvas as parent, so that a test can show or hide it alone through
    // that parent.
    Text& NewText(std::string_view content, Vec2 size = {1000, 1000}) {
        Object& canvas = NewObject();
        canvas.Add<Canvas>();
        Text& text = canvas.AddChild("Text").Add<Text>(content);
        text.GetTransform().SetSize(size);
        text.SetFontSize(FontSize);
        return text;
    }

    static Lines LinesOf(Text& text) {
        const TextLayout& layout = text.Layout();
        const std::string plain = text.PlainText();
        Lines lines;
        std::size_t end = plain.size();
        // A line knows its first character but not its end, so the walk goes backwards: each line
        // ends where the one after it begins, and the last at the end of the text.
        for (auto line = layout.lines.rbegin(); line != layout.lines.rend(); ++line) {
            const std::size_t begin = layout.characters.at(line->firstCharacter).byteOffset;
            lines.insert(lines.begin(), plain.substr(begin, end - begin));
            end = begin;
        }
        return lines;
    }
};

TEST(MarkupTest, OnlyKnownAndWellFormedTagsDisappear) {
    // A null second entry means that the markup must come out unchanged, as for bad colours and
    // sizes. Closing tags with nothing to close disappear, and within noparse everything but its
    // own end is text.
    const std::pair<const char*, const char*> cases[] = {
        {"<B>a</b><color=#f00>b</COLOR><size=+4>c</size><br>", "abc\n"},
        {"<noparse><b>a</b></NoParse><b>b", "<b>a</b>b"},
        {"<noparse><</noparse>", "<"},
        {"1 < 2 <3 <i>x <color=#12345> <size=big> <size=nan> <", nullptr},
        {"</color></size></b>a", "a"},
    };
    for (const auto& [markup, plain] : cases) {
        EXPECT_EQ(StyledText::Parse(markup).text, plain != nullptr ? plain : markup);
    }
}

TEST_F(TextTest, TagsNestAndABasicTextIgnoresThem) {
    Text& text = NewText("<size=50%><color=#FF000080>a<color=blue>b</color>c</color></size>d");
    // A copy, because changing the kind further down lays the text out again.
    const std::vector<TextLayout::Glyph> glyphs = text.Layout().glyphs;
    ASSERT_EQ(glyphs.size(), 4U);
    EXPECT_EQ(glyphs[1].color, (Color{0, 0, 1, 1}));
    // Back to the outer colour after the inner one closes; the hex pair 80 is 128 of 255.
    EXPECT_EQ(glyphs[2].color, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(glyphs[2].size, FontSize / 2);
    // Outside all tags the glyph carries no colour of its own.
    EXPECT_EQ(glyphs[3].color, std::nullopt);
    EXPECT_EQ(glyphs[3].size, FontSize);

    text.SetKind(TextKind::Basic);
    // The tags now count as text. The source is plain ASCII, so its bytes equal its characters.
    EXPECT_EQ(text.CharacterCount(), static_cast<int>(text.GetText().size()));
}

TEST_F(TextTest, LinesBreakWhereTheirLanguageAllows) {
    // The box is made just wide enough for the first string. "one two th" fits, but "three" moves
    // down whole, while "aaaa" has no place to break and is split between letters. In the Japanese
    // case four characters would fit, but the full stop may not start a line, so it takes the one
    // before it along. Korean breaks at its space.
    const struct {
        const char* widestThatFits;
        Lines lines;
    } cases[] = {
        {"one two th", {"one two ", "three"}},    {"one two three", {"one\n", "two"}},
        {"aaaa", {"aaaa", "aaaa", "a"}},          {"Новый до", {"Новый ", "дом"}},
        {"配信です", {"配信で", "す。次"}},       {"继续直播", {"继续直播", "吸引"}},
        {"방송을 계속", {"방송을 ", "계속해서"}},
    };
    for (const auto& [widestThatFits, lines] : cases) {
        Text& text = NewText(fmt::format("{}", fmt::join(lines, "")));
        text.GetTransform().SetWidth(text.PreferredSizeOf(widestThatFits).x + 2);
        EXPECT_EQ(LinesOf(text), lines);
    }
}

TEST_F(TextTest, EveryFontCoversEveryLanguageAndEmoji) {
    const std::vector<std::string> fonts = Assets::List("fonts");
    ASSERT_FALSE(fonts.empty());
    for (const std::string& address : fonts) {
        Text& text = NewText("ßœЖữẫあ髪们한…👩‍👩‍👧❤️");
        text.SetFont(Assets::Load<Font>(address));
        const std::vector<TextLayout::Glyph>& glyphs = text.Layout().glyphs;
        // Ten single characters, then the family and the heart, each of which counts as one
        // although it is made of several code points. These two, from index 10, must come from a
        // coloured face.
        EXPECT_EQ(text.CharacterCount(), 12);
        for (const TextLayout::Glyph& glyph : glyphs) {
            // Glyph 0 is what a font shows for a character that it lacks.
            EXPECT_NE(glyph.id, 0U) << address << " " << glyph.character;
            EXPECT_EQ(glyph.face->IsColored(), glyph.character >= 10) << address;
        }
    }
}

TEST_F(TextTest, ATextFitsItsPreferredSizeAndItsMetricsFollowTheAlignment) {
    Text& text = NewText("Hello there");
    const Vec2 size = text.PreferredSize(Text::Unbounded);
    // One pixel too narrow, so the second word wraps and the height doubles. The exact width below
    // must still hold one line, without rounding pushing a word over.
    EXPECT_FLOAT_EQ(text.PreferredSize(size.x - 1).y, 2 * size.y);
    text.GetTransform().SetSize(size);
    EXPECT_EQ(text.Layout().lines.size(), 1U);

    text.GetTransform().SetSize({600, 200});
    text.SetAlignment(TextAlignment::BottomRight);
    const TextLayout::Line line = text.Layout().lines.back();
    // Half of the 600 by 200 box: its right edge is at 300 and its bottom at -100.
    EXPECT_NEAR(text.Layout().characters.at(line.lastVisibleCharacter).right, 300, 0.01);
    EXPECT_NEAR(line.descender, -100, 0.01);
}

TEST_F(TextTest, AutoSizeShrinksRatherThanSplitAWord) {
    Text& text = NewText("Geschwindigkeit", {300, 1000});
    text.SetAutoSize(10, 100);
    EXPECT_EQ(text.Layout().lines.size(), 1U);
    // Shrunk to fill the width of 300 nearly to the edge, not merely until it fits. The short text
    // after it goes back up to the largest size.
    EXPECT_NEAR(text.Layout().bounds.Width(), 298, 2.1);
    text.SetText("Hi");
    EXPECT_EQ(text.Layout().fontSize, 100);
}

TEST_F(TextTest, AnEllipsisEndsWhatDoesNotFit) {
    for (const bool wrap : {true, false}) {
        Text& text = NewText("one two three four five six seven eight nine ten", {250, 110});
        text.SetOverflow(TextOverflow::Ellipsis);
        text.SetWrap(wrap);
        // The height of 110 has room for two lines at this size; without wrapping there is a
        // single line to cut.
        EXPECT_EQ(text.Layout().lines.size(), wrap ? 2U : 1U);
        EXPECT_LE(text.Layout().bounds.Width(), 250);
        EXPECT_EQ(text.Layout().glyphs.back().id, NewText("…").Layout().glyphs.back().id);
    }
}

TEST_F(TextTest, ATypewriterDrawsOnlyTheFirstCharacters) {
    Text& text = NewText("<b>a</b> 👍🏽cd");
    text.SetMaxVisibleCharacters(3);
    StepFrames();
    // The first three characters are 'a', the space and the thumb with its skin tone. The space
    // draws nothing, which leaves two glyphs of two triangles each.
    EXPECT_EQ(Renderer::Measure().triangles, 2 * 2);
}

TEST_F(TextTest, BytesThatAreNoUtf8AreShownAsMarks) {
    // Two letters and two marks. The last byte opens a sequence that the text's end cuts short.
    EXPECT_EQ(NewText("a\xFFz\xE3").Layout().glyphs.size(), 4U);
}

TEST_F(TextTest, GlyphsOfSizesLongGoneDoNotPileUp) {
    Text& text = NewText("ABCD");
    StepFrames();
    for (int size = 100; size < 300; ++size) {
        text.SetFontSize(static_cast<float>(size));
        Renderer::Measure();
        // Checked at each of the 200 sizes, so a peak along the way fails as well as a high total
        // at the end.
        ASSERT_LT(Texture::TotalBytes(), 4'000'000U);
    }
}

// A text remembers where its glyphs are in the atlas; what it draws must not depend on that.
TEST_F(TextTest, ATextDrawnAgainAfterItsScaleOrTheAtlasChangedLooksAsANewOneWould) {
    // The canvas that NewText() made for the text.
    const auto shown = [](Text& text) -> Object& { return *text.Owner().Parent(); };
    const auto showOnly = [&](Text& text, Text& other) {
        shown(other).SetActive(false);
        shown(text).SetActive(true);
        return Renderer::Capture().pixels;
    };
    Text& kept = NewText("Ringlight");
    Text& fresh = NewText("Ringlight");
    // Draws 'kept' once at the old scale, so that it has something to remember, while 'fresh'
    // stays hidden.
    std::ignore = showOnly(kept, fresh);

    kept.GetTransform().SetScale(2);
    const auto grown = showOnly(kept, fresh);
    fresh.GetTransform().SetScale(2);
    EXPECT_EQ(grown, showOnly(fresh, kept));

    const std::uint64_t generation = GlyphAtlas::Shared().Generation();
    Text& filler = NewText("ABCDEFGH");
    // Ever larger glyphs fill the atlas until it starts again with a new generation. 'kept' is
    // hidden meanwhile, so what it remembers is out of date when it is next shown.
    for (int size = 100; GlyphAtlas::Shared().Generation() == generation; ++size) {
        ASSERT_LT(size, 1000) << "the atlas never starts afresh";
        filler.SetFontSize(static_cast<float>(size));
        Renderer::Measure();
    }
    shown(filler).SetActive(false);
    const auto afresh = showOnly(kept, fresh);
    EXPECT_EQ(afresh, showOnly(fresh, kept));
    // The picture must also match the one from before the atlas changed, or both texts could be
    // wrong in the same way.
    EXPECT_EQ(afresh, grown);
}

} // namespace
