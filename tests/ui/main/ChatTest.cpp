/*
 * Drives a chat bar and one separate chat row, both built on a bare canvas, and checks what they
 * show. Messages enter the bar through Enqueue, time moves only as the tests step it, and the rows
 * are read back from the scene sorted by height, so names are compared from the top down. Tests
 * about a full bar call Fill first, which leaves a, b and c settled in it. Tests about the look of
 * a single message go to the separate row, which must be given Init and, where its text or size
 * matters, Measure before it is read.
 */
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/localization/GameLocalization.h"
#include "support/GameTest.h"
#include "ui/kit/Place.h"
#include "ui/main/chat/ChatLayout.h"
#include "ui/main/chat/ChatText.h"
#include "ui/main/chat/ItemChat.h"
#include "ui/main/chat/LivestreamChatPresenter.h"

#include <algorithm>

namespace {

using Names = std::vector<std::string>;

class ChatTest : public GamePartTest {
protected:
    // Room for three rows of one line.
    static constexpr float BarHeight = 234.0f;

    // The row is a sibling of the bar and not a child of it, so Shown does not pick it up and the
    // presenter does not touch it.
    void SetUp() override {
        GameLocalization::EnsureInitialized();
        engine::Object& canvas = NewObject("Canvas");
        canvas.Add<engine::Canvas>(0);
        canvas.AddChild("Bar", [this](engine::Object& bar) {
            kit::Size(724, BarHeight).ApplyTo(bar);
            chat = BuildChat(bar);
        });
        row = canvas.AddChild("Row", BuildChatRow).Get<ItemChat>();
    }

    void Say(std::string name) { chat->Enqueue({.name = std::move(name), .comment = "hi"}); }
    void Donate(std::string name) {
        chat->Enqueue({.name = std::move(name), .coinDonate = 5, .isDonate = true});
    }

    // From the top down.
    Names Shown() const {
        auto rows = chat->Owner().GetAllInChildren<ItemChat>();
        // Greater with the height as key puts the largest y, which is the top row, first.
        std::ranges::sort(rows, std::greater{},
                          [](const ItemChat* view) { return view->GetTransform().Position().y; });
        Names names;
        for (const ItemChat* view : rows) {
            names.push_back(view->Info()->name);
        }
        return names;
    }

    void Fill() {
        for (const char* name : {"a", "b", "c"}) {
            Say(name);
        }
        // A full stack is not enough: the last row may still be on its way in, and a test that
        // starts then would measure its times from a moving bar. A failed assertion here ends this
        // helper, not the test that called it.
        ASSERT_TRUE(
            StepUntil([this] { return chat->IsStackFilled() && !chat->IsTransitioning(); }));
    }

