/*
 * Builds the object trees of the duel's score board and its three popups, and hands the parts to
 * the classes that run them. ScoreBar serves both forms of the duel: BuildDuelHud puts it over the
 * main screen with a PkController of its own, and BuildPkPopup puts it between two FighterHalf
 * frames. The builders set references and tables; names, avatars and figures are filled in later
 * by the popups' own methods, which use those references without checking them.
 */
#include "ui/main/pk/DuelLayouts.h"

#include "core/pk/EnemyDataSO.h"
#include "core/pk/PkController.h"
#include "engine/assets/Assets.h"
#include "engine/render/Shader.h"
#include "ui/kit/Kit.h"
#include "ui/main/GamePlayUI.h"
#include "ui/main/pk/PkPopup.h"
#include "ui/main/pk/PkRequestPopup.h"
#include "ui/main/pk/PkWinLosePopup.h"
#include "ui/rewards/OfferLayout.h"

using namespace kit;

namespace {

// The number of figure sprites to load and of placements to make for them. Both tables are indexed
// by the rival's look, so they must stay equally long.
constexpr int RivalLooks = 8;
constexpr int RivalBackdrops = 3;
// The entry that each outfit slot gets in _idolImageIndexes, which picks one picture from the
// loaded set of the worn outfit.
constexpr int IdolPoseIndex = 2;

engine::Image& Portrait(Parent parent, std::string name, engine::Color rim, const Place& place) {
    auto& picture = Picture(parent, std::move(name), "", place);
    Shape(picture, "Rim", "kit/ring", rim, Fill(-4));
    return picture;
}

// A name that a player may have typed is shown as it is.
engine::Text& Name(Parent parent, const TextStyle& style, const Place& place) {
    auto& text = Text(parent, "Name", "", style, place);
    text.SetKind(engine::TextKind::Basic);
    return text;
}

// The player's pink pushes against the rival's blue.
engine::Slider& ScoreBar(Parent parent, PkController& duel, const Place& place) {
    // The duel must already exist, since its bar, score, time and tap fields are set here. The
    // caller gets the bar back to hide it or to hang more on it.
    auto& bar = Meter(parent, "Score", Tone::Primary, place);
    auto& rival = Box(bar, "RivalFill", Fill(6)).Add<engine::Image>(BarSprite(Tone::Ad));
    rival.SetBorderScale(2.0f);
    // First among the bar's children, so that the rival's colour lies beneath the rest.
    rival.Owner().SetAsFirstSibling();

    duel.bar = bar;
    duel.userScoreText = Text(bar, "IdolScore", "", style::Small.Left(), Left(30).Tall(190));
    duel.enemyScoreText = Text(bar, "RivalScore", "", style::Small.Right(), Right(30).Tall(190));
    Picture(bar, "Versus", "ui/duel_vs", Size(104));
    duel.timeText = TimePlate(bar, Bottom(-72)).text;
    duel.tapText = Label(bar, "Tap", "UI.Duel.Tap", style::Title.Colored(color::Gold),
                         Bottom(-160).Size(460, 80));
    return bar;
}

// Returns what bounces as she scores.
engine::Object& FighterHalf(Parent parent, std::string name, PkPopup::Side& side, engine::Color rim,
                            const Place& place) {
    auto& frame = Shape(parent, std::move(name), "kit/rounded", color::Ink, place);
    side.maskImage = frame;
    side.bgImage = Picture(frame, "Room", "", Size(700, 1244));
    // A box of its own around the figure: ShowFigure sets the position and scale of the picture
    // inside, so whatever moves the box does not overwrite that placement.
    auto& fighter = Box(frame, "Fighter");
    side.charImage = Picture(fighter, "Figure", "");
    // What the soft mask cuts to the frame's shape. The rim and the name card are left out, so
    // they are drawn unmasked.
    side.maskedGraphics = {side.bgImage, side.charImage};
    Shape(frame, "Rim", "kit/outline", rim, Fill(-4));

    auto& card = Pill(frame, "Card", Bottom(20).Wide(120, 20));
    side.avatar = Portrait(card, "Avatar", rim, Left(8).Size(104));
    side.name = Name(card, style::Light.Heavy().Left(), Fill(128, 52, 28, 8));
    side.rank = Text(card, "Rank", "", style::Light.Sized(32).Left(), Fill(128, 10, 28, 68));
    return fighter;
}

// A count of 3 loads the prefix followed by 0, 1 and 2. Each result is kept, even an empty one, so
// that a sprite's index always equals the number in its file name.
std::vector<engine::Sprite> LoadNumbered(std::string_view prefix, int count) {
    std::vector<engine::Sprite> sprites;
    for (int index = 0; index < count; ++index) {
        sprites.push_back(engine::Sprite::Load(fmt::format("{}{}", prefix, index)));
    }
    return sprites;
}

} // namespace

