/*
 * Compares decoded film frames with a still picture, then plays truncated copies of the film
 * through the player. The decoder is driven by hand, one picture a call, while the player advances
 * with the engine's stepped time and draws into a shared texture.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"
#include "engine/system/Files.h"
#include "engine/video/VideoPlayer.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using Video = EngineTest;

constexpr const char* Film = "creatives/comet-portrait.ogv";

TEST_F(Video, FramesHaveTheColoursOfTheDrawingAndMove) {
    const Bitmap still = Bitmap::Decode(Assets::Read("creatives/comet-portrait.png").bytes);
    VideoDecoder decoder(Assets::Read(Film).bytes);
    decoder.DecodeNext();
    const Bitmap first = decoder.Picture();

    // Samples the middle column near the top and two thirds down; 12 per channel leaves room for
    // compression loss.
    for (const float down : {0.02f, 0.66f}) {
        const Pixel drawn = still.At(still.width / 2, static_cast<int>(still.height * down));
        const Pixel decoded = first.At(first.width / 2, static_cast<int>(first.height * down));
        EXPECT_NEAR(decoded.r, drawn.r, 12);
        EXPECT_NEAR(decoded.g, drawn.g, 12);
        EXPECT_NEAR(decoded.b, drawn.b, 12);
    }
    decoder.DecodeNext();
    EXPECT_FALSE(decoder.Picture().pixels == first.pixels);
    // Two pictures are decoded before this loop, so with N frames its N - 1 calls make N + 1 in
    // total, which wraps round to the first picture.
    for (int frame = 1; frame < decoder.FrameCount(); ++frame) {
        decoder.DecodeNext();
    }
    EXPECT_TRUE(decoder.Picture().pixels == first.pixels);
}

TEST_F(Video, AFileThatIsCutShortPlaysWhatItHasOrIsNamedInAnError) {
    const std::string bytes = Assets::Read(Film).bytes;
    const Files::Path file = DataFolder() / "cut.ogv";
    const auto target = std::make_shared<Texture>(2, 2);
    auto& player = NewObject().Add<VideoPlayer>();

    Files::Write(file, bytes.substr(0, 100));
    player.Play(file, target);
    EXPECT_EQ(TakeErrors("cut.ogv"), 1);
    EXPECT_FALSE(player.IsPlaying());

    Files::Write(file, bytes.substr(0, bytes.size() / 2));
    player.Play(file, target);
    StepSeconds(1);
    // The texture starts at 2 by 2, so this width shows that the player resized it.
    EXPECT_EQ(target->Width(), 432);
    EXPECT_TRUE(player.IsPlaying());
    StepSeconds(2);
    EXPECT_FALSE(player.IsPlaying());
}

} // namespace
