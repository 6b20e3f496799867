/*
 * Owns the saved game in memory and moves it to and from the preferences. The first call of
 * UserData() loads the document, repairs it if it is an old one, and writes it back when something
 * changed. Later changes are either written at once or marked in _isUnwritten, to be written by
 * WriteIfChanged when the preferences are about to be handed over. Reset and import replace the
 * document through Adopt as well. The file also holds the tolerant text readers that turn
 * unreadable stored values into neutral ones.
 */
#include "data/save/StaticVariables.h"

#include "data/save/StoredUserData.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/WallClock.h"
#include "foundation/tools/StringsSafeAccess.h"
#include "foundation/tools/ZORPrefs.h"

#include <cmath>
#include <limits>
#include <utility>

using engine::BigInteger;
using engine::DateTime;
using engine::Decimal;
using engine::Log;
using engine::WallClock;

namespace ZORTool {

using Tools::ZORPrefs;

// Load puts the document in place through Adopt before it uses anything that calls back here, so
// the nested calls return that document. An accessor used before Adopt would start Load again
// without end.
UserData& StaticVariables::UserData() {
    if (!_document) {
        Load();
    }
    return *_document;
}

void StaticVariables::SaveData(bool saveImmediately) {
    ZORTool::UserData& document = UserData();
    // The mark is settled before the write, so a WriteIfChanged that runs during it finds nothing
    // left to do. With saveImmediately false, this mark is all that happens.
    _isUnwritten = !saveImmediately;
    if (saveImmediately) {
        document.timeLastSaved = WallClock::Now().ToBinaryText();
        ZORPrefs::SetObjectValue(StringsSafeAccess::PREF_USER_DATA, &document, true);
    }
}

void StaticVariables::WriteIfChanged() {
    // Tests and clears the mark in one step, so one batch of changes gives one write. _document is
    // used directly because SaveData sets the mark after UserData() has supplied a document.
    if (std::exchange(_isUnwritten, false)) {
        _document->timeLastSaved = WallClock::Now().ToBinaryText();
        ZORPrefs::SetObjectValue(StringsSafeAccess::PREF_USER_DATA, _document.get(), false);
    }
}

void StaticVariables::Load() {
    std::optional<ZORTool::UserData> stored = GetData();
    const bool isNew = !stored;
    // The document is in place before the repair, which calls out to code that calls back in.
    Adopt(isNew ? CreateNewUserData() : std::move(*stored));
    const bool isRepaired = !isNew && NormalizeUserData();
    // The last run ended without its pause or quit, as a crash or a kill does, and left no start
    // of the absence: it began when that run last wrote the document.
    const DateTime lastSaved = TimeLastSaved();
    // DateTime::Max in timeAfk means that no absence was stamped. lastSaved has to be read before
    // the SaveData(true) below, which sets timeLastSaved to the present. If the last write was at
    // 10:00 and the game starts again at 14:00, the absence begins at 10:00; read after the save,
    // it would begin at 14:00.
    const bool isAbsenceUnstamped =
        !isNew && TimeAfk() == DateTime::Max() && lastSaved != DateTime::Min();
    if (isAbsenceUnstamped) {
        UserData().timeAfk = lastSaved.ToBinaryText();
    }
    if (isNew || isRepaired || isAbsenceUnstamped) {
        SaveData(true);
    }
    RestoreRemoveAdsOwnedFromBackupIfNeeded();
}

void StaticVariables::ResetData() {
    Adopt(CreateNewUserData());
    // The backup has to be cleared too, or the next Load would find it and give the ownership back
    // to the new game.
    PersistRemoveAdsOwnedBackup(false);
    SaveData(true);
}

// Replaces the whole game, with a new one if data is empty. The ownership backup follows the
// incoming document in both directions, so a document without it also clears the backup.
void StaticVariables::SetUserData(std::optional<ZORTool::UserData> data) {
    Adopt(data ? std::move(*data) : CreateNewUserData());
    NormalizeUserData();
    PersistRemoveAdsOwnedBackup(IsRemoveAds());
    SaveData(true);
}

// Returns nothing when no game is stored or its text cannot be parsed. A game with single
// unreadable values is still returned, with those values reset or left out. In both damaged cases
// the original text is set aside here, before Load can overwrite it by saving.
std::optional<UserData> StaticVariables::GetData() {
    std::optional<StoredUserData> stored;
    try {
        stored = ZORPrefs::GetObjectValue<StoredUserData>(StringsSafeAccess::PREF_USER_DATA);
    } catch (const engine::JsonError& error) {
        Log::Error("[StaticVariables] The saved game cannot be read, so a new one begins: {}",
                   error.what());
        KeepUnreadableText();
        return std::nullopt;
    }
    if (!stored) {
        return std::nullopt;
    }
    for (const StoredUserData::Unreadable& value : stored->unreadable) {
        Log::Error("[StaticVariables] The saved {} {} cannot be read, and is {}.", value.field,
                   value.value, value.isLeftOut ? "left out" : "reset");
    }
    if (!stored->unreadable.empty()) {
        KeepUnreadableText();
    }
    return std::move(stored->document);
}

UserData StaticVariables::CreateNewUserData() {
    ZORTool::UserData document;
    // A new game has no earlier tutorial history to convert, so that one-time step is marked as
    // done.
    document.questTutMigrated = true;
    return document;
}

// Assigns into the existing object and does not replace the pointer, so references to the document
// stay good across a reset or import. Unwritten changes to the previous document are dropped; a
// caller that wants the new one stored must save it.
void StaticVariables::Adopt(ZORTool::UserData document) {
    if (!_document) {
        _document = std::make_unique<ZORTool::UserData>();
        engine::Prefs::SetBeforeHandOver(&WriteIfChanged);
    }
    *_document = std::move(document);
    _isUnwritten = false;
}

void StaticVariables::KeepUnreadableText() {
    const std::string text = ZORPrefs::GetString(StringsSafeAccess::PREF_USER_DATA);
    std::string key(PrefUnreadableUserData);
    // The text itself is the fallback for a missing key, so the loop stops at a free key or at one
    // that already holds this same text. Repeated starts with the same damage therefore add no
    // further copies. If the plain key holds other text, the suffix _2 is tried next, then _3.
    for (int number = 2; ZORPrefs::GetString(key, text) != text; ++number) {
        key = fmt::format("{}_{}", PrefUnreadableUserData, number);
    }
    ZORPrefs::SetString(key, text, true);
    Log::Warning("[StaticVariables] The stored text is kept under the preference {}.", key);
}

// Works in one direction: a backup of true restores a lost ownership, while a backup of false
// takes nothing away.
void StaticVariables::RestoreRemoveAdsOwnedFromBackupIfNeeded() {
    if (IsRemoveAds() || !ZORPrefs::GetBool(PrefRemoveAdsOwned)) {
        return;
    }
    Log::Warning(
        "[RemoveAds] UserData.isRemoveAds=false nhung Pref backup=true — restore ownership.");
    UserData().isRemoveAds = true;
    UserData().hasShownRemoveAdsPopup = false;
    SaveData(true);
}

void StaticVariables::PersistRemoveAdsOwnedBackup(bool owned) {
    ZORPrefs::SetBool(PrefRemoveAdsOwned, owned, true);
}

std::optional<Decimal> StaticVariables::TryParseStoredDecimal(std::string_view value) {
    // A comma counts as the decimal separator only when there is no point: "1,5" is parsed as 1.5,
    // but "1,234.5" is passed on unchanged.
    const bool hasPoint = value.find('.') != std::string_view::npos;
    return Decimal::TryParse(hasPoint ? std::string(value) : engine::Replace(value, ",", "."));
}

std::string StaticVariables::SerializeDecimal(Decimal value) {
    return value.ToString();
}

BigInteger StaticVariables::ReadInteger(std::string_view text) {
    return BigInteger::TryParse(text).value_or(0);
}

// Unreadable and negative amounts both read as 0, whereas ReadInteger lets negative numbers
// through.
Decimal StaticVariables::ReadAmount(std::string_view text) {
    return std::max(TryParseStoredDecimal(text).value_or(0), Decimal());
}

DateTime StaticVariables::ReadInstant(std::string_view text) {
    return DateTime::TryParseBinaryText(text).value_or(DateTime::Min());
}

void StaticVariables::ChangeApprox(float& field, float value) {
    constexpr float RelativeTolerance = 1e-6f;
    constexpr float LeastTolerance = 8 * std::numeric_limits<float>::denorm_min();
    const float magnitude = std::max(std::abs(field), std::abs(value));
    // The tolerance grows with the larger value: around 1000 it is 0.001, so a change to 1000.0005
    // is ignored and one to 1000.01 is stored. The small floor matters when both values are 0: the
    // relative part is then 0, and 0 >= 0 would count as a change.
    if (std::abs(field - value) >= std::max(RelativeTolerance * magnitude, LeastTolerance)) {
        Store(field, value);
    }
}

} // namespace ZORTool
