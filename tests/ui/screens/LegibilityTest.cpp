/*
 * Drives the game to one screen after another and measures whether its texts and buttons can be
 * read and pressed. The fixture's constructor sets language, window and banner before any launch.
 * Visit then plays a script and passes the popup's object to Inspect, which gathers the visible
 * texts and the pressable buttons and runs the separate checks on them. The room tests go another
 * way: they collect controls as rectangles and test the furniture's sprites against them. Limits
 * are mostly in canvas units, and CanvasUnit turns them into screen pixels.
 */
#include "app/Popups.h"
#include "core/game/GameController.h"
#include "core/visuals/RoomVisualController.h"
#include "core/visuals/TouchSuggest.h"
#include "data/content/ContentKeys.h"
#include "data/save/StaticVariables.h"
#include "data/tables/DataBuildPaths.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Pointers.h"
#include "engine/values/Json.h"
#include "engine/values/Text.h"
#include "foundation/content/GiftType.h"
#include "foundation/localization/GameLocalization.h"
#include "foundation/ui/BasePopup.h"
#include "foundation/ui/BasePopupSO.h"
#include "foundation/ui/UIManager.h"
#include "playtest/Sight.h"
#include "story/scheduler/StoryLitePopup.h"
#include "story/tutorial/TutManager.h"
#include "story/tutorial/TutorialPopup.h"
#include "support/GameTest.h"
#include "ui/kit/Theme.h"
#include "ui/main/GamePlayUI.h"

#include <fmt/core.h>

#include <algorithm>

using namespace engine;

namespace {

// In canvas units.
constexpr float BannerHeight = 140.0f;
// How far a text may exceed its box, or a button fall short of the smallest touch size, before it
// counts.
constexpr float Slack = 2.0f;

// A player in the middle of the game, with long numbers on every counter.
constexpr char MidGame[] = R"(
    include setups/returning.play
    save idolName "Starlight Star"
    save coin "888880000"
    save coinDonate "88888.88"
    save follower "1600"
    save indexCurrentRankFollower 2
    save ticket 888
    save roomData [{"Type":0,"Level":59},{"Type":1,"Level":30},{"Type":10,"Level":25}]
    save closetDataVersion 1
    save closetLevel 12
    save dailyRewardClaimedDays 3
    save isGiftUnlockedLifetime true
    save hasShownRemoveAdsPopup true
    remote SessionShowInter 1
    start
)";

// Something to look at, with the scripts that lead there from the main screen and back.
struct Stop {
    std::string name;
    PopupId popup;
    // Built from popup when a stop gives no script, so popup has to be declared before it.
    // {"rate", PopupId::RatePopup} gets "show RatePopup".
    std::string script = "show " + EnumName(popup);
    std::string wayBack{};
};

// The order matters, since the stops share one running game. The calendar and the rank-up are
// waited for straight after the start. The "duel" stop names GamePlayUI, which the tour does not
// hide, so its duel runs on to the "duel-result" stop. "offline" comes last because it cuts the
// network and no script restores it.
const std::vector<Stop> Tour = {
    {"calendar", PopupId::DailyRewardPopup, "until DailyRewardPopup", "press Claim\n wait 4"},
    {"rank-up", PopupId::RankUpPopup, "until RankUpPopup", "press RankUpPopup/Claim"},
    {"main", PopupId::GamePlayUI, "taps 0.5 0.6 6 0.2\n wait 5"},
    {"room", PopupId::HousePopup, "press Room"},
    {"skills", PopupId::SkillPopup, "press Skills"},
    {"closet", PopupId::ClosetPopup, "press Closet"},
    {"closet-ads", PopupId::ClosetPopup, "press Closet\n press TabAds\n press Closet_11"},
    {"closet-store", PopupId::ClosetPopup, "press Closet\n press TabPremium\n press Closet_21"},
    {"quests", PopupId::TaskPopup, "press Quests"},
    {"donation", PopupId::ClaimDonatePopup, "press Donation"},
    {"new-house", PopupId::BuyNewHousePopup, "press NewHouse"},
    {"gift", PopupId::GiftPopup, "press Slot1/Gift"},
    {"double-coins", PopupId::Boosterx2HeartPopup},
    {"auto-click", PopupId::BoosterAutoClickPopup},
    {"settings", PopupId::SettingPopup},
    {"name", PopupId::SetNamePopup},
    {"ticket-shop", PopupId::TicketShopPopup},
    {"remove-ads", PopupId::RemoveAdsPopup},
    {"free-gift", PopupId::FreeGiftPopup, "show FreeGiftPopup", "press FreeGiftPopup/Claim"},
    {"rate", PopupId::RatePopup},
    {"rate-thanks", PopupId::RateThanksPopup},
    {"notifications", PopupId::RequestNotificationPopup},
    {"no-ads", PopupId::NoAdsPopup},
    {"private-chat", PopupId::PrivateChatPopup},
    {"away", PopupId::ClaimAfkPopup, "away 3600\n until ClaimAfkPopup"},
    {"duel-request", PopupId::PkRequestPopup},
    {"duel", PopupId::GamePlayUI, "show PkRequestPopup\n press Accept\n wait 3"},
    {"duel-result", PopupId::PkWinLosePopup, "until PkWinLosePopup"},
    {"ad-break", PopupId::AdBreakPopup},
    {"offline", PopupId::NoInternetPopup, "device network \"none\"\n until NoInternetPopup"},
};

