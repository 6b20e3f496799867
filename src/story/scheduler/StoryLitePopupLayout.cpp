/*
 * Builds the object tree of the story popup in code and stores the parts in the popup's fields,
 * which its methods later show, hide and fill. BuildStoryLitePopup adds the component first, since
 * the helpers write into it, and then builds the layers from back to front: blocker, stage,
 * curtain, chat panel. Much of the stage is placed from the panel's constants, so the two move
 * together.
 */
#include "engine/assets/Assets.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SkeletonPlayer.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/localization/LocalizationKeys.h"
#include "story/scheduler/StoryLayouts.h"
#include "story/scheduler/StoryLitePopup.h"
#include "ui/kit/Kit.h"

#include <fmt/core.h>

namespace {

using namespace kit;

// Clear of a banner at the bottom of the screen.
constexpr float PanelBottom = 200.0f;
constexpr float PanelHeight = 530.0f;
// 200 + 530 = 730. The glow, the sparkles and the portraits are placed from here, so they follow
// when the panel is resized.
constexpr float PanelTop = PanelBottom + PanelHeight;
// The portraits end at the thigh, so they stand this far down behind the panel.
constexpr float PortraitSink = 90.0f;
// The portraits stand this far to either side of the centre. Being 640 wide and 510 apart, they
// overlap by 130.
constexpr float PortraitSpread = 255.0f;

// The listener stands in violet shade, which suits the room better than grey.
constexpr auto Dusk = engine::Color::Hex(0x9C8CBA);

// Three rows start at 52, 198 and 344, with 12 between them. The last ends at 478, which leaves 52
// of the 530 panel below, the same as above.
constexpr float ChoiceTop = 52.0f;
constexpr float ChoiceHeight = 134.0f;
constexpr float ChoicePitch = 146.0f;

// The pivot at the bottom centre makes the offset that of the lower edge: 730 - 90 = 640, which
// the panel hides, as it reaches up to 730.
engine::Image& AddPortrait(Parent frame, std::string name, float x) {
    const Place place = Bottom(PanelTop - PortraitSink, x).Size(640, 860).Pivot(0.5f, 0.0f);
    return Picture(frame, std::move(name), "", place);
}

// The emitter's own box is one unit in size; the area setting spreads the sparkles. They fade in
// over the first fifth of their life and out over the last three tenths, so none appears or
// vanishes abruptly.
void AddStardust(Parent frame) {
    Box(frame, "Stardust", Bottom(PanelTop).Size(1))
        .Add<engine::ParticleEmitter>(engine::ParticleSettings{
            .sprites = {engine::Sprite::Load("fx/sparkle"), engine::Sprite::Load("fx/star")},
            .colors = {color::Gold, color::Rose, color::White},
            .rate = 3.0f,
            .loop = true,
            .realTime = true,
            .area = {1080, 500},
            .lifetime = {4, 7},
            .direction = {85, 95},
            .speed = {70, 150},
            .sway = 24,
            .size = {22, 56},
            .alphaOverLife = {{0, 0}, {0.2f, 0.8f}, {0.7f, 0.8f}, {1, 0}},
        });
}

// Faint doodles, as on notepaper.
void AddWatermark(Parent panel) {
    const engine::Color tint = color::Rose.WithAlpha(0.2f);
    Shape(panel, "Heart", "fx/heart", tint, BottomLeft(52, 48).Size(104))
        .GetTransform()
        .SetRotation(14);
    Shape(panel, "Star", "fx/star", tint, BottomLeft(160, 46).Size(62))
        .GetTransform()
        .SetRotation(-12);
    Shape(panel, "Note", "fx/note", tint, BottomLeft(226, 66).Size(56));
}

// Turns the player's own room into a stage.
void AddStage(StoryLitePopup& popup) {
    // The whole stage hangs from this one box, so SetContentVisible can switch it through
    // contentFrame.
    auto& frame = Box(popup, "Stage");
    Shape(frame, "Shade", "kit/fade", color::Dim.WithAlpha(0.9f), Bottom().Wide(1500));
    Shape(frame, "Footlight", "kit/glow", color::Rose.WithAlpha(0.5f),
          Bottom(PanelTop - 400).Size(1500, 1300));
    AddStardust(frame);
    Shape(frame, "Valance", "curtain/valance", color::White, Top().Wide(250));
    popup.contentFrame = frame;
    popup.dimColor = Dusk;
    popup.leftPortrait = AddPortrait(frame, "LeftPortrait", -PortraitSpread);
    popup.rightPortrait = AddPortrait(frame, "RightPortrait", PortraitSpread);
}

void AddCurtain(StoryLitePopup& popup) {
    // If the asset does not load, curtainSkeleton stays null and the popup changes scenes at once,
    // without a curtain.
    if (const auto skeleton = engine::Assets::Load<engine::Skeleton>("skeletons/Curtain.json")) {
        popup.curtainSkeleton = Hidden(Box(popup, "Curtain")).Add<engine::SkeletonPlayer>(skeleton);
    }
}

void AddNameTag(StoryLitePopup& popup, Parent panel) {
    popup.nameTagLeftSprite = ButtonSprite(Tone::Primary);
    popup.nameTagRightSprite = ButtonSprite(Tone::Skill);
    // The width of 0 leaves the size to the row: the name, at most 620, plus 52 on either side.
    auto& tag = Shape(panel, "NameTag", "", color::White, TopLeft().Size(0, 104));
    ArrangeInRow(tag, {.padding = engine::Margins::Symmetric(52.0f, 0.0f)});
    popup.nameTagRoot = tag.Owner();
    popup.speakerText = Text(tag, "Speaker", "", style::Outlined);
    popup.speakerText->SetKind(engine::TextKind::Basic);
    LimitWidth(*popup.speakerText, 620);
}

void AddChoices(StoryLitePopup& popup, Parent panel) {
    constexpr std::array Icons = {"ui/emoji/heart", "ui/emoji/star", "ui/emoji/music"};
    // Icons is indexed by the same counter, so it needs at least ChoiceCount entries.
    for (int index = 0; index < StoryLitePopup::ChoiceCount; ++index) {
        const Place place =
            Top(ChoiceTop + ChoicePitch * static_cast<float>(index)).Wide(ChoiceHeight, 40);
        // No handler is added here, unlike for Next and Claim; Show calls BindChoiceButtons for
        // these.
        const auto choice =
            Button(panel, fmt::format("Choice{}", index + 1), {.tone = Tone::Plain}, place);
        Picture(choice.content, "Icon", Icons[index], Left(26).Size(68));
        Text(choice.content, "Label", "", style::Body.Left(), Fill(114, 10, 26, 10))
            .SetKind(engine::TextKind::Basic);
        popup.choiceButtons[index] = choice;
    }
    popup.choiceHand = Hidden(Hand(panel));
}

void AddClaimButton(StoryLitePopup& popup, Parent panel) {
    const auto claim = Button(panel, "Claim", {.tone = Tone::Buy}, Bottom(-36).Size(620, 150));
    Label(claim.content, "Label", LocalizationKeys::Common::ActionClaim, style::Outlined,
          Left(30).Size(260, 100));
    // LocalizeLabels recognises the amount by this reference and writes the claim label into the
    // other text.
    popup.claimRewardText =
        Amount(claim.content, "Reward", "ui/coin", style::Reward.Sized(58), Right(30).Size(290, 90))
            .text;
    popup.buttonClaim = claim;
    popup.claimGroup = claim.button.Owner().GetOrAdd<engine::CanvasGroup>();
    claim.button.onClick.Add({&popup, &StoryLitePopup::_OnButtonClaim});
}

void AddChatPanel(StoryLitePopup& popup) {
    auto& panel = Panel(popup, "ChatPanel", Bottom(PanelBottom).Wide(PanelHeight, 28));
    // Taps on the panel pass through to the blocker behind it, so they turn the page too.
    panel.SetHitTarget(false);
    popup.chatPanel = panel.Owner();
    AddWatermark(panel);
    AddNameTag(popup, panel);

    // Literal, since a line may hold the name that the player typed.
    popup.bodyText =
        Text(panel, "Body", "", style::Body.Sized(50).Left().Top(), Fill(68, 130, 68, 76));
    popup.bodyText->SetKind(engine::TextKind::Basic);

    const auto next = Button(panel, "Next", {.key = LocalizationKeys::Common::ActionNext},
                             BottomRight(44, -30).Size(320, 130));
    popup.buttonNext = next;
    next.button.onClick.Add({&popup, &StoryLitePopup::_OnButtonNext});
    AddClaimButton(popup, panel);
    AddChoices(popup, panel);
}

} // namespace

void BuildStoryLitePopup(engine::Object& root) {
    auto& popup = root.Add<StoryLitePopup>();
    kit::GuardArrival(popup);

    // It keeps taps from the game, and lets a tap anywhere turn the page.
    auto& blocker = TapArea(root, "Blocker");
    blocker.onClick.Add({&popup, &StoryLitePopup::_OnButtonNext});
    popup.blocker = blocker.Owner();

    // Siblings added later lie in front. SetCurtainLayerTop and SetCurtainLayerBehindChat change
    // the curtain's place afterwards.
    AddStage(popup);
    AddCurtain(popup);
    AddChatPanel(popup);
}
