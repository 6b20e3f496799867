/*
 * Drives the two story popups directly with chapters made in memory, without the manager that
 * picks chapters in the game. Open builds a canvas and a popup, hands over the chapter and shows
 * it, and OpenLite also waits until the opening curtain is out of the way. The tests then call the
 * handlers or click the buttons and step by fractions of a second. Many expectations therefore
 * hold only at a certain moment of the typing or the curtain, and the steps cannot be changed
 * freely.
 */
#include "engine/render/SkeletonPlayer.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/events/EventDispatcher.h"
#include "story/data/StoryChapterBuilder.h"
#include "story/scheduler/ItemMessage.h"
#include "story/scheduler/StoryLayouts.h"
#include "story/scheduler/StoryLitePopup.h"
#include "story/scheduler/StoryPopup.h"
#include "support/GameTest.h"

#include <set>

namespace {

// The curtain waits below are multiples of this, so they change together.
constexpr double CurtainSeconds = 0.7;

StoryLineRuntime Line(std::string text, StorySpeakerSide side = StorySpeakerSide::Left) {
    StoryLineRuntime line;
    line.Speaker = "Ann";
    line.Text = std::move(text);
    // Only the speaker's own side gets a portrait. The conditional below yields the field itself,
    // which is why it can be assigned to.
    line.SpeakerSide = side;
    (side == StorySpeakerSide::Left ? line.LeftPortrait : line.RightPortrait) =
        engine::Sprite::Load("ui/coin");
    return line;
}

StoryChapterBuilder::Chapter Chapter(std::vector<StoryLineRuntime> lines,
                                     std::vector<StoryChoiceRuntime> choices = {}) {
    auto chapter = std::make_shared<StoryChapterRuntime>();
    // Having choices is what makes a chapter a sub story here, with an id to match.
    chapter->Id = choices.empty() ? "1-2" : "b1-1";
    chapter->IsSubStory = !choices.empty();
    chapter->Lines = std::move(lines);
    chapter->Choices = std::move(choices);
    return chapter;
}

class StoryPresenters : public GamePartTest {
protected:
    template <class Popup>
    Popup& Open(const engine::Template& layout, StoryChapterBuilder::Chapter chapter) {
        engine::Object& canvas = NewObject("Canvas");
        canvas.Add<engine::Canvas>(0);
        engine::Object& root = canvas.AddChild("Story", layout);
        root.GetTransform().Stretch();
        // The popup stays inactive until it has its chapter, so that Show does the whole opening.
        root.SetActive(false);
        root.Get<Popup>()->SetData(std::move(chapter)).Show();
        return *root.Get<Popup>();
    }

    StoryLitePopup& OpenLite(StoryChapterBuilder::Chapter chapter) {
        auto& popup = Open<StoryLitePopup>(BuildStoryLitePopup, std::move(chapter));
        StepSeconds(2 * CurtainSeconds);
        return popup;
    }
};

} // namespace

TEST_F(StoryPresenters, TypesWholeCharactersAndATapFinishesTheLineFirst) {
    // One visible character made of three emoji with joiners between them. Cutting it in the
    // middle would show other figures.
    const std::string family = "👨‍👩‍👧";
    auto& popup = OpenLite(Chapter({Line("One"), Line(family + family, StorySpeakerSide::Right),
                                    Line(std::string(200, 'x')), Line("End")}));
    popup._OnButtonNext();
    // The right side speaks now, so the left portrait is dimmed.
    EXPECT_EQ(popup.leftPortrait->GetColor(), popup.dimColor);
    std::set<int> cuts;
    ASSERT_TRUE(StepUntil(
        [&] {
            // The value for "all" is cut down to the real count of 2. The set can then only hold
            // 0, 1 and 2, which makes the 3 expected below.
            cuts.insert(
                std::min(popup.bodyText->MaxVisibleCharacters(), popup.bodyText->CharacterCount()));
            return popup.bodyText->MaxVisibleCharacters() == engine::Text::AllCharacters;
        },
        0.55));
    EXPECT_EQ(cuts.size(), 3);

    popup._OnButtonNext();
    StepSeconds(1.5);
    // The line is about half typed, so the next press must complete it and not turn the page: the
    // text is still the one of 200 letters.
    EXPECT_NEAR(popup.bodyText->MaxVisibleCharacters(), 100, 3);
    popup._OnButtonNext();
    EXPECT_EQ(popup.bodyText->MaxVisibleCharacters(), engine::Text::AllCharacters);
    EXPECT_EQ(popup.bodyText->GetText().size(), 200);
}