// Screen pixels for one canvas unit. The width alone decides it, so a taller window shows more
// units and not larger ones.
float CanvasUnit() {
    return Screen::Size().x / Canvas::ReferenceSize.x;
}

bool IsBelow(const Object& object, const Object& root) {
    // Climbs the parents until it meets root. An object counts as below itself, and the climb ends
    // with false at an object without a parent.
    return &object == &root || (object.Parent() && IsBelow(*object.Parent(), root));
}

// Two texts may share this much of their line boxes, where one line's descenders meet the next
// one's capitals.
constexpr float Touch = 6.0f;

// Where the letters of a text are on the screen, as far as it can be seen.
std::optional<Rect> InkOnScreen(Text& text) {
    // Maps the four corners of the laid-out text to the screen, takes the rectangle around them,
    // which also holds for a turned text, and cuts it to the visible part. A hidden, empty or
    // blank text gives nullopt, as does one with nothing left after the cut.
    const std::optional<Rect> seen = playtest::VisibleBounds(text);
    const TextLayout& layout = text.Layout();
    if (!seen || layout.glyphs.empty() || IsBlank(text.PlainText())) {
        return std::nullopt;
    }
    const Vec2 first = LocalToScreen(text.GetTransform(), layout.bounds.PointAt({0, 0}));
    Rect ink{first, first};
    for (const Vec2 corner : {Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
        ink = ink.Including(LocalToScreen(text.GetTransform(), layout.bounds.PointAt(corner)));
    }
    ink = ink.Intersection(*seen);
    return ink.IsEmpty() ? std::nullopt : std::optional(ink);
}

// From a rectangle's own units to the screen's.
Affine ToScreen(const Transform& transform) {
    // An affine map is fixed by where it sends the origin and the two unit vectors. The
    // differences from the origin are its axes, and the origin is its offset.
    const Vec2 origin = LocalToScreen(transform, {0, 0});
    return {LocalToScreen(transform, {1, 0}) - origin, LocalToScreen(transform, {0, 1}) - origin,
            origin};
}

// Both sides of the shared area must exceed the margin. With a margin of 6, a strip 200 wide and 5
// high is no collision, while one of 7 by 7 is.
bool Collide(const Rect& one, const Rect& other, float margin) {
    const Rect shared = one.Intersection(other);
    return shared.Width() > margin && shared.Height() > margin;
}

// What scrolls can be moved into view.
bool IsClipped(const Object& object) {
    // Looks for a mask on the object and then on each parent. The checks for being in view let
    // such objects pass.
    return object.Get<RectMask>() || (object.Parent() && IsClipped(*object.Parent()));
}

// The parameters are the language, the window's height at a width of 540, and whether there is
// an ad banner.
class LegibilityTest : public GameTest,
                       public testing::WithParamInterface<std::tuple<GameLanguage, int, bool>> {
public:
    // Gives names such as "English_960_banner". They serve as test names and in the pictures' file
    // names, so they keep to letters, digits and underscores.
    static std::string CaseName(const ParamType& param) {
        const auto& [language, height, hasBanner] = param;
        return fmt::format("{}_{}{}", EnumName(language), height, hasBanner ? "_banner" : "");
    }

protected:
    // Runs before any test's script, so window, banner setting and device language are in place
    // when the game launches. _floor is the height in canvas units that the banner takes from the
    // foot of the screen, and 0 without one.
    LegibilityTest() {
        const auto& [language, height, hasBanner] = GetParam();
        _floor = hasBanner ? BannerHeight : 0.0f;
        Screen::SetWindowSize(540, height);
        Play("frame 0.1");
        Play(fmt::format("remote BannerUnlockTime {}", hasBanner ? 0 : 100000));
        Play(fmt::format("device language \"{}\"", GameLocalization::ToLanguageCode(language)));
    }

    // The picture is taken before the assertions, so a stop that failed to open its popup still
    // leaves one to look at. The assertions leave only this method, and the caller goes on with
    // its next stop.
    void Visit(const std::string& name, PopupId popup, const std::string& script) {
        SCOPED_TRACE(name);
        Play(script);
        Photograph(name);
        // Guards the measurements: in another language they would say nothing about the case being
        // run.
        ASSERT_EQ(GameLocalization::CurrentLanguage(), std::get<GameLanguage>(GetParam()));
        ASSERT_TRUE(UIManager::IsPopupShowing(popup));
        Inspect(UIManager::FindPopup(popup)->Owner());
    }

    // Only texts that can be seen and objects that take presses now are gathered. Buttons with a
    // HitArea are measured for size and place but left out of the list for the overlap checks. The
    // checks record failures without stopping, so one visit can report several.
    void Inspect(const Object& screen) const {
        std::vector<Text*> texts;
        for (Text* text : Scenes::FindAll<Text>()) {
            if (IsBelow(text->Owner(), screen) && playtest::VisibleBounds(*text)) {
                InspectText(*text);
                texts.push_back(text);
            }
        }
        std::vector<const Object*> buttons;
        for (const Pressable& pressable : Pointers::Pressables()) {
            if (IsBelow(*pressable.object, screen) && pressable.object->Get<Button>()) {
                InspectButton(*pressable.object);
                // A tap area draws nothing, so nothing on it is hidden.
                if (!pressable.object->Get<HitArea>()) {
                    buttons.push_back(pressable.object.Get());
                }
            }
        }
        InspectOverlaps(texts, buttons);
        InspectTutorialCovers(texts);
        InspectTapHint(screen, texts, buttons);
        InspectSheetFoot(screen);
    }

    // A tutorial's hand and halo may lie over what they point at, and over nothing else that
    // can be read.
    static void InspectTutorialCovers(const std::vector<Text*>& texts) {
        const TutorialPopup* tutorial = TutorialPopup::Find();
        if (!tutorial || !tutorial->hole || !tutorial->hole->IsActiveInTree()) {
            return;
        }
        const float touch = Touch * CanvasUnit();
        // The target is widened by the tolerance, and a text counts as pointed at only when both
        // opposite corners of its ink lie inside. A text that merely reaches into the target is
        // still tested against the covers.
        const Rect target = ScreenBounds(tutorial->hole->GetTransform()).Expanded({touch, touch});
        const std::vector<Graphic*> covers = tutorial->hole->GetAllInChildren<Graphic>();
        for (Text* text : texts) {
            const std::optional<Rect> ink = InkOnScreen(*text);
            if (!ink || (target.Contains(ink->min) && target.Contains(ink->max))) {
                continue;
            }
            for (const Graphic* cover : covers) {
                const Transform& place = cover->GetTransform();
                // The cover's own rectangle is mapped with its transform rather than replaced by
                // its bounds on the screen, which would be larger for a turned hand. The ink is
                // shrunk by the tolerance on each side, so a slight touch passes.
                EXPECT_FALSE(
                    playtest::VisibleBounds(*cover) &&
                    ToScreen(place).MapOverlaps(place.LocalRect(), ink->Expanded({-touch, -touch})))
                    << "under the tutorial's " << cover->Owner().Path() << ": " << Describe(*text);
            }
        }
    }

    // The idol's own hand, in either of its poses, lies over nothing of the main screen that can
    // be read or pressed. A popup's card is drawn over the room, and so over the hand.
    static void InspectTapHint(const Object& screen, const std::vector<Text*>& texts,
                               const std::vector<const Object*>& buttons) {
        // Does nothing unless the inspected screen is the main one and the hand is showing. A test
        // that relies on this check has to make sure of the hand itself.
        const GameController* game = GameController::Instance();
        const Camera* camera = Camera::Main();
        const GamePlayUI* main = GamePlayUI::Find();
        if (!main || &screen != &main->Owner() || !game || !game->TouchSuggest ||
            !game->TouchSuggest->_hand || !game->TouchSuggest->_hand->IsActiveInTree() || !camera) {
            return;
        }
        std::vector<std::pair<std::string, Rect>> places;
        for (Text* text : texts) {
            if (const std::optional<Rect> ink = InkOnScreen(*text)) {
                places.emplace_back(Describe(*text), *ink);
            }
        }
        for (const Object* button : buttons) {
            places.emplace_back(button->Path(), ScreenBounds(button->GetTransform()));
        }
        for (const Image* image : screen.GetAllInChildren<Image>()) {
            // The pills are plain images, neither text nor button, so they are recognised by the
            // address of their sprite.
            if (image->GetSprite().Address() == "kit/pill") {
                if (const std::optional<Rect> seen = playtest::VisibleBounds(*image)) {
                    places.emplace_back(image->Owner().Path(), *seen);
                }
            }
        }
        const float touch = Touch * CanvasUnit();
        // Both poses are tested whichever of them shows at this moment. Only their common _hand
        // has to be active.
        for (const Object* pose :
             {game->TouchSuggest->_hand1.Get(), game->TouchSuggest->_hand2.Get()}) {
            const SpriteRenderer* hand = pose ? pose->Get<SpriteRenderer>() : nullptr;
            if (!hand) {
                continue;
            }
            const Sprite& sprite = hand->GetSprite();
            // The hand is a sprite in the world, not on a canvas, so its way to the screen leads
            // through its world transform and then the camera's view.
            const Affine toScreen = camera->View() * hand->GetTransform().LocalToWorld();
            for (const SpritePatch& part :
                 sprite.Patches(sprite.RectAroundPivot(sprite.WorldSize()))) {
                for (const auto& [what, place] : places) {
                    EXPECT_FALSE(toScreen.MapOverlaps(part.rect, place.Expanded({-touch, -touch})))
                        << "under the idol's hand " << pose->Path() << ": " << what;
                }
            }
        }
    }

    // What the ad banner covers is the banner's: a sheet ends above it.
    void InspectSheetFoot(const Object& screen) const {
        for (const Graphic* graphic : screen.GetAllInChildren<Graphic>()) {
            if (graphic->Owner().Name() == "Sheet") {
                // Without a banner _floor is 0, and the sheet need only not sink more than Slack
                // below the screen's lower edge.
                const Rect sheet = ScreenBounds(graphic->GetTransform());
                EXPECT_GE(sheet.min.y, _floor * CanvasUnit() - Slack)
                    << "its foot under the banner: " << graphic->Owner().Path();
            }
        }
    }

    // No text lies over another, nor over a button that it is not printed on.
    static void InspectOverlaps(const std::vector<Text*>& texts,
                                const std::vector<const Object*>& buttons) {
        const float touch = Touch * CanvasUnit();
        std::vector<std::pair<const Text*, Rect>> inks;
        for (Text* text : texts) {
            if (const std::optional<Rect> ink = InkOnScreen(*text)) {
                inks.emplace_back(text, *ink);
            }
        }
        // The inner loop starts after the outer one's text, so each pair is tested once: 4 texts
        // make 6 pairs.
        for (auto one = inks.begin(); one != inks.end(); ++one) {
            for (auto other = std::next(one); other != inks.end(); ++other) {
                EXPECT_FALSE(Collide(one->second, other->second, touch))
                    << "overlapping: " << Describe(*one->first) << " and "
                    << Describe(*other->first);
            }
            for (const Object* button : buttons) {
                const Rect face = ScreenBounds(button->GetTransform());
                // A button's own label lies below it in the tree and is let through. Any other
                // text may share no more than the tolerance with its face.
                EXPECT_FALSE(!IsBelow(one->first->Owner(), *button) &&
                             Collide(one->second, face, touch))
                    << "over a button: " << Describe(*one->first) << " on " << button->Path();
            }
        }
    }

    static std::string Describe(const Text& text) {
        return fmt::format("{} \"{}\"", text.Owner().Path(), text.PlainText());
    }

    // With SCREENS_FOLDER set, every stop leaves a picture there.
    static void Photograph(const std::string& name) {
        // The case's name leads the file name, as in "English_960_banner-room.png", so that cases
        // run into one folder do not overwrite each other.
        if (const char* folder = std::getenv("SCREENS_FOLDER")) {
            Renderer::SaveScreenshot(
                fmt::format("{}/{}-{}.png", folder, CaseName(GetParam()), name));
        }
    }

    // Sizes are compared in the text's own units, before any mapping to the screen, and only the
    // last step deals with where it lies. A text without glyphs passes, since nothing of it can be
    // unreadable.
    void InspectText(Text& text) const {
        const TextLayout& layout = text.Layout();
        if (layout.glyphs.empty()) {
            return;
        }
        const Transform& transform = text.GetTransform();
        const std::string which = Describe(text);
        EXPECT_GE(layout.fontSize, kit::size::MinText - 0.01f) << "too small: " << which;
        EXPECT_LE(layout.bounds.Width(), transform.Size().x + Slack) << "too wide: " << which;
        EXPECT_LE(layout.bounds.Height(), transform.Size().y + Slack) << "too high: " << which;
        EXPECT_FALSE(layout.isTruncated) << "cut short: " << which;
        // Glyph 0 is what a font shows for a character it lacks, so a single one means that some
        // letter of this language cannot be drawn.
        EXPECT_EQ(std::ranges::count(layout.glyphs, 0u, &TextLayout::Glyph::id), 0)
            << "a character is in no font: " << which;
        // Two opposite corners stand for the whole text: the lower left one catches the banner and
        // the left edge, the upper right one the top and the right edge.
        for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 1}}) {
            const Vec2 point = LocalToScreen(transform, layout.bounds.PointAt(corner));
            EXPECT_TRUE(IsInView(point) || IsClipped(text.Owner())) << "out of view: " << which;
        }
    }

