#pragma once

#include "engine/assets/Sprite.h"
#include "foundation/ui/BasePopup.h"
#include "ui/main/pk/SoftMask.h"

#include <optional>

namespace engine {
class Text;
}

struct PkEnemySession;

// Where a fighter's picture stands in her frame.
struct ImagePosScaleData {
    engine::Vec2 Position;
    engine::Vec2 Scale{1.0f, 1.0f};
};

namespace Quillon::UI {

// The versus screen, for the form of the duel that runs in a popup. The game plays the other form.
class PkPopup final : public BasePopup {
public:
    // One fighter's half of the screen.
    struct Side {
        engine::Ref<engine::Image> bgImage;
        engine::Ref<engine::Image> charImage;
        engine::Ref<engine::Text> name;
        engine::Ref<engine::Text> rank;
        engine::Ref<engine::Image> avatar;
        engine::Ref<engine::Image> maskImage;
        std::vector<engine::Ref<engine::Graphic>> maskedGraphics;
        // By the idol's outfit slot, or by the rival's look.
        std::vector<ImagePosScaleData> imagePosScaleData;
    };

    // The default look, then this many outfits; later ones show no figure.
    static constexpr int OutfitSlots = 26;

    Side idol;
    Side enemy;
    std::shared_ptr<const engine::Shader> _softMaskShader;
    // Which picture of the worn outfit's set to show, by outfit slot.
    std::vector<int> _idolImageIndexes;
    std::vector<engine::Sprite> _bgSprites;
    std::vector<engine::Sprite> _enemySprites;

    void PreparePkPresentation();

private:
    void OnEnabled() override;
    void OnLateFrame() override;
    void InitializeSoftMasks();
    void ShowIdol();
    void ShowEnemy(const PkEnemySession& rival);

    std::optional<SoftMask> _idolSoftMask;
    std::optional<SoftMask> _enemySoftMask;
};

} // namespace Quillon::UI

using Quillon::UI::PkPopup;
