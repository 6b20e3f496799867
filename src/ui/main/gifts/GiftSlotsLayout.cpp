#include "ui/main/gifts/GiftSlotsLayout.h"

#include "core/gifts/GiftDataSO.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/kit/Kit.h"
#include "ui/main/GamePlayUI.h"
#include "ui/main/gifts/GiftSlotView.h"
#include "ui/rewards/OfferLayout.h"
#include "ui/screens/shops/ProgressItem.h"

namespace {

// The time overlaps the foot of the gift's bubble, so that the column leaves the floor under it to
// the room.
constexpr float BubbleSide = 116.0f;
constexpr float TimeOverlap = 12.0f;
constexpr engine::Vec2 SlotSize{150.0f, BubbleSide + kit::TimePlateHeight - TimeOverlap};
// The picture keeps to the part of the bubble that the time leaves, with room to pulse, so that
// what it writes at its foot stays whole.
constexpr float IconTop = 2.0f;
constexpr float IconSide = BubbleSide - TimeOverlap - 4.0f * IconTop;
constexpr int MostVideos = 5;

void BuildSlot(engine::Object& root) {
    using namespace kit;
    Size(SlotSize.x, SlotSize.y).ApplyTo(root);
    auto& slot = root.Add<GiftSlotView>();
    slot.restSize = SlotSize;

    auto& frame = Box(root, "Frame", Top().Size(SlotSize.x, SlotSize.y));
    slot.frameSlot = frame;
    slot.fadeGroup = frame.Add<engine::CanvasGroup>();
    slot.posShow = frame.GetTransform().Position();
    slot.posHide = slot.posShow - engine::Vec2{220.0f, 0.0f};
    slot.timeShow = 0.35f;
    slot.typeShow = engine::Ease::OutBack;
    slot.typeHide = engine::Ease::InQuad;

    auto& bubble = Shape(frame, "Gift", "kit/circle", color::Glass, Top().Size(BubbleSide));
    Shape(bubble, "Rim", "kit/ring", color::Gold, Fill());
    slot.button = MakeButton(bubble);
    slot.iconGift = Picture(bubble, "Icon", "", Top(IconTop).Size(IconSide));
    slot.darkenOverlay = Picture(*slot.iconGift, "Darken", "", Fill());
    slot.darkenOverlay->SetColor(color::Ink.WithAlpha(0.4f));
    Pulse(*slot.iconGift);

    slot.iconAds = AdMarker(bubble);
    const Plate time = TimePlate(frame, Bottom());
    slot.frameTime = time.image.Owner();
    slot.textTime = time.text;
    slot.progressItem =
        BuildProgressItem(frame, "Videos", MostVideos, Tone::Ad, Bottom().Size(130, 34));
}

} // namespace

void BuildGiftSlots(engine::Object& box, GamePlayUI& screen) {
    using namespace kit;
    auto& column = Column(box, "Slots", {.gap = 0, .align = {0.5f, 1.0f}}, Fill());
    for (int index = 0; index < GiftDataSO::MaxVisibleSlots(); ++index) {
        auto& slot = column.AddChild(fmt::format("Slot{}", index + 1), BuildSlot);
        screen.giftSlots.emplace_back(slot.Get<GiftSlotView>());
    }
}
