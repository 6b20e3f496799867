/*
 * Swaps outfits and rooms in a launched game and checks that the textures of the earlier ones are
 * let go. The baseline is measured once, before each loop, so art that stays behind adds up and
 * breaks the bound within a few rounds. BytesInUse plays on and takes a shot before it counts,
 * because a texture that was never drawn would be missing from the total.
 */
#include "core/closet/ClosetService.h"
#include "core/game/GameController.h"
#include "data/content/ContentKeys.h"
#include "data/save/StaticVariables.h"
#include "engine/render/Texture.h"
#include "support/GameTest.h"

namespace {

// Outfits and rooms differ in size, but by less than the smallest of them takes.
constexpr std::size_t OutfitSpread = 6'000'000;
constexpr std::size_t RoomSpread = 8'000'000;

class ArtMemory : public GameTest {
protected:
    ArtMemory() {
        Play(R"(
            include setups/returning.play
            save closetDataVersion 1
            save closetLevel 60
            frame 0.1
            include setups/launch.play
        )");
    }

    // Textures are loaded when they are first drawn.
    std::size_t BytesInUse() {
        Play("wait 2\n shot /dev/null");
        return engine::Texture::TotalBytes();
    }
};

TEST_F(ArtMemory, HoldsOnlyTheOutfitThatIsWorn) {
    const std::size_t before = BytesInUse();
    for (const TypeCloset outfit : {TypeCloset::Closet_1, TypeCloset::Closet_8,
                                    TypeCloset::Closet_27, TypeCloset::Closet_29}) {
        ClosetService::Equip(outfit);
        EXPECT_LT(BytesInUse(), before + OutfitSpread);
        EXPECT_EQ(StaticVariables::UserData().closetCurrent, outfit);
    }
}

TEST_F(ArtMemory, HoldsOnlyTheRoomThatIsLivedIn) {
    const std::size_t before = BytesInUse();
    // The counter bounds the moves and labels a failure; UpdateData itself takes no house.
    for (int house = 2; house <= ContentKeys::HouseCount; ++house) {
        ASSERT_TRUE(GameController::Instance()->UpdateData());
        EXPECT_LT(BytesInUse(), before + RoomSpread) << "house " << house;
    }
}

} // namespace
