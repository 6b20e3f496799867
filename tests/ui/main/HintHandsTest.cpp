/*
 * Plays scripted scenes and checks the pointing hands that hint at the next step: that one shows
 * at a time, that they give way to each other in the right order, and that they cover no writing.
 * The idol's hand is looked up through the game controller, the hands of the interface by the
 * sprite they draw. The parameterized suites share the Scene type, whose script brings the game to
 * a hint and whose hand names the target expected there. For the overlap checks, writings are
 * turned into points on the screen, which are then tested against the boxes of the hand's drawing.
 */
#include "core/game/GameController.h"
#include "core/visuals/TouchSuggest.h"
#include "data/save/StaticVariables.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Text.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/ui/BasePopup.h"
#include "foundation/ui/UIManager.h"
#include "playtest/Sight.h"
#include "support/GameTest.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace {

bool IsIdolHandShown() {
    // The idol has two hand objects, and either one being active counts as her hand showing.
    const ::TouchSuggest& idol = *GameController::Instance()->TouchSuggest;
    return idol._hand1->IsActiveInTree() || idol._hand2->IsActiveInTree();
}

bool IsHand(const engine::Image& image) {
    const std::string& address = image.GetSprite().Address();
    // The first address is a prefix and admits variants of the picture; the second must match
    // exactly. Images without visible bounds are left out, so a hand that exists but cannot be
    // seen does not count.
    return (address.starts_with("kit/hand") || address == "ui/hand") &&
           playtest::VisibleBounds(image);
}

// The hands of the interface that can be seen, and the one beside the idol.
int HandsOnScreen() {
    int count = 0;
    for (const engine::Image* image : engine::Scenes::FindAll<engine::Image>()) {
        count += IsHand(*image) ? 1 : 0;
    }
    return count + (IsIdolHandShown() ? 1 : 0);
}

class HintHandsTest : public GameTest {
protected:
    // Each frame lasts 0.1 seconds, so 200 frames watch 20 seconds. The check stops at the first
    // frame with two hands, and the message lists what the hands point at.
    void ExpectOneHandAtATime(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Play("wait 0.1");
            ASSERT_LE(HandsOnScreen(), 1)
                << "at frame " << frame << ": " << playtest::HandTargets();
        }
    }
};

// The name becomes the suffix of the test's name, so it has to be made of letters and digits and
// be unique within its suite.
struct Scene {
    const char* name;
    const char* script;
    // What the hint that shows first points at.
    const char* hand;
};

// GoogleTest finds this by argument-dependent lookup and prints the scene's name instead of its
// raw bytes.
void PrintTo(const Scene& scene, std::ostream* out) {
    *out << scene.name;
}

// Each suite needs a class of its own, because the scenes are instantiated per class. This one
// builds on HintHandsTest for its frame by frame check.
class OneHandAtATime : public HintHandsTest, public testing::WithParamInterface<Scene> {};
class AHandLeavesTheTextsWhole : public GameTest, public testing::WithParamInterface<Scene> {};

// The closing await makes the script end with the booster's hand already up, so a test can start
// from there.
constexpr const char* SeesTheBoosterHint = R"(include setups/returning.play
    include setups/lessons-done.play
    remote OnOffTut true
    include setups/launch.play
    await hand AutoClick 3)";

constexpr const char* GetsTheFreeGift = R"(include setups/returning.play
                              include setups/free-gift-claimed.play)";

// The saves have to precede the launch, which starts from them. An activation count of 1 keeps the
// booster's hint from coming up in place of the one for the house.
constexpr const char* MovesHouse = R"(include setups/returning.play
                              include setups/lessons-done.play
                              remote OnOffTut true
                              save isBuySkill true
                              save isBuyCloset true
                              save firstAutoClick true
                              save autoClickIntroActivateCount 1
                              save isQuestClaimTut true
                              save coin "100000000000000"
                              save indexCurrentRankFollower 25
                              include setups/launch.play)";

// Idle for so long that the idol's hand comes several times, whichever hand came first; once she
// is tapped, the hint has its turn and keeps it.
TEST_P(OneHandAtATime, TheIdolsHandAndAHintsTakeTurns) {
    Play(GetParam().script);
    // No assumption is made here about whose hand is up, only that there are not two.
    ExpectOneHandAtATime(200);
    // The tap on the middle of the screen sends the idol's hand away, and the second after it
    // gives the hint time to appear.
    Play("tap 0.5 0.5\n wait 1");
    EXPECT_TRUE(playtest::FindHand(GetParam().hand)) << playtest::HandTargets();
    ExpectOneHandAtATime(100);
    // Ten more idle seconds have passed, and the idol's hand must not have pushed the hint out
    // again.
    EXPECT_FALSE(IsIdolHandShown());
}

