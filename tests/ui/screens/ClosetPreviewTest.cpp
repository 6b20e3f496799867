/*
 * Opens the closet popup in a launched game and works on its idol preview: one test follows the
 * lifetime of the shown texture, the other applies animation curves to a material.
 */
#include "data/content/ContentDeliveryManager.h"
#include "data/content/ContentKeys.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "foundation/ui/UIManager.h"
#include "support/GameTest.h"
#include "ui/screens/closet/ClosetIdolPreview.h"
#include "ui/screens/closet/ClosetPopup.h"
#include "ui/screens/closet/ClosetPreviewUpgradeData.h"

namespace {

class ClosetPreview : public GameTest {
protected:
    void SetUp() override {
        Play(R"(include setups/veteran.play
                tap Closet
                until ClosetPopup)");
        preview = UIManager::FindPopup<ClosetPopup>(PopupId::ClosetPopup)->idolPreview;
    }

    engine::Ref<ClosetIdolPreview> preview;
};

} // namespace

TEST_F(ClosetPreview, ThePictureHoldsItsArtUntilItIsCleared) {
    Play(R"(press Closet_2
            wait 1)");
    // A weak pointer, so that the test does not itself keep the texture alive and expired() tells
    // whether anyone else does.
    const std::weak_ptr<const engine::Texture> art =
        preview->previewImage->GetSprite().GetTexture();
    ContentDeliveryManager::Instance()->ReleaseAsset(ContentKeys::Closet(TypeCloset::Closet_2));
    Play("wait 1");
    EXPECT_FALSE(art.expired());

    Play(R"(tap Close
            until GamePlayUI)");
    EXPECT_TRUE(art.expired());
}

TEST_F(ClosetPreview, TheUpgradeWritesOnlyChannelsThatAColourHas) {
    ClosetPreviewUpgradeData animation;
    // A colour has channels 0 to 3. Of these only 1 exists, so just the second component may
    // become 0.25, while 4, the first one past the end, and 400 must change nothing.
    for (const int channel : {1, 4, 400}) {
        animation.materialCurves.push_back({"_FlashColor", channel, {{0.0f, 0.25f}}});
    }
    engine::Material material = *preview->upgradeMaterial;
    engine::Vec4 expected = material.GetVector("_FlashColor");
    expected[1] = 0.25f;
    animation.ApplyMaterial(material, 0.0f);
    EXPECT_EQ(material.GetVector("_FlashColor"), expected);
}
