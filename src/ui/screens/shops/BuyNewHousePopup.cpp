/*
 * Sells the move into the next house. Showing the popup fixes the price and the right to buy,
 * draws the texts, and ends in RefreshRoomContentState, which decides whether the button can be
 * pressed. Buying passes through the same check before the game is updated and the coins are
 * taken. Content pack events, followed from AddListener to RemoveListener, lead back to it too, so
 * the button and the hint keep up with the download.
 */
#include "ui/screens/shops/BuyNewHousePopup.h"

#include "core/game/GameController.h"
#include "data/DataManager.h"
#include "data/content/ContentDeliveryManager.h"
#include "data/content/ContentKeys.h"
#include "data/save/StaticVariables.h"
#include "engine/log/Log.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/events/Listening.h"
#include "foundation/localization/GameLocalization.h"
#include "foundation/localization/LocalizationKeys.h"
#include "foundation/tools/NumberShortFormatter.h"
#include "ui/main/GamePlayUI.h"
#include "ui/screens/DownloadProgress.h"

namespace Keys = LocalizationKeys;

namespace {

std::optional<HouseType> NextHouse() {
    return DataManager::TryGetNextRoomType(StaticVariables::HouseTypeCurrent());
}

// The rank that the next house asks for, when the player has not reached it.
const RankFollowerItemData* FindMissingRank() {
    // The gate item of the next room holds the needed rank in IndexDependency. If that is 5, a
    // player at rank index 4 gets the data of rank 5, and one at 5 or above gets null, as does a
    // player with no next room item.
    const RoomItemData* gate = DataManager::TryGetNextRoomItemData(GateItemIndex);
    if (!gate || StaticVariables::IndexCurrentRankFollower() >= gate->IndexDependency) {
        return nullptr;
    }
    return DataManager::TryGetRankFollowerData(gate->IndexDependency);
}

} // namespace

void BuyNewHousePopup::_OnBuy() {
    GameController* game = GameController::Instance();
    // The content check stands first, so UpdateData runs only when the house may be bought and its
    // pack is ready. If any of the tests fails, no coins are taken.
    if (!RefreshRoomContentState(true) || !game || !game->UpdateData()) {
        return;
    }
    // The popup stays on screen while it hides, and the house after this one is not paid for.
    _canBuyRoom = false;
    btnBuy->SetInteractable(false);
    // This is the price worked out when the popup was shown. It is not asked for again here, since
    // UpdateData has already run and the current room may be another one.
    StaticVariables::AddCoin(-price);
    Hide();
}

void BuyNewHousePopup::OnShowStarted() {
    BasePopup::OnShowStarted();
    price = DataManager::GetTotalPriceToMaxCurrentRoom();
    // This is set before anything is drawn, because DrawRequirement and RefreshRoomContentState
    // both read it.
    _canBuyRoom = DataManager::CanBuyNextRoom();
    _isShowingRoomDownload = false;

    textCountCoin->SetText(NumberShortFormatter::Format(price, 1));
    textCountCoin->Owner().SetActive(price > 0);
    textFree->Owner().SetActive(price.IsZero());
    DrawPreview();
    DrawRequirement();
    ApplyLocalizedRoomName();
    // This comes last because it may replace the hint that DrawRequirement has just written with
    // the state of the download.
    RefreshRoomContentState(true);
}

void BuyNewHousePopup::OnHideCompleted() {
    // From here on pack events are ignored, as OnContentPackChanged tests this flag first.
    _canBuyRoom = false;
    if (GamePlayUI* mainScreen = GamePlayUI::Find()) {
        mainScreen->EndOverlayTutorialSuppress();
    }
    BasePopup::OnHideCompleted();
}

void BuyNewHousePopup::AddListener() {
    BasePopup::AddListener();
    FollowPacks(true);
}

void BuyNewHousePopup::RemoveListener() {
    BasePopup::RemoveListener();
    FollowPacks(false);
}

// Subscribing and unsubscribing share one list of events and one handler, so the two cannot drift
// apart.
void BuyNewHousePopup::FollowPacks(bool listens) {
    ListenTo(listens, {EventName::OnContentPackStateChanged, EventName::OnContentPackProgress},
             {this, &BuyNewHousePopup::OnContentPackChanged});
}

void BuyNewHousePopup::OnContentPackChanged(EventName, const EventData& pack) {
    const ContentDeliveryManager* content = ContentDeliveryManager::Instance();
    if (_canBuyRoom && content && content->IsKeyAffectedBy(NextRoomKey(), pack)) {
        // An event only redraws. Passing true would let a pack that has just failed be requested
        // again by its own event.
        RefreshRoomContentState(false);
    }
}

