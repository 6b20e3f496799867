/*
 * Builds the objects of both tutorials in code and hands their parts to the components that run
 * them. AddTutorial makes the first tutorial under the scene's root, where TutManager shows and
 * moves what is built here. BuildTutorialPopup fills the overlay for the later hints, whose
 * dimming image follows the same hole object that TutorialPopup moves. Positions and sizes set
 * here are starting values that those components may change.
 */
#include "story/tutorial/TutorialLayouts.h"

#include "engine/assets/Assets.h"
#include "engine/ui/Canvas.h"
#include "foundation/FoundationSetup.h"
#include "foundation/localization/LocalizationKeys.h"
#include "story/tutorial/TutManager.h"
#include "story/tutorial/TutorialDimHoleRaycast.h"
#include "story/tutorial/TutorialPopup.h"
#include "ui/kit/Kit.h"

using namespace kit;
using engine::Object;
namespace Keys = LocalizationKeys::Gameplay;

namespace {

constexpr int TutorialSortingOrder = PopupSortingOrder + 1;
constexpr float HandTilt = 22.0f;
constexpr float ClaimHandRotation = 172.0f;
constexpr TextStyle AdviceStyle = style::Title.Wrapped();

// A piece of advice on a card, under a picture of what it is about.
Object& Advice(Object& root, std::string name, const char* key, std::string_view icon,
               const Place& place) {
    auto& card = Panel(root, std::move(name), place.Size(860, 230));
    Picture(card, "Icon", icon, Left(48, 6).Size(128));
    Label(card, "Text", key, style::Heading.Sized(54).Wrapped(), Fill(200, 44, 52, 32));
    return card.Owner();
}

void BuildTutManager(Object& root) {
    root.Add<engine::Canvas>(TutorialSortingOrder);
    auto& tutorial = root.Add<TutManager>();

    tutorial._maskImage = Shape(root, "Mask", "", color::White, Fill());
    tutorial._maskShader = engine::Assets::Load<engine::Shader>("shaders/TutorialHole.glsl");
    tutorial._mask2Texture = engine::Sprite::Load("tutorial/meter_hole");
    tutorial._hypeHolePadding = {26.0f, 26.0f};
    tutorial._claimHolePadding = {20.0f, 18.0f};

    // The order matters: TutManager finds each text by its index in this list, so a text that is
    // moved here would appear in the wrong phase.
    tutorial._texts = {
        Advice(root, "Tap", Keys::TutorialTapToCollectCoins, "ui/coin", Bottom(150)),
        Advice(root, "Hype", Keys::TutorialFillHypeMeter, "ui/fire", Top(310)),
        Label(root, "Continue", Keys::TutorialTapToContinue, AdviceStyle.Colored(color::Gold),
              Bottom(420).Wide(120, 80))
            .Owner(),
        Advice(root, "Collect", Keys::TutorialCollectDonation, "ui/coin_bag", Bottom(600)),
    };

    tutorial._hand = Picture(root, "Hand", "kit/hand", Centre());
    tutorial._hand1 = tutorial._hand->GetSprite();
    tutorial._hand2 = engine::Sprite::Load("kit/hand-press");
    // The picture turns about the sprite's own pivot, so a change of angle does not shift that
    // point.
    tutorial._hand->GetTransform().SetPivot(tutorial._hand1.Pivot());
    tutorial._hand->GetTransform().SetRotation(HandTilt);
    // Kept beside the rotation itself because MoveHole sets the angle again each time it places
    // the hand.
    tutorial._handRotation = HandTilt;
    // On the bag, from above: the amount and the label stay clear.
    tutorial._claimHandOffset = {-92.0f, 10.0f};
    tutorial._claimHandRotation = ClaimHandRotation;
}

} // namespace

void AddTutorial(Object& sceneRoot) {
    sceneRoot.AddChild("TutManager", BuildTutManager);
}

void BuildTutorialPopup(Object& root) {
    auto& popup = root.Add<TutorialPopup>();
    FullScreen(popup);
    auto& background = Backdrop(root);
    background.SetAlpha(0.92f);
    background.SetMaterial(engine::Material::Create("shaders/TutorialDim.glsl"));

    popup.sizeHole1 = {160.0f, 160.0f};
    popup.sizeHole2 = {300.0f, 150.0f};
    // The hole has no picture of its own: the halo marks its edge, and the dimming material is cut
    // out to match it.
    popup.hole = Box(root, "Hole", Size(popup.sizeHole1.x, popup.sizeHole1.y));
    auto& halo = Shape(*popup.hole, "Halo", "tutorial/halo", color::White, Fill(-30));
    halo.SetBorderScale(1.36f);
    Pulse(halo, 0.03f, 0.9f);
    // TutorialPopup takes this position as the hand's default the first time it places the hand.
    popup.hand = Hand(*popup.hole, "Hand", Centre(10, -16));

    auto& dim = background.Owner().Add<TutorialDimHoleRaycast>();
    dim.holeTarget = popup.hole;
    dim.holePadding = {10.0f, 10.0f};
    // On an overlay 1000 units wide this is 4 units, and AcceptsHit lets pointers through that
    // much beyond the hole's edge.
    dim.holeSoftness = 0.004f;

    // Both texts can share one place, since BeginStep shows at most one of them.
    const Place textPlace = Centre(0, 320).Size(900, 160);
    popup.textBuyItem =
        Hidden(Label(root, "BuyItem", Keys::TutorialBuyFirstSofa, AdviceStyle, textPlace));
    popup.textUpgradeItem =
        Hidden(Label(root, "UpgradeItem", Keys::TutorialUpgradeFirstSofa, AdviceStyle, textPlace));
}
