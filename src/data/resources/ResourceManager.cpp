#include "data/resources/ResourceManager.h"

#include "data/DataHooks.h"
#include "data/content/ContentDeliveryManager.h"
#include "data/content/ContentKeys.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "foundation/events/EventDispatcher.h"

using engine::EnumName;
using engine::Log;

namespace {

// The rate is stored under this name, so changing it would lose the saved rate.
constexpr std::string_view AfkRateKey = "AfkRate";
constexpr float DefaultAfkRate = 0.05f;

// A null asset was never loaded and has nothing to give back. The delivery manager may already be
// gone when slots are cleared.
void Release(const std::string& key, const std::shared_ptr<void>& asset) {
    if (asset && ContentDeliveryManager::Exists()) {
        ContentDeliveryManager::Instance()->ReleaseAsset(key);
    }
}

} // namespace

template <class Asset>
bool ResourceManager::Slot<Asset>::Settle(const std::string& key,
                                          const std::shared_ptr<Asset>& asset) {
    // The key and callback are taken out before the callback runs, so that a new request made
    // inside it is not mistaken for a repeat and its callback is not wiped.
    inFlightKey.clear();
    const OnLoaded<Asset> callback = std::exchange(pendingCallback, {});
    // With no callback the asset is accepted. A callback that returns false refuses it: the asset
    // is released and the one before it stays current.
    const bool isAccepted = !callback || callback(asset);
    if (!asset || !isAccepted) {
        Release(key, asset);
        return false;
    }
    ReleaseCurrent();
    currentKey = key;
    current = asset;
    return true;
}

template <class Asset>
void ResourceManager::Slot<Asset>::ReleaseCurrent() {
    // Both fields are emptied before the release, so a second call finds nothing to release.
    Release(std::exchange(currentKey, {}), std::exchange(current, nullptr));
}

template <class Asset>
void ResourceManager::Slot<Asset>::Clear() {
    // Makes the answer to a load still under way count as outdated, so it is released on arrival.
    ++loadVersion;
    inFlightKey.clear();
    pendingCallback = {};
    ReleaseCurrent();
}

void ResourceManager::ReleaseInstance() {
    _clothes.Clear();
    _room.Clear();
    Singleton::ReleaseInstance();
}

void ResourceManager::LoadRoomData(HouseType houseType, OnLoaded<RoomDataSO> onLoaded) {
    const std::string key = ContentKeys::RoomData(houseType);
    if (_room.currentKey == key) {
        _isRoomDataReady = true;
        // The answer comes within the call. The asset is already held, so the callback's verdict
        // is not used.
        onLoaded(_room.current);
        return;
    }

    ContentDeliveryManager* content = ContentDeliveryManager::Instance();
    if (!content || !content->HasKey(key)) {
        Log::Error("[ResourceManager] Cannot load RoomDataSO for {}: {}", EnumName(houseType),
                   content ? "key '" + key + "' not in catalog."
                           : "ContentDeliveryManager missing.");
        _room.pendingCallback = {};
        _room.ReleaseCurrent();
        // Ready means that the question is settled, not that there is data: here the callback gets
        // null and the slot is empty.
        _isRoomDataReady = true;
        onLoaded(nullptr);
        return;
    }

    // Replaced even when this key is already loading, so one load serves repeated requests and
    // only the latest callback is called.
    _room.pendingCallback = std::move(onLoaded);
    if (std::exchange(_room.inFlightKey, key) == key) {
        return;
    }
    _isRoomDataReady = false;
    // If house A takes version 1 and house B then takes 2, A's late answer no longer matches and
    // is dropped, whichever arrives first.
    const int version = ++_room.loadVersion;
    const auto receive = [=, this](std::shared_ptr<RoomDataSO> data) {
        OnRoomDataLoaded(key, houseType, version, data);
    };
    content->LoadAsset<RoomDataSO>(key, {this, receive});
}

void ResourceManager::OnRoomDataLoaded(const std::string& key, HouseType house, int version,
                                       const std::shared_ptr<RoomDataSO>& data) {
    if (version != _room.loadVersion) {
        Release(key, data);
        return;
    }
    if (!data) {
        Log::Error("[ResourceManager] Failed to load RoomDataSO: {} (key '{}').", EnumName(house),
                   key);
        // The old room goes even though nothing replaces it, so its icons are not shown for
        // another house. A failed clothes load, in contrast, keeps the old outfit.
        _room.ReleaseCurrent();
    }
    // Raised before Settle, so that the callback and the event's listeners already find the room
    // ready.
    _isRoomDataReady = true;
    if (_room.Settle(key, data)) {
        EventDispatcher::Instance().Dispatch(EventName::OnRoomIconDataReady, house);
    }
}

