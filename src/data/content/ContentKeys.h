#pragma once

#include "data/save/TypeCloset.h"
#include "foundation/content/HouseType.h"

#include <string>

// The names by which the game asks for what travels in content packs, such as "closet_07".
class ContentKeys final {
public:
    static constexpr char ClosetDefault[] = "closet_default";
    static constexpr char RoomPrefabPrefix[] = "room_prefab_";
    static constexpr char RoomDataPrefix[] = "room_data_";
    static constexpr char ClosetPrefix[] = "closet_";
    static constexpr char ClosetPreviewPrefix[] = "closet_preview_";

    static constexpr int HouseCount = 6;
    // The outfits that the prefetch looks through. The later ones have keys all the same.
    static constexpr int ClosetCount = 26;

    static std::string RoomPrefab(HouseType house);
    static std::string RoomData(HouseType house);
    // Both give ClosetDefault for no outfit.
    static std::string Closet(TypeCloset outfit);
    static std::string ClosetPreview(TypeCloset outfit);
};
