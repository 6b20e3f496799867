#pragma once

#include "engine/values/BigInteger.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/ui/BasePopup.h"

#include <string>
#include <vector>

namespace engine {
class Image;
class Text;
} // namespace engine

class ContentDeliveryManager;

namespace Quillon::UI {

// Offers the move into the next house, for what the rest of this one would cost. The move also
// asks for a rank, and waits for the new house's content pack.
class BuyNewHousePopup final : public BasePopup {
public:
    // The hint: what is still missing, or how the download is going.
    engine::Ref<engine::Text> textDependency;
    engine::Ref<engine::Text> textRoomName;
    engine::Ref<engine::Image> imageRoom;
    engine::Ref<engine::Text> textCountCoin;
    engine::Ref<engine::Text> textFree;
    engine::Ref<engine::Button> btnBuy;
    // For each house, the address of a picture of the one after it.
    std::vector<std::string> sprites;

    void _OnBuy();

private:
    void OnShowStarted() override;
    void OnHideCompleted() override;
    void AddListener() override;
    void RemoveListener() override;
    void FollowPacks(bool listens);
    void OnContentPackChanged(EventName, const EventData& pack);

    void DrawPreview();
    void DrawRequirement();
    void ApplyLocalizedRoomName();
    // Whether the next house can be bought now.
    bool RefreshRoomContentState(bool requestDownload);
    void DrawDownloadStatus(const ContentDeliveryManager& content);
    static std::string NextRoomKey();

    // Both are fixed when the popup is shown.
    engine::BigInteger price;
    bool _canBuyRoom = false;
    bool _isShowingRoomDownload = false;
};

} // namespace Quillon::UI

using Quillon::UI::BuyNewHousePopup;