engine::Sprite ResourceManager::GetRoomItemIcon(TypeItemRoom type, int level) const {
    return _room.current ? _room.current->GetIconRoomItem(type, level) : engine::Sprite();
}

void ResourceManager::LoadClothesData(TypeCloset closetType, OnLoaded<SpriteData> onLoaded) {
    ContentDeliveryManager* content = ContentDeliveryManager::Instance();
    if (!content) {
        Log::Error("[ResourceManager] Cannot load clothes {}: ContentDeliveryManager missing.",
                   EnumName(closetType));
        onLoaded(nullptr);
        return;
    }
    // Must come after the check above, since choosing a key uses the delivery manager unchecked.
    const std::string key = ChooseClothesKey(closetType);
    // Keys are compared, not outfits, because several outfits can fall back to the same default
    // asset.
    if (_clothes.currentKey == key) {
        onLoaded(_clothes.current);
        return;
    }

    _clothes.pendingCallback = std::move(onLoaded);
    if (std::exchange(_clothes.inFlightKey, key) == key) {
        return;
    }
    const int version = ++_clothes.loadVersion;
    const auto receive = [=, this](std::shared_ptr<SpriteData> data) {
        OnClothesDataLoaded(key, closetType, version, data);
    };
    content->LoadAsset<SpriteData>(key, {this, receive});
}

// Prefers the full pack, then the preview, then the default idol, so there is something to show
// without waiting. Only an unlocked outfit starts a download; a locked one makes do with its
// preview or the default.
std::string ResourceManager::ChooseClothesKey(TypeCloset outfit) {
    const ContentDeliveryManager& content = *ContentDeliveryManager::Instance();
    std::string key = ContentKeys::Closet(outfit);
    if (!content.HasKey(key)) {
        Log::Warning("[ResourceManager] Closet key '{}' not in catalog, using default idol.", key);
        return ContentKeys::ClosetDefault;
    }
    if (!content.IsReady(key) && DataHooks::isOutfitUnlocked(outfit)) {
        RequestClosetPack(key, outfit);
    }
    if (content.IsReady(key)) {
        return key;
    }
    const std::string preview = ContentKeys::ClosetPreview(outfit);
    return content.IsReady(preview) ? preview : ContentKeys::ClosetDefault;
}

void ResourceManager::OnClothesDataLoaded(const std::string& key, TypeCloset outfit, int version,
                                          const std::shared_ptr<SpriteData>& data) {
    if (version != _clothes.loadVersion) {
        Release(key, data);
        return;
    }
    if (!data) {
        Log::Error("[ResourceManager] Failed to load clothes SpriteData: {} (key '{}').",
                   EnumName(outfit), key);
    }
    _clothes.Settle(key, data);
}

void ResourceManager::RequestClosetPack(const std::string& key, TypeCloset outfit) {
    // Choosing a key happens on each clothes request, so this keeps repeats from asking for the
    // same pack again while it is awaited.
    if (std::exchange(_awaitingClosetDownloadKey, key) == key) {
        return;
    }
    const auto onDone = [=, this](bool isAvailable) {
        OnClosetPackAnswered(key, outfit, isAvailable);
    };
    ContentDeliveryManager::Instance()->EnsureAvailable(key, {this, onDone}, true);
}

void ResourceManager::OnClosetPackAnswered(const std::string& key, TypeCloset outfit,
                                           bool isAvailable) {
    // If another pack has been asked for since, its key must stay. Clearing the key after a
    // failure lets a later request try again.
    if (_awaitingClosetDownloadKey == key) {
        _awaitingClosetDownloadKey.clear();
    }
    if (!isAvailable) {
        Log::Warning("[ResourceManager] Closet pack for {} unavailable, keeping default idol.",
                     EnumName(outfit));
    } else if (DataHooks::displayedClosetType() == outfit) {
        DataHooks::updateSpriteData();
    }
}

float ResourceManager::AfkRate() {
    // Gives the default until a rate has been stored.
    return engine::Prefs::GetFloat(AfkRateKey, DefaultAfkRate);
}

void ResourceManager::SetAfkRate(float rate) {
    engine::Prefs::SetFloat(AfkRateKey, rate);
}