void BuildDuelHud(engine::Object& box, GamePlayUI& screen) {
    // Beside the main screen rather than on it: a duel goes on while a shop has taken its place.
    const auto build = [](engine::Object& root) { root.Add<PkController>().UseMainScreenForm(); };
    auto& duel = *screen.Owner().Parent()->AddChild("DuelController", build).Get<PkController>();
    // The main screen keeps a reference because the controller lives on a sibling object, not
    // among the screen's own children.
    screen.pkController = duel;

    auto& bar = Hidden(ScoreBar(box, duel, Top(300, 5).Size(480, 60)));
    duel.idolAvatar = Portrait(bar, "Idol", color::Rose, Left(-100).Size(116));
    duel.enemyAvatar = Portrait(bar, "Rival", color::Sky, Right(-100).Size(116));
    // This form has no full figures, so the portraits themselves take the place of the fighter
    // boxes that BuildPkPopup assigns.
    duel.idolCharacter = duel.idolAvatar->Owner();
    duel.enemyCharacter = duel.enemyAvatar->Owner();
}

void BuildPkWinLosePopup(engine::Object& root) {
    auto& popup = root.Add<PkWinLosePopup>();
    kit::GuardArrival(popup);
    // Without a close button, the dialog offers the two claim buttons below as its ways out.
    const auto card = Dialog(popup, {.title = "UI.Duel.Result", .hasClose = false});
    auto& avatar = Showpiece(card, "", 280);
    Shape(avatar, "Rim", "kit/ring", color::Gold, Fill(-6));
    Picture(avatar, "Gloves", "ui/duel_gloves", BottomRight(-60, -30).Size(170));
    // PkWinLosePopup::Init writes to the avatar, the name and the amount, so all three must be set
    // before it is called.
    popup._idolAvatar = avatar;
    popup._idolName = Name(card, style::Heading, Wide(64));
    popup.textCountCoin = Amount(card, "Amount", "ui/coin").text;

    Button(card, "ClaimDouble", "Common.Action.ClaimX2", Tone::Buy, Size(540, 150))
        .button.onClick.Add({&popup, &PkWinLosePopup::_OnClaimx2Gift});
    Button(card, "Claim", "Common.Action.Claim", Tone::Plain, Size(420, 120))
        .button.onClick.Add({&popup, &PkWinLosePopup::_OnClaim});
}

void BuildPkRequestPopup(engine::Object& root) {
    auto& popup = root.Add<PkRequestPopup>();
    // PrepareEnemy draws the rival from this data each time the popup is shown.
    popup._enemyDataSO = EnemyDataSO::Get();
    const auto card = Dialog(popup, {.title = "UI.Duel.Challenge", .tone = Tone::Alert});
    auto& avatar = Showpiece(card, "", 280, color::Sky);
    Shape(avatar, "Rim", "kit/ring", color::Sky, Fill(-6));
    popup._enemyAvatar = avatar;
    popup._enemyName = Name(card, style::Heading, Wide(64));
    popup.textContent = Label(card, "Message", "UI.Duel.ChallengeMessage");
    Button(card, "Accept", "Common.Action.Accept", Tone::Buy, Size(540, 150))
        .button.onClick.Add({&popup, &PkRequestPopup::_OnShowPkPopup});
}

void BuildPkPopup(engine::Object& root) {
    auto& popup = root.Add<PkPopup>();
    auto& screen = FullScreen(popup);
    Backdrop(screen).SetColor(color::Dim.WithAlpha(0.94f));

    auto& duel = screen.Add<PkController>();
    // The controller sits on the popup's own screen and is given the popup, where BuildDuelHud
    // calls UseMainScreenForm instead.
    duel.popup = popup;
    duel.idolCharacter =
        FighterHalf(screen, "Idol", popup.idol, color::Rose, Left(24, -120).Size(504, 1100));
    duel.enemyCharacter =
        FighterHalf(screen, "Rival", popup.enemy, color::Sky, Right(24, -120).Size(504, 1100));
    Hidden(ScoreBar(screen, duel, Centre(0, 680).Size(900, 72)));
    // The order is the order of the count: index 0 holds the three and index 2 the one.
    for (const char* count : {"ui/count_3", "ui/count_2", "ui/count_1"}) {
        duel.countdownImages.emplace_back(Hidden(Picture(screen, "Count", count, Size(380))));
    }
    duel.versusImage = Hidden(Picture(screen, "Versus", "ui/duel_vs", Centre(0, -120).Size(300)));

    const ImagePosScaleData placement{.Position = {0, 20}, .Scale = {0.78f, 0.78f}};
    // One entry for the default look and one for each of the 26 outfits, so 27 in all, with slots
    // 0 to 26. ShowFigure refuses an index that has no placement, so a new outfit or look needs an
    // entry here as well as a picture.
    popup.idol.imagePosScaleData.assign(PkPopup::OutfitSlots + 1, placement);
    popup.enemy.imagePosScaleData.assign(RivalLooks, placement);
    popup._idolImageIndexes.assign(PkPopup::OutfitSlots + 1, IdolPoseIndex);
    popup._enemySprites = LoadNumbered("rivals/figure_", RivalLooks);
    popup._bgSprites = LoadNumbered("rivals/backdrop_", RivalBackdrops);
    // InitializeSoftMasks needs this shader when the popup is enabled; without it, an error is
    // logged and the fighters stay unmasked.
    popup._softMaskShader = engine::Assets::Load<engine::Shader>("shaders/SoftMask.glsl");
}