TEST_F(StoryPresenters, ACurtainDropFallsBehindTheTextAndIsNotReplayedInAnotherLanguage) {
    int eventCount = 0;
    // Counts how often a line's event goes out. The counter is a local, so it has to live as long
    // as events can arrive.
    EventDispatcher::Instance().AddListener(
        EventName::OnStoryLiteLineEvent,
        {&NewObject(), [&](EventName, const EventData&) { ++eventCount; }});
    StoryLineRuntime later = Line("Later");
    later.LineEvent = StoryLineEvent::CurtainDrop;
    auto& popup =
        OpenLite(Chapter({Line("Before"), later, Line("After", StorySpeakerSide::Right)}));
    const engine::Object& curtain = popup.curtainSkeleton->Owner();

    popup._OnButtonNext();
    StepSeconds(0.5);
    // The second press comes half a second after the first and must not skip the line that brings
    // the curtain down.
    popup._OnButtonNext();
    StepSeconds(2 * CurtainSeconds);
    EXPECT_EQ(popup.bodyText->GetText(), "Later");
    EXPECT_TRUE(curtain.IsActiveSelf());
    // One place before the chat panel among the siblings, so the panel is drawn over the curtain.
    EXPECT_EQ(curtain.SiblingIndex(), popup.chatPanel->SiblingIndex() - 1);

    // The new chapter has the same lines in the same places, and its second one still carries the
    // event. Showing it again in German must not send that event a second time, as the count at
    // the end confirms.
    later.Text = "Später";
    later.LeftPortrait = {};
    popup.RefreshLocalization(
        Chapter({Line("Vorher"), later, Line("Danach", StorySpeakerSide::Right)}));
    StepSeconds(0.5);
    EXPECT_EQ(popup.bodyText->GetText(), "Später");
    popup._OnButtonNext();
    StepSeconds(CurtainSeconds);
    EXPECT_EQ(popup.bodyText->GetText(), "Danach");
    // Turning the page lifts the curtain again.
    EXPECT_FALSE(curtain.IsActiveSelf());
    // The left portrait was taken out of the German line, so there is nothing left to show dimmed
    // beside the new speaker.
    EXPECT_FALSE(popup.leftPortrait->IsEnabled());
    EXPECT_EQ(eventCount, 1);
}

TEST_F(StoryPresenters, ChoicesAndTheClaimTakeNoPressUntilTheyHaveArrived) {
    // The two rewards are added up for the claim: 1200 + 50 = 1250, shown as "1,3k".
    const StoryChoiceRuntime choice{
        Line("Pick"), {Line("Picked")}, {{.FixedCoins = 1200}, {.FixedCoins = 50}}};
    auto& popup = OpenLite(Chapter({Line("Well?")}, {choice, choice, choice}));
    popup._OnButtonNext();
    StepSeconds(0.5);
    // Half a second is too early: the choices are still arriving, and the click must do nothing.
    // The hand appears by 0.8 seconds, when they can be pressed.
    popup.choiceButtons[0]->Click();
    EXPECT_FALSE(popup.choiceHand->IsActiveSelf());
    StepSeconds(0.3);
    EXPECT_TRUE(popup.choiceHand->IsActiveInTree());

    popup.choiceButtons[2]->Click();
    EXPECT_FALSE(popup.choiceHand->IsActiveSelf());
    popup._OnButtonNext();
    EXPECT_EQ(popup.claimRewardText->GetText(), "1,3k");
    // Both presses come as the claim button is only arriving. Neither may close the popup or use
    // up the claim, which works after the wait.
    popup._OnButtonClaim();
    popup._OnButtonNext();
    StepSeconds(2 * CurtainSeconds);
    ASSERT_TRUE(popup.IsPresented());
    popup._OnButtonClaim();
    StepSeconds(2 * CurtainSeconds);
    EXPECT_FALSE(popup.IsShowing());
}