private:
    void InspectButton(const Object& button) const {
        const Graphic* face = button.Get<Graphic>();
        // The margin by which a graphic takes presses beyond its edge counts on both sides: a face
        // 80 wide with a margin of 10 is 100 wide to the finger. The shorter side decides.
        const Vec2 size = button.GetTransform().Size() + (face ? face->HitMargin() * 2.0f : Vec2{});
        EXPECT_GE(std::min(size.x, size.y), kit::size::MinTouch - Slack)
            << "hard to hit: " << button.Path();
        // The point lies in the middle of the width, a tenth of the height above the lower edge. A
        // button 100 high may thus dip by up to 10 under the banner and still pass.
        const Vec2 foot = ScreenBounds(button.GetTransform()).PointAt({0.5f, 0.1f});
        EXPECT_TRUE(IsInView(foot) || IsClipped(button)) << "out of view: " << button.Path();
    }

    // Inside the screen and not under the banner. _floor is in canvas units and the point in
    // pixels, hence the conversion.
    bool IsInView(Vec2 screenPoint) const {
        return Rect{{}, Screen::Size()}.Contains(screenPoint) &&
               screenPoint.y >= _floor * CanvasUnit();
    }

    float _floor = 0.0f;
};

TEST_P(LegibilityTest, EveryScreenCanBeReadAndPressed) {
    Play(MidGame);
    // Each stop gets 1.2 s more for its popup to settle before it is measured. The way back is
    // played while the popup is still open, and only then is it hidden. The main screen is left
    // standing, since the other stops open over it.
    for (const Stop& stop : Tour) {
        Visit(stop.name, stop.popup, stop.script + "\n wait 1.2");
        Play(stop.wayBack);
        if (stop.popup != PopupId::GamePlayUI) {
            UIManager::Instance()->HidePopup(stop.popup);
            Play("wait 1");
        }
    }
}

