/*
 * Checks how assets are found, shared, loaded over frames and read out of bundles, and how sprites
 * are cut into the patches that are drawn. Files written with WriteAsset lie over the packaged
 * ones, while bundles are built in memory by the helpers here. Outfit is the sample type that both
 * routes read from JSON, including references to sprites. Plain loads report a failure as an error
 * and return null, whereas a bundle throws AssetError.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/Bundle.h"
#include "engine/assets/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/system/Files.h"
#include "support/EngineTest.h"

#include <map>

using namespace engine;

namespace {

// A field that the JSON leaves out keeps its default, so the tests can write a price or the
// sprites alone.
struct Outfit {
    int price = 0;
    std::vector<Sprite> sprites;
    ENGINE_FIELDS(price, sprites)
};

// The layout is an eight-byte mark, the index length in four bytes with the lowest first, the
// index and then the contents. An index of 300 bytes has the length bytes 44, 1, 0, 0.
std::string BundleBytes(const std::string& index, const std::string& contents) {
    std::string bytes = "RLBUNDLE";
    for (int shift = 0; shift < 32; shift += 8) {
        bytes += static_cast<char>(index.size() >> shift);
    }
    return bytes + index + contents;
}

// Offsets count from the start of the contents, so each is taken before its bytes are appended:
// entries of 3 and 5 bytes become [0, 3] and [3, 5]. The map puts the entries in order of name,
// whatever order they are listed in.
std::string BundleOf(const std::map<std::string, std::string>& entries) {
    Json index;
    std::string contents;
    for (const auto& [name, bytes] : entries) {
        index.Set(name, Json::Array{contents.size(), bytes.size()});
        contents += bytes;
    }
    return BundleBytes(index.ToString(), contents);
}

class AssetsTest : public EngineTest {
protected:
    std::string OutfitBundle() const {
        Bitmap(8, 4).SavePng(DataFolder() / "page.png");
        return BundleOf({
            {"page.png", Files::Read(DataFolder() / "page.png")},
            {"atlas.json", R"({"pages": ["page.png"], "sprites":
                {"ui/coin": {"page": 0, "rect": [2, 0, 4, 1], "size": [40, 10]}}})"},
            {"outfit.json", R"({"sprites": ["ui/coin", "ui/heart", null]})"},
        });
    }
};

TEST_F(AssetsTest, AnAssetIsSharedWhileItIsHeldAndReadAgainAfterwards) {
    WriteAsset("outfit.json", R"({"price": 1})");
    std::shared_ptr<Outfit> outfit = Assets::Load<Outfit>("outfit.json");
    WriteAsset("outfit.json", R"({"price": 2})");
    // The pointers are compared: while the first outfit is held, the changed file is not read.
    EXPECT_EQ(Assets::Load<Outfit>("outfit.json"), outfit);
    outfit.reset();
    EXPECT_EQ(Assets::Load<Outfit>("outfit.json")->price, 2);
}

TEST_F(AssetsTest, TheOverlayReplacesPackagedFiles) {
    // Without this check the test could pass on a packaged file that already had the same
    // contents.
    ASSERT_NE(Assets::Read("sprites.json").bytes, "mine");
    WriteAsset("sprites.json", "mine");
    WriteAsset("Resources/Notes/Hello.txt", "hello");
    EXPECT_EQ(Assets::Read("sprites.json").bytes, "mine");
    // A resource is named without its folder Resources and without its extension.
    EXPECT_EQ(Assets::LoadResource<AssetFile>("Notes/Hello")->bytes, "hello");
    EXPECT_EQ(Assets::LoadResource<AssetFile>("Notes/Absent"), nullptr);
}

TEST_F(AssetsTest, WhatIsMissingOrBrokenIsAnErrorThatNamesIt) {
    WriteAsset("cut.json", R"({"price": )");
    WriteAsset("mistyped.json", R"({"price": []})");
    WriteAsset("inner/fine.json", "{}");
    // The last two addresses lead to a file that exists and is valid, so it is the form of the
    // address that is refused: a path with a parent step, and an absolute one.
    const std::string absolute = Assets::Locate("inner/fine.json")->string();
    for (const std::string address : {"absent.json", "cut.json", "mistyped.json",
                                      "inner/../inner/fine.json", absolute.c_str()}) {
        EXPECT_EQ(Assets::Load<Outfit>(address), nullptr) << address;
        EXPECT_EQ(TakeErrors(address), 1) << address;
    }
    EXPECT_FALSE(Sprite::Load("ui/absent"));
    EXPECT_EQ(TakeErrors("ui/absent"), 1);
}

TEST_F(AssetsTest, LoadsEndOnTheNextFrameUnlessReleased) {
    WriteAsset("outfit.json", R"({"price": 3})");
    const auto kept = Assets::LoadAsync<Outfit>("outfit.json");
    const auto released = Assets::LoadAsync<Outfit>("outfit.json");
    const auto failed = Assets::LoadAsync<Outfit>("absent.json");
    int completions = 0;
    // The list holds copies of the handles, so a callback added through a copy has to reach the
    // same load.
    for (const AssetLoadHandle& load : {kept, released, failed}) {
        load.OnCompleted(Callback<>::Unowned([&] { ++completions; }));
    }
    released.Release();
    EXPECT_FALSE(kept.IsDone());

    StepFrames();
    // A failed load completes too, but a released one never calls back. Releasing it leaves the
    // other load of the same address untouched.
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(kept.Result()->price, 3);
    EXPECT_EQ(released.Result(), nullptr);
    EXPECT_FALSE(failed.Succeeded());
    EXPECT_NE(failed.Error().find("absent.json"), std::string::npos);
}

TEST_F(AssetsTest, ALabelLoadsEveryAssetThatCarriesIt) {
    WriteAsset("labels.json", R"({"outfits": ["a/Summer.json", "b/Winter.json"]})");
    WriteAsset("a/Summer.json", R"({"price": 1})");
    WriteAsset("b/Winter.json", R"({"price": 2})");
    const auto outfits = Assets::LoadLabelAsync<Outfit>("outfits");
    const auto unknown = Assets::LoadLabelAsync<Outfit>("hats");
    StepFrames();
    ASSERT_EQ(outfits.Result()->size(), 2U);
    // The name is the file's own, without folder or extension, and the results keep the order of
    // the label's list.
    EXPECT_EQ(outfits.Result()->back().name, "Winter");
    EXPECT_EQ(outfits.Result()->back().asset->price, 2);
    EXPECT_FALSE(unknown.Succeeded());
}

TEST_F(AssetsTest, ABundlesSpritesComeFirstOutliveItAndAreFreedWithTheirLastUser) {
    // The heart is loaded and held beforehand, so its texture is already in the first count and
    // does not disturb the comparison.
    const Sprite heart = Sprite::Load("ui/heart");
    const std::size_t bytesBefore = Texture::TotalBytes();
    // The bundle is a temporary that is gone after this statement. From then on the outfit's
    // sprites alone keep its page alive.
    auto outfit = Bundle("pack", OutfitBundle()).Require<Outfit>("outfit");

    EXPECT_EQ(outfit->sprites[0].Size(), (Vec2{40, 10}));
    // The page is 8 by 4 pixels and the rectangle starts at 2, 0 and measures 4 by 1. Across that
    // gives 2/8 to 6/8. Down the page it is the top quarter, and as v runs upwards, it becomes
    // 0.75 to 1.
    EXPECT_EQ(outfit->sprites[0].Uv(), (Rect{{0.25f, 0.75f}, {0.75f, 1}}));
    EXPECT_EQ(outfit->sprites[1], heart);
    EXPECT_FALSE(outfit->sprites[2]);
    EXPECT_GT(Texture::TotalBytes(), bytesBefore);
    outfit.reset();
    EXPECT_EQ(Texture::TotalBytes(), bytesBefore);
}

TEST_F(AssetsTest, DamagedBundlesAreRefused) {
    // In turn: an index that is not an object, a negative offset, a length whose sum with the
    // offset overflows 64 bits, an entry with broken JSON, and a bundle without the entry asked
    // for.
    std::vector<std::string> damaged = {
        BundleBytes("[]", ""),
        BundleBytes(R"({"outfit.json": [-1, 2]})", "{}"),
        BundleBytes(R"({"outfit.json": [1, 9223372036854775807]})", "{}"),
        BundleOf({{"outfit.json", "{"}}),
        BundleOf({{"other.json", "{}"}}),
    };
    // OutfitBundle also writes page.png, which the bundle below reads back, so it has to run
    // first.
    const std::string whole = OutfitBundle();
    // More parts than a sprite can be drawn in.
    damaged.push_back(BundleOf({
        {"page.png", Files::Read(DataFolder() / "page.png")},
        {"atlas.json", R"({"pages": ["page.png"], "sprites": {"ui/coin": {"page": 0,
            "rect": [2, 0, 4, 1], "size": [40, 10], "parts": [[0, 0, 4, 1], [4, 0, 4, 1],
            [8, 0, 4, 1], [12, 0, 4, 1], [16, 0, 4, 1], [20, 0, 4, 1], [24, 0, 4, 1],
            [28, 0, 4, 1], [32, 0, 4, 1], [36, 0, 4, 1]]}}})"},
        {"outfit.json", R"({"sprites": ["ui/coin"]})"},
    }));
    // The page is last in the contents, so a cut near the end leaves outfit.json complete, and the
    // bundle must still be refused.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        damaged.push_back(whole.substr(0, length));
    }
    for (const std::string& bytes : damaged) {
        EXPECT_THROW(Bundle("pack", bytes).Require<Outfit>("outfit"), AssetError) << bytes;
    }
}

TEST(SpriteTest, OnlyTheVisiblePartsAreDrawnAndTheWholeBoxIsThereForShapes) {
    // Two posts, 10 units wide, at the ends of a picture that is 100 wide and clear between them.
    const Sprite sprite({.address = "posts",
                         .texture = Texture::White(),
                         .uv = {{0.5f, 0}, {1, 0.5f}},
                         .size = {100, 50},
                         .trim = {{0, 10}, {100, 50}},
                         .parts = {{{0, 10}, {10, 50}}, {{90, 10}, {100, 50}}}});
    std::vector<SpritePatch> patches;
    for (const SpritePatch& patch : sprite.Patches({{-100, 0}, {100, 50}})) {
        patches.push_back(patch);
    }
    ASSERT_EQ(patches.size(), 2U);
    // The box is twice as wide as the picture, so a post of 10 units covers 20. In the texture it
    // takes a tenth of the width from 0.5 to 1, which is 0.05.
    EXPECT_EQ(patches[0].rect, (Rect{{-100, 10}, {-80, 50}}));
    EXPECT_EQ(patches[0].uv, (Rect{{0.5f, 0}, {0.55f, 0.5f}}));
    EXPECT_EQ(patches[1].rect, (Rect{{80, 10}, {100, 50}}));
    EXPECT_EQ(patches[1].uv, (Rect{{0.95f, 0}, {1, 0.5f}}));

    const SpritePatch whole = sprite.WholePatch({{-100, 0}, {100, 50}});
    // The whole patch spans the trimmed area with the clear middle included. The top 10 units stay
    // out because the trim leaves them out.
    EXPECT_EQ(whole.rect, (Rect{{-100, 10}, {100, 50}}));
    EXPECT_EQ(whole.uv, sprite.Uv());
}

TEST(SpriteTest, BordersKeepTheirSizeUntilTheyNoLongerFit) {
    const Sprite sprite({.address = "panel",
                         .texture = Texture::White(),
                         .size = {100, 100},
                         .trim = {{0, 0}, {100, 100}},
                         .border = {.left = 30, .right = 10}});
    const auto rightEdges = [&](float width) {
        std::vector<float> edges;
        for (const SpritePatch& patch : sprite.Patches({{0, 0}, {width, 50}}, 1)) {
            edges.push_back(patch.rect.max.x);
        }
        return edges;
    };
    // At 400 the borders keep their 30 and 10 and the middle fills the rest. At 20 the 40 units of
    // border do not fit, so both are halved to 15 and 5 and there is no middle patch.
    EXPECT_EQ(rightEdges(400), (std::vector<float>{30, 390, 400}));
    EXPECT_EQ(rightEdges(20), (std::vector<float>{15, 20}));
}

} // namespace