void BuyNewHousePopup::DrawPreview() {
    const HouseType house = StaticVariables::HouseTypeCurrent();
    // The index is the current house, not the next: house value 2 shows sprites[2]. A negative
    // value becomes a huge one in this cast and fails the range test, in which case the old
    // picture stays.
    const auto index = static_cast<std::size_t>(house);
    if (index < sprites.size()) {
        imageRoom->SetSprite(engine::Sprite::Load(sprites[index]));
    } else {
        engine::Log::Warning(
            "[BuyNewHousePopup] Thieu sprite preview cho room sau {0} (index {1}).",
            engine::EnumName(house), index);
    }
}

void BuyNewHousePopup::DrawRequirement() {
    // A rank is named only when the house cannot be bought and a rank is missing. A player who is
    // held back by something else gets the general text.
    const RankFollowerItemData* rank = _canBuyRoom ? nullptr : FindMissingRank();
    if (!rank) {
        GameLocalization::SetText(textDependency, Keys::Gameplay::HouseDependencyNewHouse);
        return;
    }
    // The function captures the pointer, not the name, so the rank data must stay in place for as
    // long as it can be called.
    const auto rankName = [rank] {
        return TextArguments{
            GameLocalization::GetWithFallback(Keys::Content::RankName(rank->Index), rank->Rank)};
    };
    GameLocalization::SetTextDynamic(textDependency, Keys::Gameplay::HouseDependencyUnlockAt,
                                     {this, rankName});
}

void BuyNewHousePopup::ApplyLocalizedRoomName() {
    const std::optional<HouseType> next = NextHouse();
    if (!next) {
        return;
    }
    const RoomItemData* gate = DataManager::TryGetNextRoomItemData(GateItemIndex);
    const std::string fallback = gate ? gate->Name : engine::EnumName(*next);
    // The house and the fallback are captured by value, since both locals are gone once this
    // method returns. The number shown is the house value plus one, so value 2 reads as 3.
    const auto numberAndName = [house = *next, fallback] {
        const std::string key = Keys::Content::RoomName(house, GateItemIndex);
        return TextArguments{static_cast<int>(house) + 1,
                             GameLocalization::GetWithFallback(key, fallback)};
    };
    GameLocalization::SetTextDynamic(textRoomName, Keys::UI::BuyNewHouseRoomFormat,
                                     {this, numberAndName});
}

bool BuyNewHousePopup::RefreshRoomContentState(bool requestDownload) {
    if (!_canBuyRoom) {
        btnBuy->SetInteractable(false);
        return false;
    }
    ContentDeliveryManager* content = ContentDeliveryManager::Instance();
    const std::string key = NextRoomKey();
    // Only a pack that the manager knows and does not have ready holds the purchase back. Without
    // a manager, or with a key unknown to it, the house counts as ready.
    const bool isReady = !content || !content->HasKey(key) || content->IsReady(key);
    btnBuy->SetInteractable(isReady);
    if (isReady) {
        // The exchange clears the flag and tells whether the download had taken over the hint.
        // Only then does the requirement text have to be put back.
        if (std::exchange(_isShowingRoomDownload, false)) {
            DrawRequirement();
        }
        return true;
    }

    _isShowingRoomDownload = true;
    DrawDownloadStatus(*content);
    const ContentPackState state = content->GetState(key);
    // A pack that is loading or waiting for Wi-Fi is not requested twice. After a request the
    // method calls itself to draw the new state, with false, so it goes no deeper than one level.
    // The outer call still returns false, so buying takes another press.
    if (requestDownload && state != ContentPackState::Downloading &&
        state != ContentPackState::WaitingForWifi) {
        content->EnsureAvailable(key, nullptr, true);
        RefreshRoomContentState(false);
    }
    return false;
}

void BuyNewHousePopup::DrawDownloadStatus(const ContentDeliveryManager& content) {
    const std::string key = NextRoomKey();
    if (content.GetState(key) == ContentPackState::Failed) {
        GameLocalization::SetText(textDependency, Keys::UI::NetworkNoConnectionMessage);
    } else {
        ShowDownloadProgress(textDependency, key);
    }
}

std::string BuyNewHousePopup::NextRoomKey() {
    const std::optional<HouseType> next = NextHouse();
    return next ? ContentKeys::RoomPrefab(*next) : std::string();
}