// Once a duel is offered its button stands over the donation, with its ticket pill and beside the
// next house's, while the idol invites an idle player to tap her.
TEST_P(LegibilityTest, TheIdolsHandLeavesTheDuelOfferReadable) {
    Play(R"(include setups/returning.play
            save coin "100000000000000"
            save indexCurrentRankFollower 25
            include setups/launch.play)");
    GamePlayUI& screen = *GamePlayUI::Find();
    screen.OnShowButtonPkRequest(true);
    // The taps end the earlier activity, and the wait of 6.2 s then leaves the player idle long
    // enough for the hand to appear.
    Visit("duel-offer", PopupId::GamePlayUI, "taps 0.5 0.6 6 0.2\n wait 6.2");
    // These two prove that the visit measured something: with the hand hidden its check returns
    // early, and without the offer there would be nothing for it to cover.
    EXPECT_TRUE(screen.btnPkRequest->Owner().IsActiveInTree());
    EXPECT_TRUE(GameController::Instance()->TouchSuggest->_hand->IsActiveInTree());
}

// Rows and panels are as wide in every window, so one is enough for what they show.
class ContentLegibilityTest : public LegibilityTest {};

TEST_P(ContentLegibilityTest, EveryRoomItemFitsItsRow) {
    constexpr int Pages = 4;
    Play("save indexCurrentRankFollower 25\n include setups/veteran.play");
    for (int house = 1; house <= ContentKeys::HouseCount; ++house) {
        // The large scroll brings the list to one end whatever its position, and each page then
        // moves on by 3 the other way. The pages are inspected before they are scrolled, so the
        // first one is the untouched end of the list.
        Play("press Room\n wait 1\n scroll 0.5 0.8 40");
        for (int page = 1; page <= Pages; ++page) {
            Visit(fmt::format("house{}-{}", house, page), PopupId::HousePopup, "wait 1");
            Play("scroll 0.5 0.8 -3");
        }
        Play("press Close\n wait 1");
        // Moves on to the next house while the shop is closed, so that the next round opens it on
        // that house's items.
        GameController::Instance()->UpdateData();
    }
}

