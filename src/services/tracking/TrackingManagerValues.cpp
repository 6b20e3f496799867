/*
 * Produces the values that tracking events carry: the progress snapshot, the highest outfit and
 * item, the text lists of outfits, items and skills, and the story event names. The snapshot and
 * the lists are read from the player's state at each call, so they show the moment of logging.
 * "Highest" follows the order of the enum, not price or time of purchase, so reordering TypeCloset
 * or TypeItemRoom changes what is reported.
 */
#include "services/tracking/TrackingManager.h"

#include "core/closet/ClosetService.h"
#include "data/save/StaticVariables.h"

#include <fmt/core.h>

using engine::EnumName;
using engine::EnumValues;
using engine::Join;

namespace {

// Keeps the order of the enum, on which GetHighestUnlockedOutfit relies when it takes the last
// element.
std::vector<TypeCloset> UnlockedOutfits() {
    std::vector<TypeCloset> unlocked;
    for (const TypeCloset outfit : EnumValues<TypeCloset>) {
        if (outfit != TypeCloset::None && ClosetService::IsUnlocked(outfit)) {
            unlocked.push_back(outfit);
        }
    }
    return unlocked;
}

// Level 0 already means owned; a negative level means not bought yet.
bool IsOwned(TypeItemRoom item) {
    return StaticVariables::GetItemRoomLevel(item) >= 0;
}

// The empty text, which is never sent, when there is no token.
std::string StoryEventName(std::string_view prefix, std::string_view token) {
    return token.empty() ? std::string() : fmt::format("{}_{}", prefix, token);
}

} // namespace

// The current_outfit here is the highest unlocked outfit, which need not be the one being worn.
TrackingManager::Parameters TrackingManager::CreateGameplaySnapshot(bool includeCurrentRoom) {
    Parameters snapshot{{"current_follower", ToTrackingString(StaticVariables::Follower())}};
    if (includeCurrentRoom) {
        snapshot.emplace_back("current_room", ToTrackingEnum(StaticVariables::HouseTypeCurrent()));
    }
    snapshot.emplace_back("current_outfit", ToTrackingEnum(GetHighestUnlockedOutfit()));
    snapshot.emplace_back("current_item", ToTrackingEnum(GetHighestUnlockedItem()));
    return snapshot;
}

// The snapshot comes first and the event's own parameters follow it.
void TrackingManager::LogWithSnapshot(std::string_view eventName, const Parameters& parameters) {
    Parameters all = CreateGameplaySnapshot();
    all.insert(all.end(), parameters.begin(), parameters.end());
    DispatchTrackedEvent(eventName, all);
}

TypeCloset TrackingManager::GetHighestUnlockedOutfit() {
    const std::vector<TypeCloset> unlocked = UnlockedOutfits();
    return unlocked.empty() ? TypeCloset::None : unlocked.back();
}

TypeItemRoom TrackingManager::GetHighestUnlockedItem() {
    // The house itself counts only while it is empty.
    TypeItemRoom highest =
        IsOwned(TypeItemRoom::Item11) ? TypeItemRoom::Item11 : TypeItemRoom::None;
    // Later matches replace earlier ones, so the last owned item before Item11 wins. Item11 and
    // anything above it cannot replace a result here.
    for (const TypeItemRoom item : EnumValues<TypeItemRoom>) {
        if (item < TypeItemRoom::Item11 && IsOwned(item)) {
            highest = item;
        }
    }
    return highest;
}

// Gives text such as "Outfit<Lv2,A:false,B:true>", where true marks the outfit being worn. With
// nothing unlocked only the level remains: "Outfit<Lv2>".
std::string TrackingManager::BuildOutfitListString() {
    std::vector<std::string> parts{fmt::format("Lv{}", StaticVariables::ClosetLevel())};
    for (const TypeCloset outfit : UnlockedOutfits()) {
        const bool isEquipped = outfit == StaticVariables::TypeClosetCurrent();
        parts.push_back(fmt::format("{}:{}", EnumName(outfit), isEquipped));
    }
    return "Outfit<" + Join(parts, ",") + ">";
}

std::string TrackingManager::BuildItemListString() {
    std::vector<std::string> parts;
    for (const TypeItemRoom item : EnumValues<TypeItemRoom>) {
        if (item != TypeItemRoom::None) {
            // Stored levels start at 0 for an owned item, so one is added for display: -1 becomes
            // 0 and 0 becomes 1. Items not owned stay in the list with 0.
            const int displayedLevel = std::max(0, StaticVariables::GetItemRoomLevel(item) + 1);
            parts.push_back(fmt::format("{}:{}", EnumName(item), displayedLevel));
        }
    }
    return "Item<" + Join(parts, ",") + ">";
}

std::string TrackingManager::BuildSkillListString() {
    std::vector<std::string> parts;
    for (const TypeSkill skill : AllSkills) {
        // Skill levels are sent as stored, without the added one that items get.
        const int level = std::max(0, StaticVariables::GetSkillLevel(skill));
        parts.push_back(fmt::format("{}:{}", EnumName(skill), level));
    }
    return "Skill<" + Join(parts, ",") + ">";
}

std::string TrackingManager::BuildOutfitEquipString() {
    const TypeCloset outfit = StaticVariables::TypeClosetCurrent();
    // None needs its own case so that it gives 0; other outfits give their enum value plus one, so
    // value 0 is sent as 1.
    const int number = outfit == TypeCloset::None ? 0 : static_cast<int>(outfit) + 1;
    return fmt::format("OutfitEquip<{}>", number);
}

// Turns separators into underscores, keeps letters and digits and drops the rest: "1-1" gives
// "1_1" and "a.b (c)" gives "ab__c_". Neighbouring separators are not merged. It works on code
// points, so a multi-byte character is kept or dropped whole.
std::string TrackingManager::SanitizeEventNameToken(std::string_view raw) {
    constexpr std::u32string_view Separators = U" ()-_";
    std::string token;
    for (const char32_t character : engine::DecodeUtf8(engine::Trim(raw))) {
        if (Separators.find(character) != std::u32string_view::npos) {
            token += '_';
        } else if (engine::IsLetterOrDigit(character)) {
            engine::AppendCodePoint(token, character);
        }
    }
    return token;
}

std::string TrackingManager::BuildStartStoryEventName(std::string_view storyId) {
    return StoryEventName(TrackingEvents::StartStory, SanitizeEventNameToken(storyId));
}

std::string TrackingManager::BuildEndStoryEventName(std::string_view storyId) {
    return StoryEventName(TrackingEvents::EndStory, SanitizeEventNameToken(storyId));
}
