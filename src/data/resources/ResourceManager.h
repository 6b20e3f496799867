#pragma once

#include "data/resources/RoomDataSO.h"
#include "data/resources/SpriteData.h"
#include "data/save/TypeCloset.h"
#include "foundation/content/HouseType.h"
#include "foundation/singletons/Singleton.h"

#include <memory>
#include <string>

// Holds the two assets that the view needs from the content packs: the current house's icons and
// the sprites of the outfit on show. Of several requests for one of them, the last is answered.
class ResourceManager final : public Singleton<ResourceManager> {
public:
    // Gets the asset, or none on failure. Answering false refuses it, and the old one stays.
    template <class Asset>
    using OnLoaded = engine::Delegate<bool(std::shared_ptr<Asset>)>;

    void LoadRoomData(HouseType houseType, OnLoaded<RoomDataSO> onLoaded);
    const std::shared_ptr<RoomDataSO>& CurrentRoomDataSO() const { return _room.current; }
    // The latest request has ended, however it did.
    bool IsRoomDataReady() const { return _isRoomDataReady; }
    engine::Sprite GetRoomItemIcon(TypeItemRoom type, int level) const;

    // An outfit whose pack is still to come gives its preview, or the default look. If it is
    // unlocked its pack is fetched, and the game controller is told to load it again.
    void LoadClothesData(TypeCloset closetType, OnLoaded<SpriteData> onLoaded);

    // A preference of its own, not the remote tuning value.
    static float AfkRate();
    static void SetAfkRate(float rate);

private:
    // One asset, and the load that is to replace it.
    template <class Asset>
    struct Slot {
        std::string currentKey;
        std::shared_ptr<Asset> current;
        std::string inFlightKey;
        int loadVersion = 0;
        OnLoaded<Asset> pendingCallback;

        // Ends the load and asks its caller. True when the asset became the current one.
        bool Settle(const std::string& key, const std::shared_ptr<Asset>& asset);
        void ReleaseCurrent();
        void Clear();
    };

    void ReleaseInstance() override;

    void OnRoomDataLoaded(const std::string& key, HouseType house, int version,
                          const std::shared_ptr<RoomDataSO>& data);
    std::string ChooseClothesKey(TypeCloset outfit);
    void OnClothesDataLoaded(const std::string& key, TypeCloset outfit, int version,
                             const std::shared_ptr<SpriteData>& data);
    void RequestClosetPack(const std::string& key, TypeCloset outfit);
    void OnClosetPackAnswered(const std::string& key, TypeCloset outfit, bool isAvailable);

    Slot<SpriteData> _clothes;
    Slot<RoomDataSO> _room;
    std::string _awaitingClosetDownloadKey;
    bool _isRoomDataReady = false;
};