// Where a new player first meets the shops, with the tutorial's hand on them.
TEST_P(ContentLegibilityTest, TheFirstRoomFitsBesideItsHint) {
    Play("include setups/room-lesson.play");
    Visit("room-first", PopupId::HousePopup,
          "press Room\n until HousePopup\n await hand Buy 5\n wait 2");
}

TEST_P(ContentLegibilityTest, TheFirstClosetFitsBesideItsHint) {
    Play("include setups/closet-lesson.play");
    Visit("closet-first", PopupId::ClosetPopup,
          "press Closet\n until ClosetPopup\n await hand Upgrade 5");
}

TEST_P(ContentLegibilityTest, EveryOfferFitsWithoutTickets) {
    Play(R"(include setups/returning.play
            save firstClaimDonate false
            save coinDonate "888.88"
            save coin "8888"
            save roomData [{"Type":0,"Level":23},{"Type":10,"Level":0}]
            include setups/launch.play)");
    Visit("first-donation", PopupId::ClaimDonatePopup, "press Donation\n wait 1");
    Play("press ClaimFree\n press Room\n wait 1\n scroll 0.5 0.8 40");
    Visit("room-timer", PopupId::HousePopup, "press Item1/Buy\n await button ButtonSkip\n wait 1");
    // The scripts of this test form a chain: this one starts in the room that the stop before left
    // open, and the next one in this closet. Changing one stop's end means changing the next one's
    // start.
    Visit("closet-ad", PopupId::ClosetPopup,
          "press Close\n press Closet\n press TabAds\n press Closet_11\n wait 1");
    Visit("away-ad", PopupId::ClaimAfkPopup,
          "press Close\n wait 1\n away 3600\n until ClaimAfkPopup\n wait 1");
}

