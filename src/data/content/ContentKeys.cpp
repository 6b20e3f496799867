/*
 * Builds content keys by joining a fixed prefix to a number that is one above the enum's value.
 */
#include "data/content/ContentKeys.h"

#include <fmt/format.h>

namespace {

// A value of 6 gives "07" and 99 gives "100", as two digits are only the least width.
std::string Numbered(std::string_view prefix, auto index) {
    return fmt::format("{}{:02}", prefix, static_cast<std::int64_t>(index) + 1);
}

} // namespace

std::string ContentKeys::RoomPrefab(HouseType house) {
    return Numbered(RoomPrefabPrefix, house);
}

std::string ContentKeys::RoomData(HouseType house) {
    return Numbered(RoomDataPrefix, house);
}

std::string ContentKeys::Closet(TypeCloset outfit) {
    return outfit == TypeCloset::None ? ClosetDefault : Numbered(ClosetPrefix, outfit);
}

std::string ContentKeys::ClosetPreview(TypeCloset outfit) {
    return outfit == TypeCloset::None ? ClosetDefault : Numbered(ClosetPreviewPrefix, outfit);
}