INSTANTIATE_TEST_SUITE_P(Hints, OneHandAtATime,
                         testing::Values(Scene{"Booster", SeesTheBoosterHint, "AutoClick"},
                                         Scene{"Gift", GetsTheFreeGift, "Slot1"},
                                         Scene{"Move", MovesHouse, "NewHouse"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HintHandsTest, TheIdolsHandComesOnceTheHintBeforeItIsDone) {
    Play(SeesTheBoosterHint);
    // Idle time that would bring the idol's hand, were the booster's hint not holding the turn.
    Play("wait 8");
    EXPECT_FALSE(IsIdolHandShown());
    // The count is raised before the event goes out, so that whoever handles the event already
    // finds the activation recorded.
    StaticVariables::RecordAutoClickIntroActivate();
    EventDispatcher::Instance().Dispatch(EventName::OnCompleteStepTutorial);
    Play("await no hand AutoClick 1\n wait 6");
    EXPECT_TRUE(IsIdolHandShown());
}

// A lesson that comes while the free gift's hand is up goes first, and the gift's hand comes back
// once the lesson's step is done. The idol's hand, which may have come first, goes with a tap.
TEST_F(HintHandsTest, TheGiftsHandStepsAsideForALesson) {
    // The booster and quest lessons are marked as done, which leaves the gift's hand free to come
    // up. The tap clears the idol's hand in case it was first.
    Play(R"(include setups/returning.play
            include setups/lessons-done.play
            remote OnOffTut true
            save firstAutoClick true
            save autoClickIntroActivateCount 1
            save isQuestClaimTut true
            include setups/free-gift-claimed.play
            wait 1
            tap 0.5 0.5
            await hand Slot1 5)");
    // This balance is what makes the lesson about skills due while the gift's hand is up.
    StaticVariables::AddCoin(14);
    // Both halves matter: the gift's hand must be gone while the lesson's is up, and must return
    // within five seconds once the skill is bought and the popup closed.
    Play(R"(await hand Skills 5
            expect no hand Slot1
            follow Skills 5
            follow SkillPopup/Buy 5
            press Close
            await hand Slot1 5)");
}

// The booster's hand that has to wait behind the idol's is reported when it comes, not before.
TEST_F(HintHandsTest, TheBoostersHandIsReportedWhenItComesOnScreen) {
    // With the activation count at 1 the booster has no hint to show, so eight idle seconds bring
    // the idol's hand instead.
    Play(R"(include setups/returning.play
            include setups/lessons-done.play
            remote OnOffTut true
            save autoClickIntroActivateCount 1
            include setups/launch.play
            wait 8)");
    ASSERT_TRUE(IsIdolHandShown()) << playtest::HandTargets();
    // Setting the count back to 0 and announcing a completed step makes the booster's hint due
    // while the idol's hand still holds the screen.
    StaticVariables::UserData().autoClickIntroActivateCount = 0;
    EventDispatcher::Instance().Dispatch(EventName::OnCompleteStepTutorial);
    // The event must be absent while the hint waits and be sent exactly once after the tap lets it
    // through. Checking only at the end would not tell an early report from one sent on time.
    Play(R"(wait 1
            await no hand AutoClick 1
            expect no event firebase Intro_Autoclick
            tap 0.5 0.5
            await hand AutoClick 3
            expect event firebase Intro_Autoclick with {"action": "GPL_hand_autoclick"} times 1)");
}

// Whether a point of a hand's rectangle lies on what its picture draws: the pointing finger, up to
// its tip, the thumb, the palm and the cuff, as fractions of the picture from its bottom left.
constexpr std::array<engine::Rect, 4> HandParts{{
    {{0.26f, 0.47f}, {0.48f, 0.95f}},
    {{0.04f, 0.35f}, {0.28f, 0.62f}},
    {{0.20f, 0.19f}, {0.91f, 0.67f}},
    {{0.33f, 0.04f}, {0.88f, 0.23f}},
}};

// The point has to be in the hand's local space. There the boxes stay upright however the hand is
// turned or mirrored on the screen. On a local rectangle from -50 to 50 both ways, the finger's
// box runs from (-24, -3) to (-2, 45).
bool IsOnDrawnHand(const engine::Image& hand, engine::Vec2 point) {
    const engine::Rect whole = hand.GetTransform().LocalRect();
    return std::ranges::any_of(HandParts, [&whole, point](const engine::Rect& part) {
        return engine::Rect{whole.PointAt(part.min), whole.PointAt(part.max)}.Contains(point);
    });
}

// Whether every part of what a hand's picture draws is on the screen.
bool IsWhollyOnScreen(const engine::Image& hand) {
    const engine::Rect whole = hand.GetTransform().LocalRect();
    const engine::Rect screen{{}, engine::Screen::Size()};
    return std::ranges::all_of(HandParts, [&](const engine::Rect& part) {
        // All four corners are needed, since a turned hand makes a tilted box of each part, and
        // the corner that sticks out furthest need not be its minimum or maximum.
        return std::ranges::all_of(
            std::array{part.min, part.max, engine::Vec2{part.min.x, part.max.y},
                       engine::Vec2{part.max.x, part.min.y}},
            [&](engine::Vec2 corner) {
                return screen.Contains(
                    engine::LocalToScreen(hand.GetTransform(), whole.PointAt(corner)));
            });
    });
}

// Points spread over a box of a transform, on the screen, less a margin that a fingertip may touch.
std::vector<engine::Vec2> InkPoints(const engine::Transform& transform, const engine::Rect& box) {
    // Nine columns by four rows give 36 points, at fractions from 0.15 to 0.85 of the box. For x =
    // 4 the fraction is 0.15 + 0.7 * 4 / 8 = 0.5.
    constexpr int Across = 8;
    constexpr int Down = 3;
    constexpr float Margin = 0.15f;
    std::vector<engine::Vec2> points;
    for (int x = 0; x <= Across; ++x) {
        for (int y = 0; y <= Down; ++y) {
            // Multiplying by the float first keeps the division out of integers; x / Across on its
            // own would be 0 for every column but the last.
            const engine::Vec2 fraction{Margin + (1 - 2 * Margin) * x / Across,
                                        Margin + (1 - 2 * Margin) * y / Down};
            points.push_back(engine::LocalToScreen(transform, box.PointAt(fraction)));
        }
    }
    return points;
}

std::vector<engine::Vec2> InkPoints(engine::Text& text) {
    // The bounds of the laid out text are used, not the label's rectangle, so blank room around
    // the words may be covered by a hand.
    return InkPoints(text.GetTransform(), text.Layout().bounds);
}

// What is written on screen, and where.
struct Writing {
    std::string where;
    std::vector<engine::Vec2> points;
};

std::vector<Writing> WritingsOnScreen() {
    std::vector<Writing> writings;
    for (engine::Text* text : engine::Scenes::FindAll<engine::Text>()) {
        // A text can have visible bounds and yet no glyphs; with nothing drawn there is nothing to
        // cover.
        if (playtest::VisibleBounds(*text) && !text->Layout().glyphs.empty()) {
            writings.push_back(
                {text->Owner().Path() + " \"" + text->PlainText() + "\"", InkPoints(*text)});
        }
    }
    // A booster gift's picture writes its figure ("x4", "x10") at its foot, right of its middle.
    constexpr engine::Rect Figure{{0.45f, 0.1f}, {0.9f, 0.4f}};
    for (const engine::Image* image : engine::Scenes::FindAll<engine::Image>()) {
        if (image->GetSprite().Address().starts_with("ui/gift/x") &&
            playtest::VisibleBounds(*image)) {
            // The figure is given in fractions of the picture and has to be brought into its local
            // space, which InkPoints expects of a box.
            const engine::Rect whole = image->GetTransform().LocalRect();
            const engine::Rect figure{whole.PointAt(Figure.min), whole.PointAt(Figure.max)};
            writings.push_back({image->Owner().Path() + " " + image->GetSprite().Address(),
                                InkPoints(image->GetTransform(), figure)});
        }
    }
    return writings;
}

// The hints and where they point; each hand is wholly on screen and over none of its writings.
TEST_P(AHandLeavesTheTextsWhole, WhereItPoints) {
    Play(GetParam().script);
    Play("wait 1.5");
    // The idol's hand may have come first.
    if (IsIdolHandShown()) {
        Play("tap 0.5 0.5\n wait 1.5");
    }
    // The loop below checks whichever hands it finds, so without this a scene with no hand would
    // pass.
    ASSERT_TRUE(playtest::FindHand(GetParam().hand)) << playtest::HandTargets();
    const std::vector<Writing> writings = WritingsOnScreen();
    for (engine::Image* hand : engine::Scenes::FindAll<engine::Image>()) {
        if (!IsHand(*hand)) {
            continue;
        }
        EXPECT_TRUE(IsWhollyOnScreen(*hand)) << hand->Owner().Path() << " leaves the screen";
        for (const Writing& writing : writings) {
            // Stopping at the first covered point gives one failure for each writing instead of up
            // to 36.
            if (std::ranges::any_of(writing.points, [hand](engine::Vec2 point) {
                    // The points were taken on the screen and go back into the space of this
                    // particular hand, where the parts are defined.
                    return IsOnDrawnHand(*hand, engine::ScreenToLocal(hand->GetTransform(), point));
                })) {
                ADD_FAILURE() << hand->Owner().Path() << " over " << writing.where;
            }
        }
    }
}

// The words that introduce the quests are read beside the first one, and over none of the others.
TEST_F(HintHandsTest, TheQuestsIntroductionLiesOverNoOtherText) {
    Play(R"(include setups/quests-hint.play
            start
            follow Quests 20
            await text "Complete quests to earn rewards!" 3
            wait 1)");
    // Only texts inside this popup are compared with the introduction; others on the screen may
    // lie behind the popup, where overlap means nothing.
    const engine::Object& quests = UIManager::FindPopup(PopupId::TaskPopup)->Owner();
    engine::Text* intro = nullptr;
    std::vector<engine::Text*> others;
    for (engine::Text* text : engine::Scenes::FindAll<engine::Text>()) {
        if (!playtest::VisibleBounds(*text) || text->Layout().glyphs.empty()) {
            continue;
        }
        // The introduction is recognised by its exact words, so a change of the wording has to be
        // made here and in the script above.
        if (text->PlainText() == "Complete quests to earn rewards!") {
            intro = text;
        } else if (text->Owner().IsWithin(quests)) {
            others.push_back(text);
        }
    }
    // If the words were not found there would be no points to test, and the line below would
    // follow a null pointer.
    ASSERT_TRUE(intro);
    const std::vector<engine::Vec2> letters = InkPoints(*intro);
    for (engine::Text* other : others) {
        // Cutting the rectangle down to what is visible leaves out parts of a text that are
        // clipped away. The bounds can be dereferenced because only texts that had them were
        // collected, and no time has passed since.
        const engine::Rect ink = engine::ScreenBounds(other->GetTransform())
                                     .Intersection(*playtest::VisibleBounds(*other));
        EXPECT_FALSE(std::ranges::any_of(
            letters, [&ink](engine::Vec2 point) { return ink.Contains(point); }))
            << other->Owner().Path() << " \"" << other->PlainText() << "\"";
    }
}

// Each script stops where its hand is due. "Claim" starts without a prepared save and plays
// through the opening until the donation's hand comes, hence its long limit. "QuestReward" differs
// from "Quests" by its saved followers and by going on into the popup, where the hand points at a
// reward to claim.
INSTANTIATE_TEST_SUITE_P(
    Hints, AHandLeavesTheTextsWhole,
    testing::Values(Scene{"Sofa", R"(include setups/room-lesson.play
                  press Room
                  until HousePopup)",
                          "Buy"},
                    Scene{"Closet", R"(include setups/closet-lesson.play
                  press Closet
                  until ClosetPopup)",
                          "Upgrade"},
                    Scene{"Claim", R"(start
                  until SetNamePopup
                  press Confirm
                  await button StoryLitePopup/Next
                  tap-until 0.5 0.1 popup GamePlayUI
                  follow Stream
                  wait 1.1
                  taps 0.5 0.5 8 1.1
                  follow Stream
                  wait 1.2
                  tap 0.5 0.5
                  tap 0.5 0.5
                  tap-until 0.5 0.5 hand Donation 180)",
                          "Donation"},
                    Scene{"Quests", R"(include setups/quests-hint.play
                  start
                  await hand Quests 20)",
                          "Quests"},
                    Scene{"QuestReward", R"(include setups/quests-hint.play
                  save follower "60"
                  start
                  follow Quests 20
                  until TaskPopup)",
                          "Claim3"},
                    Scene{"Room", R"(include setups/room-lesson.play)", "Room"},
                    Scene{"Skills", R"(include setups/returning.play
                  include setups/lessons-done.play
                  remote OnOffTut true
                  save firstAutoClick true
                  save autoClickIntroActivateCount 1
                  save isQuestClaimTut true
                  save coin "14"
                  include setups/launch.play
                  await hand Skills 5)",
                          "Skills"},
                    Scene{"Move", MovesHouse, "NewHouse"}, Scene{"Gift", GetsTheFreeGift, "Slot1"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