TEST_P(ContentLegibilityTest, EveryLineOfTheStoryFitsItsPanel) {
    Play(R"(include setups/reader.play
            save pendingStoryIds ["B1-1"]
            start
            await button StoryLitePopup/Next)");
    Visit("story", PopupId::StoryLitePopup, "wait 3");

    Text& body = *UIManager::FindPopup<StoryLitePopup>(PopupId::StoryLitePopup)->bodyText;
    // The story files are asked for by the first two letters in lower case, so a code such as
    // "pt-BR" would give "pt".
    const std::string code = ToLower(GameLocalization::CurrentLanguageCode()).substr(0, 2);
    for (const std::string& address : {DataBuildPaths::GetStoryLocaleAssetPath(code),
                                       DataBuildPaths::GetSubStoryLocaleAssetPath(code)}) {
        const auto locale = Assets::Require<Json>(address);
        for (const Json& line : (*locale)["lines"].Items()) {
            // Each line is put into the panel's live text and measured at once, without a frame in
            // between. Playing through the story would show only the lines on one path. Only the
            // text's own checks run here, not those for overlaps.
            body.SetText(line["text"].AsString());
            InspectText(body);
        }
    }
    Visit("story-choice", PopupId::StoryLitePopup, "tap-until 0.5 0.1 button Choice2\n wait 1");
    Visit("story-reward", PopupId::StoryLitePopup,
          "press Choice2\n tap-until 0.5 0.1 button StoryLitePopup/Claim\n wait 1");
}

// The hints that lead a new player through her first minutes, where she meets them.
TEST_P(ContentLegibilityTest, EveryTutorialHintFits) {
    // Used in place of Visit where the hints are wanted and not a popup: it inspects what hangs
    // below the TutManager object and does not ask which popup is showing. The scripts that follow
    // continue from one another in a single game, so their order is fixed.
    const auto visitHints = [this](const std::string& name, const std::string& script) {
        SCOPED_TRACE(name);
        Play(script + "\n wait 1.2");
        Photograph(name);
        Inspect(TutManager::Instance()->Owner());
    };
    Play(R"(start
            until SetNamePopup
            press Confirm
            await button StoryLitePopup/Next
            tap-until 0.5 0.1 popup GamePlayUI)");
    visitHints("hint-tap", "wait 1");
    visitHints("hint-hype", "follow Stream\n wait 1.1\n taps 0.5 0.5 8 1.1\n follow Stream");
    visitHints("hint-continue", "tap 0.5 0.5");
    visitHints("hint-donation", "tap 0.5 0.5\n tap-until 0.5 0.5 hand Donation 180");
}

TEST_P(ContentLegibilityTest, TheQuestsHintFits) {
    Play(R"(include setups/quests-hint.play
            start)");
    Visit("hint-quests", PopupId::TutorialPopup, "follow Quests 20\n wait 2");
}

// What the room must leave in sight: the texts, buttons and counters that stand on it.
struct Control {
    std::string what;
    Rect place;
};

// The level that shows each stage of an item.
int LevelOfStage(TypeItemRoom type, int stage) {
    // Stages 0 to 2 take their level from the table, and stage 3 the highest level of the item,
    // which depends on its type.
    constexpr int FirstLevels[] = {0, RoomVisualController::FirstUpgradeVisualLevel,
                                   RoomVisualController::SecondUpgradeVisualLevel};
    return stage < 3 ? FirstLevels[stage] : RoomVisualController::GetMaxItemLevel(type);
}

// The furniture of every house at every stage, on the main screen and in the room shop above its
// sheet, stands clear of what is to be read or pressed there. The room itself and the floor's
// shadows may lie under anything.
class RoomLegibilityTest : public LegibilityTest {
protected:
    // The levels are written straight into the save data, and a single event is dispatched after
    // the last of them. The visuals therefore hear of the change when all items already stand at
    // the new stage.
    void Furnish(int stage) {
        for (int index = 0; index < RoomVisualController::RoomItemCount; ++index) {
            const auto type = static_cast<TypeItemRoom>(index);
            StaticVariables::SetItemRoomLevel(type, LevelOfStage(type, stage));
        }
        EventDispatcher::Instance().Dispatch(EventName::OnUpdateItemRoom, TypeItemRoom::Item1);
    }

