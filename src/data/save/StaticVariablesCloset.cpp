/*
 * Keeps the closet part of the saved game: the equipped outfit, the closet level, the upgrade
 * time, and per-outfit unlocks, "new" marks and ad counts. The outfit sets are plain id lists in
 * the user document, searched linearly through the helpers below. Changes to unlocks and "new"
 * marks are written at once with SaveData(true). Changes to the outfit or the level also announce
 * themselves through events, but not when the value stays the same.
 */
#include "data/save/StaticVariables.h"

#include "data/DataHooks.h"
#include "data/save/SavedRecords.h"
#include "engine/log/Log.h"
#include "foundation/events/EventDispatcher.h"

using engine::DateTime;

namespace ZORTool {

namespace {

int IdOf(TypeCloset type) {
    return static_cast<int>(type);
}

bool Holds(const std::vector<int>& ids, TypeCloset type) {
    return std::ranges::find(ids, IdOf(type)) != ids.end();
}

// Keeps the list free of duplicates: an id already present returns false and costs no save. A true
// result therefore means that the outfit was added by this call.
bool AddAndFlush(std::vector<int>& ids, TypeCloset type) {
    if (Holds(ids, type)) {
        return false;
    }
    ids.push_back(IdOf(type));
    StaticVariables::SaveData(true);
    return true;
}

} // namespace

void StaticVariables::SetTypeClosetCurrent(TypeCloset value) {
    if (Change(UserData().closetCurrent, value)) {
        // The hook runs before both events, so listeners see whatever it has updated.
        DataHooks::onEquippedClosetChanged();
        EventDispatcher::Instance().Dispatch(EventName::OnChangeCloset, value);
        EventDispatcher::Instance().Dispatch(EventName::OnChangeView);
    }
}

// Negative levels become 0. The event carries the level read back from the document, so for -3
// listeners get the stored result and not the argument.
void StaticVariables::SetClosetLevel(int value) {
    if (Change(UserData().closetLevel, std::max(value, 0))) {
        EventDispatcher::Instance().Dispatch(EventName::OnClosetLevelChanged, ClosetLevel());
        EventDispatcher::Instance().Dispatch(EventName::OnChangeView);
    }
}

// A maxLevel of 0 or less leaves the level alone. With a level of 12 and a maximum of 10, 10 is
// stored, without the events that SetClosetLevel sends.
void StaticVariables::ClampClosetLevel(int maxLevel) {
    if (maxLevel > 0 && ClosetLevel() > maxLevel) {
        engine::Log::Warning("[Closet] closetLevel {} > max {}, clamped.", ClosetLevel(), maxLevel);
        Store(UserData().closetLevel, maxLevel);
    }
}

DateTime StaticVariables::ClosetUpgradeTime() {
    return ReadInstant(UserData().closetTimeUpgrade);
}

void StaticVariables::SetClosetUpgradeTime(DateTime value) {
    Store(UserData().closetTimeUpgrade, value == DateTime::Min() ? "" : value.ToBinaryText());
}

bool StaticVariables::IsClosetIdUnlocked(TypeCloset type) {
    return Holds(UserData().closetUnlockedIds, type);
}

bool StaticVariables::AddClosetUnlock(TypeCloset type) {
    return AddAndFlush(UserData().closetUnlockedIds, type);
}

bool StaticVariables::IsClosetOutfitNew(TypeCloset type) {
    return Holds(UserData().closetNewIds, type);
}

void StaticVariables::MarkClosetOutfitNew(TypeCloset type) {
    AddAndFlush(UserData().closetNewIds, type);
}

void StaticVariables::MarkClosetOutfitPreviewed(TypeCloset type) {
    // std::erase returns how many ids it removed, so previewing an outfit that was not marked new
    // causes no save.
    if (std::erase(UserData().closetNewIds, IdOf(type)) > 0) {
        SaveData(true);
    }
}

int StaticVariables::GetClosetAdsCount(TypeCloset type) {
    const UserDataClosetAds* ads =
        FindRecord(UserData().closetAdsProgress, &UserDataClosetAds::Id, IdOf(type));
    return ads ? ads->Count : 0;
}

int StaticVariables::AddClosetAdsCount(TypeCloset type) {
    // The first ad for an outfit creates its record with just the Id given, so counting goes on
    // from the default of Count.
    UserDataClosetAds& ads =
        FindOrAddRecord(UserData().closetAdsProgress, &UserDataClosetAds::Id, {.Id = IdOf(type)});
    Store(ads.Count, ads.Count + 1);
    return ads.Count;
}

} // namespace ZORTool
