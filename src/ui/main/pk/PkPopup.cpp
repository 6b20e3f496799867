/*
 * Fills the two halves of the versus screen and keeps their soft masks up to date.
 * PreparePkPresentation reads the player's saved state and the current rival session, and passes
 * both through the shared helpers ShowFighter and ShowFigure. The masks are made once, on the
 * first enable that finds a shader, and refreshed each late frame. BuildPkPopup must have filled
 * both sides and the sprite tables first.
 */
#include "ui/main/pk/PkPopup.h"

#include "core/closet/ClosetDataSO.h"
#include "core/game/GameController.h"
#include "core/pk/PkEnemySession.h"
#include "core/visuals/IdolController.h"
#include "data/DataManager.h"
#include "data/save/StaticVariables.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/values/Random.h"
#include "foundation/tools/StringsSafeAccess.h"
#include "foundation/tools/ZORDebug.h"

using namespace engine;

namespace {

void ShowFighter(const PkPopup::Side& side, const std::string& name, const std::string& rank,
                 const Sprite& avatar) {
    side.name->SetText(name);
    // A blank rank clears the line, where formatting it would leave the words around an empty
    // place.
    side.rank->SetText(IsBlank(rank) ? "" : Format(StringsSafeAccess::FORMAT_TEXT_RANK, rank));
    side.avatar->SetSprite(avatar);
}

bool IsIndexOf(const auto& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

// False when there is no such figure.
bool ShowFigure(const PkPopup::Side& side, const Sprite& sprite, int index) {
    // Checked before anything is changed, so a refused figure leaves the picture as it was.
    if (!sprite || !IsIndexOf(side.imagePosScaleData, index)) {
        return false;
    }
    side.charImage->SetSprite(sprite);
    // Follows SetSprite, because the native size is that of the sprite now set.
    side.charImage->SetNativeSize();
    side.charImage->GetTransform().SetPosition(side.imagePosScaleData[index].Position);
    side.charImage->GetTransform().SetScale(side.imagePosScaleData[index].Scale);
    return true;
}

// Slot 0 is the default look, so outfits move up by one: number 0 gives slot 1 and 25 gives 26.
// Number 26 gives -1, which IsIndexOf rejects.
int OutfitSlot(TypeCloset outfit) {
    if (outfit == TypeCloset::None) {
        return 0;
    }
    const int number = static_cast<int>(outfit);
    return number >= 0 && number < PkPopup::OutfitSlots ? number + 1 : -1;
}

} // namespace

void PkPopup::PreparePkPresentation() {
    const GameController* game = GameController::Instance();
    const PkEnemySession* rival = game ? game->TryGetCurrentPkEnemy() : nullptr;
    ShowIdol();
    // Without a game or a session, a default rival is shown, so the texts and avatar of an earlier
    // one do not linger.
    ShowEnemy(rival ? *rival : PkEnemySession());
}

void PkPopup::OnEnabled() {
    InitializeSoftMasks();
    // Brings the masks up to date at once instead of waiting for the next late frame.
    OnLateFrame();
}

void PkPopup::OnLateFrame() {
    // Both masks are made together, so testing one covers the other.
    if (_idolSoftMask) {
        _idolSoftMask->UpdateSoftMaskMaterial();
        _enemySoftMask->UpdateSoftMaskMaterial();
    }
}

void PkPopup::InitializeSoftMasks() {
    if (!_softMaskShader) {
        ZORDebug::LogError("PkPopup soft-mask shader is missing.", &Owner());
    } else if (!_idolSoftMask) {
        _idolSoftMask.emplace(_softMaskShader, "Idol", idol.maskImage, idol.maskedGraphics);
        _enemySoftMask.emplace(_softMaskShader, "Enemy", enemy.maskImage, enemy.maskedGraphics);
    }
}

void PkPopup::ShowIdol() {
    const RankFollowerItemData* rank =
        DataManager::TryGetRankFollowerData(StaticVariables::IndexCurrentRankFollower());
    ShowFighter(idol, StaticVariables::IdolName(), rank ? rank->Rank : "",
                ClosetDataSO::GetAvatar(StaticVariables::TypeClosetCurrent()));

    GameController* game = GameController::Instance();
    if (const Sprite room = game ? game->TryGetCurrentRoomSprite() : Sprite()) {
        idol.bgImage->SetSprite(room);
        idol.bgImage->SetNativeSize();
    }
    const int slot = OutfitSlot(StaticVariables::TypeClosetCurrent());
    // The slot indexes two tables: the picture's number here, and its placement in ShowFigure.
    if (game && game->IdolController && IsIndexOf(_idolImageIndexes, slot)) {
        ShowFigure(idol, game->IdolController->TryGetLoadedSprite(_idolImageIndexes[slot]), slot);
    }
}

void PkPopup::ShowEnemy(const PkEnemySession& rival) {
    ShowFighter(enemy, rival.Name, rival.RankName, rival.Avatar);

    std::vector<Sprite> backgrounds = _bgSprites;
    // Works on a copy, so that the random pick cannot land on a sprite that failed to load while
    // _bgSprites keeps its order.
    std::erase(backgrounds, Sprite());
    if (!backgrounds.empty()) {
        enemy.bgImage->SetSprite(Random::Pick(backgrounds));
    }
    const int look = rival.VisualIndex;
    // The range test must come first, as it guards the lookup beside it.
    if (!IsIndexOf(_enemySprites, look) || !ShowFigure(enemy, _enemySprites[look], look)) {
        ZORDebug::LogWarning(Format("Missing PK enemy character data at index {0}.", look),
                             &Owner());
    }
}