    // The main screen's counters stay over the room while a shop shows.
    void InspectRoom(const std::string& name, PopupId popup) {
        SCOPED_TRACE(name);
        Photograph(name);
        ASSERT_TRUE(UIManager::IsPopupShowing(popup));
        const Object& screen = UIManager::FindPopup(popup)->Owner();
        // Taken from the inspected popup and used for both screens, since an open shop's sheet
        // hides the lower part of the main screen as well.
        const float sheetTop = SheetTop(screen);
        std::vector<Control> controls;
        AddControls(screen, sheetTop, controls);
        if (popup != PopupId::GamePlayUI) {
            AddControls(UIManager::FindPopup(PopupId::GamePlayUI)->Owner(), sheetTop, controls);
        }
        const Camera* camera = Camera::Main();
        ASSERT_NE(camera, nullptr);
        const float touch = Touch * CanvasUnit();
        int shown = 0;
        for (const RoomVisualController* room : Scenes::FindAll<RoomVisualController>()) {
            // The last list is the room's own walls and floor.
            for (int item = 0; item + 1 < RoomVisualController::RoomItemCount; ++item) {
                for (const Ref<Object>& stage : room->itemVisuals[item]) {
                    if (!stage || !stage->IsActiveInTree()) {
                        continue;
                    }
                    // Counts the active stages, not their sprites, so an item drawn from several
                    // sprites counts once.
                    ++shown;
                    for (const SpriteRenderer* renderer :
                         stage->GetAllInChildren<SpriteRenderer>()) {
                        InspectFurniture(*renderer, camera->View(), controls, touch);
                    }
                }
            }
        }
        // One stage per item has to show. Too few would mean that furniture went unchecked, and
        // too many that two stages or two houses stand in the room at once.
        EXPECT_EQ(shown, RoomVisualController::RoomItemCount - 1) << "items on show";
    }

private:
    // Over a sheet only the sheet shows, so only what stands above it counts.
    static float SheetTop(const Object& screen) {
        // Without a sheet this lowest value remains, and raising a control's lower edge to it then
        // changes nothing.
        float top = std::numeric_limits<float>::lowest();
        for (const Graphic* graphic : screen.GetAllInChildren<Graphic>()) {
            if (graphic->Owner().Name() == "Sheet" && playtest::VisibleBounds(*graphic)) {
                top = std::max(top, ScreenBounds(graphic->GetTransform()).max.y);
            }
        }
        return top;
    }

    static void AddControls(const Object& screen, float sheetTop, std::vector<Control>& controls) {
        // Cuts away what the sheet hides. With the sheet's top at 200, a control from 100 to 300
        // counts from 200 to 300, and one that ends at 150 is left empty and dropped.
        const auto add = [&](std::string what, Rect place) {
            place.min.y = std::max(place.min.y, sheetTop);
            if (!place.IsEmpty()) {
                controls.push_back({std::move(what), place});
            }
        };
        for (Text* text : Scenes::FindAll<Text>()) {
            if (IsBelow(text->Owner(), screen)) {
                if (const std::optional<Rect> ink = InkOnScreen(*text)) {
                    add(Describe(*text), *ink);
                }
            }
        }
        for (const Pressable& pressable : Pointers::Pressables()) {
            const Object& button = *pressable.object;
            if (IsBelow(button, screen) && button.Get<Button>() && !button.Get<HitArea>()) {
                add(button.Path(), ScreenBounds(button.GetTransform()));
            }
        }
        // A button that takes no presses now, such as a gift's while it runs, still shows.
        for (const Button* button : screen.GetAllInChildren<Button>()) {
            // Buttons found among the pressable ones may come up again here, which does no more
            // than repeat a message.
            const Object& owner = button->Owner();
            const Graphic* face = owner.Get<Graphic>();
            if (!owner.Get<HitArea>() && face) {
                if (const std::optional<Rect> seen = playtest::VisibleBounds(*face)) {
                    add(owner.Path(), *seen);
                }
            }
        }
        for (const Image* image : screen.GetAllInChildren<Image>()) {
            if (image->GetSprite().Address() == "kit/pill") {
                if (const std::optional<Rect> seen = playtest::VisibleBounds(*image)) {
                    add(image->Owner().Path(), *seen);
                }
            }
        }
    }

    // Each visible part of the picture, as the camera shows it.
    static void InspectFurniture(const SpriteRenderer& renderer, const Affine& view,
                                 const std::vector<Control>& controls, float touch) {
        const Sprite& sprite = renderer.GetSprite();
        if (!sprite || !renderer.IsEnabled()) {
            return;
        }
        // A flipped sprite is mirrored about its pivot. The mirror stands last in the product and
        // so acts first, in the sprite's own space, before the object's transform and the camera's
        // view.
        const Vec2 mirror{renderer.FlipX() ? -1.0f : 1.0f, renderer.FlipY() ? -1.0f : 1.0f};
        const Affine toScreen =
            view * renderer.GetTransform().LocalToWorld() * Affine::From({}, 0, mirror);
        // The parts are tested one by one, so a control may stand in a gap between them even when
        // it lies inside the sprite's outline.
        for (const SpritePatch& part : sprite.Patches(sprite.RectAroundPivot(sprite.WorldSize()))) {
            for (const Control& control : controls) {
                EXPECT_FALSE(
                    toScreen.MapOverlaps(part.rect, control.place.Expanded({-touch, -touch})))
                    << sprite.Address() << " is behind " << control.what;
            }
        }
    }
};