TEST_F(StoryPresenters, ACloseDuringTheOpeningWaitsAndTheNextShowBlocksTapsAgain) {
    auto& popup = Open<StoryLitePopup>(BuildStoryLitePopup, Chapter({Line("Hello")}));
    // Called in the same frame as Show. The popup finishes its opening first, so it is still up
    // after the first wait and gone after the second.
    popup.Hide();
    StepSeconds(2 * CurtainSeconds);
    EXPECT_TRUE(popup.IsPresented());
    StepSeconds(2 * CurtainSeconds);
    ASSERT_FALSE(popup.IsShowing());

    popup.SetData(Chapter({Line("Again")})).Show();
    // Checked without a step: the same popup is used again, and taps must be blocked from its very
    // first frame.
    EXPECT_TRUE(popup.blocker->IsActiveInTree());
}

// The curtain is its show: a tap meant for the idol as it lifts must not rush the first line.
TEST_F(StoryPresenters, TheFirstPageTakesNoTapInTheHalfSecondAfterTheCurtainLifts) {
    // Long enough to be still typing at both taps, so that a tap that gets through can be seen by
    // the finished line.
    auto& popup = Open<StoryLitePopup>(BuildStoryLitePopup, Chapter({Line(std::string(200, 'x'))}));
    const engine::Object& curtain = popup.curtainSkeleton->Owner();
    ASSERT_TRUE(StepUntil([&] { return !curtain.IsActiveSelf(); }, 3));
    auto& page = *popup.blocker->Get<engine::Button>();
    StepSeconds(0.4);
    page.Click();
    EXPECT_NE(popup.bodyText->MaxVisibleCharacters(), engine::Text::AllCharacters);
    // 0.4 + 0.2 puts the second tap just past the half second.
    StepSeconds(0.2);
    page.Click();
    EXPECT_EQ(popup.bodyText->MaxVisibleCharacters(), engine::Text::AllCharacters);
}

TEST_F(StoryPresenters, TheDialogLeafsBothWaysInBubblesThatFitTheirText) {
    auto& popup = Open<StoryPopup>(
        BuildStoryPopup,
        Chapter({Line("Hi"), Line(std::string(90, 'x'), StorySpeakerSide::Right)}));
    StepSeconds(0.5);
    // This popup has no name field of its own in view here: the speaker's name is put in front of
    // the text.
    EXPECT_EQ(popup.message_1->textContent->GetText(), "Ann: Hi");
    EXPECT_FALSE(popup.buttonBack->Owner().IsActiveSelf());

    popup._OnButtonNext();
    StepSeconds(0.1);
    EXPECT_FALSE(popup.message_1->Owner().IsActiveSelf());
    const ItemMessage& bubble = *popup.message_2;
    // The bubble is as high as its text with the margin above and below it.
    EXPECT_FLOAT_EQ(bubble.GetTransform().Size().y,
                    bubble.textContent->PreferredHeight() + 2 * bubble.sizeFitter.y);

    popup._OnButtonBack();
    EXPECT_TRUE(popup.message_1->Owner().IsActiveSelf());
    // The first press returns to the second page, and the next one goes past the last page and
    // closes the dialog at once.
    popup._OnButtonNext();
    popup._OnButtonNext();
    EXPECT_FALSE(popup.IsPresented());
}