    engine::Ref<LivestreamChatPresenter> chat;
    engine::Ref<ItemChat> row;
};

TEST(ChatText, GivesANameItsInitialAndHash) {
    // Leading punctuation is skipped and letters are raised to capitals, Cyrillic included. A
    // Latin letter wins over a kanji before it, so "猫cat" gives C, while "猫ねこ" has none and falls
    // back on its first character. Emoji, the mathematical 𝐀 and an empty name leave only the
    // question mark.
    const std::pair<const char*, const char*> initials[] = {
        {"_mia", "M"}, {"7up", "7"}, {"猫cat", "C"}, {"猫ねこ", "猫"},
        {"юля", "Ю"},  {"😀𝐀!", "?"}, {"", "?"}};
    for (const auto& [name, initial] : initials) {
        EXPECT_EQ(ChatText::GetInitial(name), initial) << name;
    }
    EXPECT_EQ(ChatText::StableHash("abc"), 0x1A47E90Bu);
    // The hash is 32-bit FNV-1a over UTF-16 units: 猫 goes in as the one unit 0x732B, not as its
    // three UTF-8 bytes. The unsigned product is meant to wrap.
    EXPECT_EQ(ChatText::StableHash("猫"), (0x811C9DC5u ^ 0x732Bu) * 16777619u);
}

TEST_F(ChatTest, ShowsNamesShortenedAndWordsLiterally) {
    // Twenty letters are cut to eleven and an ellipsis, while twelve wide ones stay whole, so at
    // this width the count decides. A line break of two characters becomes one space. Taking the
    // inner closing tag out of the fourth comment joins up another one, so the removal has to
    // repeat and ignore case; the harmless-looking <b> must then appear as typed.
    const struct {
        ChatInfo info;
        const char* shown;
    } cases[] = {
        {{.name = "abcdefghijklmnopqrst"}, "abcdefghijk…: "},
        {{.name = "WWWWWWWWWWWW"}, "WWWWWWWWWWWW: "},
        {{.name = "kai", .comment = "one\r\ntwo"}, "kai: one two"},
        {{.name = "<b>", .comment = "</no</NOPARSE>parse><b>x"}, "<b>: <b>x"},
        {{.name = "kai", .coinDonate = 12, .isDonate = true}, "kai donated 12 coins!"},
    };
    for (const auto& [info, shown] : cases) {
        row->Init(info);
        row->Measure(700);
        EXPECT_EQ(row->messageText->PlainText(), shown);
    }

    row->Init(ChatInfo{.name = "WWWWWWWWWWWW", .comment = "hi"});
    // In a narrow row the name gives way further, so that the comment keeps its place.
    row->Measure(200);
    EXPECT_EQ(row->messageText->PlainText(), "WW…: hi");
}

TEST_F(ChatTest, CountsTheEmojiThatDoNotFit) {
    // Without words five pictures fit and seven icons leave "+2"; with words three fit and four
    // leave "+1". Indices without a picture, here -1 and 99, are neither drawn nor counted in the
    // badge, and a donation draws no icons.
    const struct {
        ChatInfo info;
        std::size_t pictures;
        const char* badge;
    } cases[] = {
        {{.icons = {0, 1, 2, 3, 4, 5, 6}}, 5, "+2"},
        {{.comment = "hi", .icons = {0, 1, 2, 3}}, 3, "+1"},
        {{.comment = "hi", .icons = {-1, 0, 99}}, 1, ""},
        {{.icons = {0}, .isDonate = true}, 0, ""},
    };
    for (const auto& [info, pictures, badge] : cases) {
        row->Init(info);
        const engine::Text& more = *row->emojiOverflowBadge;
        EXPECT_EQ(row->emojiRoot->GetAllInChildren<engine::Image>().size(), pictures);
        // A badge that is not live counts as empty, whatever text it still holds.
        EXPECT_EQ(more.IsLive() ? more.GetText() : "", badge);
    }
}

TEST_F(ChatTest, KeepsEmojiInsideTheBubbleAfterTheLastLine) {
    constexpr float MaxWidth = 700.0f;
    std::string comment;
    // Growing the comment word by word moves the end of the last line through many positions,
    // among them those where the strip no longer fits beside the text and has to cause a second
    // line.
    for (int words = 1; words <= 20; ++words) {
        comment += "wow ";
        SCOPED_TRACE(comment);
        row->Init(ChatInfo{.name = "kai", .comment = comment, .icons = {0, 1, 2}});
        EXPECT_LE(row->Measure(MaxWidth).x, MaxWidth);

        const auto& lines = row->messageText->Layout().lines;
        const engine::Vec2 textEnd = row->messageText->GetTransform().ToWorld(
            {lines.back().left + lines.back().width, lines.back().baseline});
        const engine::Rect strip = row->emojiRoot->GetTransform().WorldBounds();
        EXPECT_EQ(lines.size(), row->IsMultiLine() ? 2u : 1u);
        EXPECT_GT(strip.min.x, textEnd.x);
        // The strip must span the baseline of the last line, which puts it beside the words and
        // not below them.
        EXPECT_TRUE(strip.min.y < textEnd.y && textEnd.y < strip.max.y);
        EXPECT_LT(strip.max.x, row->bubbleRect->GetTransform().WorldBounds().max.x);
    }
}

TEST_F(ChatTest, FillsItselfAndThenWaitsForMessages) {
    int asked = 0;
    chat->SetFillSource(LivestreamChatPresenter::FillSource::Unowned(
        [&asked] { return ChatInfo{.name = std::to_string(++asked)}; }));
    // Far longer than three entrances need: if the source still fed a full bar, "1" would have
    // been pushed out by now.
    StepSeconds(20);
    EXPECT_EQ(Shown(), (Names{"1", "2", "3"}));
}

TEST_F(ChatTest, LetsTheTopRowStayItsTimeNotCountingSuspension) {
    Fill();
    chat->SetSuspended(SuspendReason::CanvasHidden, true);
    Say("dropped");
    StepSeconds(20);
    chat->SetSuspended(SuspendReason::CanvasHidden, false);

    // The show interval has passed by then, but the top row has not had its 4.4 seconds.
    Say("d");
    // Had the 20 suspended seconds counted towards its stay, a would already have given way to d.
    StepSeconds(2.6);
    EXPECT_EQ(Shown(), (Names{"a", "b", "c"}));
    chat->SetHypeTempo(true);
    StepSeconds(1);
    EXPECT_EQ(Shown(), (Names{"b", "c", "d"}));
}

TEST_F(ChatTest, PutsACommentBetweenTwoDonations) {
    Donate("first");
    Donate("second");
    // Queued last, the comment still overtakes the second donation.
    Say("comment");
    StepSeconds(3);
    EXPECT_EQ(Shown(), (Names{"first", "comment", "second"}));
}

TEST_F(ChatTest, DropsWhatOverflowsOrOutstaysTheQueue) {
    Fill();
    for (int number = 1; number <= 13; ++number) {
        Say(std::to_string(number));
    }
    // The row coming in is already among the children, at the bottom. It is "2" because the
    // thirteenth message pushed the oldest, "1", out of the queue.
    ASSERT_TRUE(StepUntil([this] { return chat->IsTransitioning(); }));
    EXPECT_EQ(Shown().back(), "2");

    StepSeconds(40);
    EXPECT_EQ(chat->PendingCount(), 0);
    // The queue is empty although its last messages were not shown: they grew too old while
    // waiting their turn.
    EXPECT_LT(std::stoi(Shown().back()), 10);
}

TEST_F(ChatTest, LandsAnEntranceWhenDisabledAndKeepsOnlyTheScreensReasons) {
    Say("a");
    chat->SetSuspended(SuspendReason::AppPaused | SuspendReason::GameplayHidden, true);
    // Suspension freezes the entrance, so it is still under way after two seconds.
    StepSeconds(2);
    EXPECT_TRUE(chat->IsTransitioning());

    // Disabling completes the entrance at once, keeps the row, and clears the pause of the app but
    // not the hiding of the gameplay.
    chat->SetEnabled(false);
    EXPECT_FALSE(chat->IsTransitioning());
    EXPECT_EQ(chat->ActiveRowCount(), 1);
    EXPECT_EQ(chat->SuspendMask(), SuspendReason::GameplayHidden);
}

TEST_F(ChatTest, StartsAfreshInANewLanguage) {
    Fill();
    GameLocalization::SetLanguage(GameLanguage::Japanese, false);
    // The rows go at once, but new messages are refused for a short while, at most the limit given
    // below.
    EXPECT_EQ(chat->ActiveRowCount(), 0);
    EXPECT_FALSE(chat->CanAccept());
    EXPECT_TRUE(StepUntil([this] { return chat->CanAccept(); }, 1));
}

} // namespace