TEST_P(RoomLegibilityTest, EveryRoomStandsClearOfTheControls) {
    constexpr int Stages = 4;
    // A duel is first offered ten minutes in. The four gifts that run for a time fill the gift
    // column with their buttons and times, here for longer than they run in play, to last the tour.
    std::string gifts;
    for (const GiftType type : {GiftType::ReducePrice, GiftType::X4TapIncome,
                                GiftType::X4PassiveIncome, GiftType::X10Income}) {
        // Doubled braces come out of fmt::format as single ones. A comma goes before each entry
        // but the first, and the list's square brackets are added in the script below.
        gifts += fmt::format(R"({}{{"Type":{},"hasConsumableEffectRemaining":true,)"
                             R"("consumableEffectRemainingSeconds":5000}})",
                             gifts.empty() ? "" : ",", static_cast<int>(type));
    }
    // The saves come before veteran.play because that script already launches the game, which is
    // to start with these values.
    Play(fmt::format(R"(save indexCurrentRankFollower 25
                        save isGiftUnlockedLifetime true
                        save giftData [{}]
                        include setups/veteran.play
                        await button Duel 700
                        wait 2)",
                     gifts));
    for (int house = 1; house <= ContentKeys::HouseCount; ++house) {
        // At each stage the main screen is measured first and then the shop over the same
        // furniture. The shop is closed again before the next stage, so that the main screen's
        // controls are uncovered.
        for (int stage = 0; stage < Stages; ++stage) {
            Furnish(stage);
            Play("wait 5");
            InspectRoom(fmt::format("house{}-stage{}", house, stage), PopupId::GamePlayUI);
            Play("press Room\n wait 1.5");
            InspectRoom(fmt::format("house{}-stage{}-shop", house, stage), PopupId::HousePopup);
            Play("press Close\n wait 1");
        }
        // The last house has no successor, so the step is left out there. Elsewhere it must
        // succeed, or the next round would measure the same house under a new name.
        if (house < ContentKeys::HouseCount) {
            ASSERT_TRUE(GameController::Instance()->UpdateData());
            Play("wait 2");
        }
    }
}

// Every screen that the game registers is read in every language and window.
TEST(LegibilityTour, StopsAtEveryScreen) {
    // The short story and the tutorial's hints are read by the tests above. No stop reads the duel
    // yet (its stop looks at the main screen), nor the dialog story, which no chapter opens.
    const PopupId passedOver[] = {PopupId::StoryLitePopup, PopupId::TutorialPopup, PopupId::PkPopup,
                                  PopupId::StoryPopup};
    // This test launches no game, so the popups are registered by hand before their list is read.
    RegisterPopups();
    for (const auto& entry : ZORTool::UI::BasePopupSO::GetResourceDataList()) {
        // A popup counts as covered when some stop names it, whatever that stop's script does.
        const bool isToured = std::ranges::count(Tour, entry.id, &Stop::popup) > 0 ||
                              std::ranges::count(passedOver, entry.id) > 0;
        EXPECT_TRUE(isToured) << EnumName(entry.id)
                              << " has no stop: add one to the Tour of "
                                 "tests/ui/screens/LegibilityTest.cpp";
    }
}

auto InEveryLanguage(int height, bool hasBanner) {
    return testing::Combine(testing::ValuesIn(EnumValues<GameLanguage>), testing::Values(height),
                            testing::Values(hasBanner));
}

// Serves all three suites, since the derived fixtures share the parameter type of LegibilityTest.
const auto NameOfCase = [](const auto& info) { return LegibilityTest::CaseName(info.param); };

// At 9:16 and 9:21, with the ad banner and without.
INSTANTIATE_TEST_SUITE_P(EveryWindow, LegibilityTest,
                         testing::Combine(testing::ValuesIn(EnumValues<GameLanguage>),
                                          testing::Values(960, 1260), testing::Bool()),
                         NameOfCase);
// The room lies under the same controls in every language; the windows move them over it.
INSTANTIATE_TEST_SUITE_P(EveryWindow, RoomLegibilityTest,
                         testing::Combine(testing::Values(GameLanguage::English),
                                          testing::Values(960, 1260), testing::Bool()),
                         NameOfCase);
// The lower of the two windows with the banner on leaves the least height, so these longer tests
// run there only, once in each language.
INSTANTIATE_TEST_SUITE_P(Tightest, ContentLegibilityTest, InEveryLanguage(960, true), NameOfCase);

} // namespace
