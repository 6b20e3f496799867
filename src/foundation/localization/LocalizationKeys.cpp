/*
 * Builds text keys that carry a number or an enum value, from one pattern per kind of text:
 * Task::Index(3) gives "Task.Index3" and Content::RankName(2) gives "Content.Rank.2.Name". Numbers
 * go in as given, without a range check, and nothing here looks up whether the key exists.
 */
#include "foundation/localization/LocalizationKeys.h"

#include "engine/values/Format.h"

namespace LocalizationKeys {

std::string Task::Index(int number) {
    return engine::Format("Task.Index{0}", number);
}

// The house is part of the key, so item indexes may repeat from house to house.
std::string Content::RoomName(HouseType house, int itemIndex) {
    return engine::Format("Content.Room.{0}.{1}.Name", house, itemIndex);
}

std::string Content::RankName(int rankIndex) {
    return engine::Format("Content.Rank.{0}.Name", rankIndex);
}

std::string Content::ClothesName(int outfitNumber) {
    return engine::Format("Content.Clothes.{0}.Name", outfitNumber);
}

std::string Content::SkillName(int skillIndex) {
    return engine::Format("Content.Skill.{0}.Name", skillIndex);
}

std::string Content::GiftTitle(GiftType type) {
    return engine::Format("Content.Gift.{0}.Title", type);
}

std::string Content::GiftDescription(GiftType type) {
    return engine::Format("Content.Gift.{0}.Description", type);
}

} // namespace LocalizationKeys
