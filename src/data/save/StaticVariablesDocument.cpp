#include "data/save/StaticVariables.h"

#include "engine/log/Log.h"
#include "foundation/tools/StringsSafeAccess.h"
#include "foundation/tools/ZORPrefs.h"

#include <cmath>
#include <deque>
#include <limits>
#include <memory>
#include <vector>

using engine::BigInteger;
using engine::DateTime;
using engine::Decimal;
using engine::Log;

namespace ZORTool {

using Tools::ZORPrefs;

namespace {

template <class T>
struct ListItem {
    using Type = void;
};
template <class T>
struct ListItem<std::deque<T>> {
    using Type = T;
};
template <class T>
struct ListItem<std::vector<T>> {
    using Type = T;
};

// The text of one list field, kept with the value it was written from.
struct FieldText {
    virtual ~FieldText() = default;
};

template <class List>
struct WholeListText final : FieldText {
    void Write(engine::JsonWriter& writer, const List& list) {
        if (!isWritten || list != seen) {
            seen = list;
            text = engine::ToJson(list);
            isWritten = true;
        }
        writer.Raw(text);
    }

    List seen;
    std::string text;
    bool isWritten = false;
};

// A record's text is never empty, so an empty one is a record not written yet. The whole list's
// text is kept too, for the usual save in which none of them has changed.
template <class Record>
struct RecordListText final : FieldText {
    void Write(engine::JsonWriter& writer, const auto& list) {
        bool isUnchanged = isWritten && items.size() == list.size();
        items.resize(list.size());
        auto item = items.begin();
        for (const Record& record : list) {
            if (item->second.empty() || !(item->first == record)) {
                *item = {record, engine::ToJson(record)};
                isUnchanged = false;
            }
            ++item;
        }
        if (!isUnchanged) {
            engine::JsonWriter whole;
            whole.BeginArray();
            for (const auto& [record, recordText] : items) {
                whole.Raw(recordText);
            }
            whole.EndArray();
            text = whole.TakeText();
            isWritten = true;
        }
        writer.Raw(text);
    }

    std::vector<std::pair<Record, std::string>> items;
    std::string text;
    bool isWritten = false;
};

// What the cache of a field of type T is, or void for a field that is written each time. A record
// whose == would not tell apart two values with different texts, such as -0.0 and 0.0, must not
// have one.
template <class T>
auto TextCacheFor() {
    using Item = typename ListItem<T>::Type;
    if constexpr (std::same_as<T, std::vector<int>> || std::same_as<T, std::vector<std::string>>) {
        return std::type_identity<WholeListText<T>>{};
    } else if constexpr (engine::Record<Item> && std::equality_comparable<Item>) {
        return std::type_identity<RecordListText<Item>>{};
    } else {
        return std::type_identity<void>{};
    }
}

// Writes the document as engine::ToJson does, but takes the text of a list, or of a record in a
// list, from the last save when it has not changed since. A tap saves, and most of the document is
// lists that it does not touch, such as the quests.
class DocumentText {
public:
    std::string Write(const ZORTool::UserData& document) {
        engine::JsonWriter writer;
        writer.Reserve(_lastLength);
        writer.BeginObject();
        std::size_t index = 0;
        engine::ForEachField(document, [&](std::string_view name, const auto& field) {
            writer.Key(name);
            WriteField(writer, field, index++);
        });
        writer.EndObject();
        std::string text = writer.TakeText();
        _lastLength = text.size();
        return text;
    }

private:
    template <class T>
    void WriteField(engine::JsonWriter& writer, const T& field, std::size_t index) {
        using Cache = typename decltype(TextCacheFor<T>())::type;
        if constexpr (std::is_void_v<Cache>) {
            engine::WriteJson(writer, field);
        } else {
            if (_fields.size() <= index) {
                _fields.resize(index + 1);
            }
            if (!_fields[index]) {
                _fields[index] = std::make_unique<Cache>();
            }
            // Each index is always the same field, and so the same type of cache.
            static_cast<Cache&>(*_fields[index]).Write(writer, field);
        }
    }

    std::vector<std::unique_ptr<FieldText>> _fields;
    std::size_t _lastLength = 0;
};

} // namespace

UserData& StaticVariables::UserData() {
    if (!_document) {
        Load();
    }
    return *_document;
}

void StaticVariables::SaveData(bool saveImmediately) {
    static DocumentText text;
    ZORPrefs::SetString(StringsSafeAccess::PREF_USER_DATA, text.Write(UserData()), saveImmediately);
}

void StaticVariables::Load() {
    std::optional<ZORTool::UserData> stored = GetData();
    const bool isNew = !stored;
    // The document is in place before the repair, which calls out to code that calls back in.
    Adopt(isNew ? CreateNewUserData() : std::move(*stored));
    if (isNew || NormalizeUserData()) {
        SaveData(true);
    }
    // The repair edits the records directly.
    NoteEconomyChange();
    RestoreRemoveAdsOwnedFromBackupIfNeeded();
}

void StaticVariables::ResetData() {
    Adopt(CreateNewUserData());
    PersistRemoveAdsOwnedBackup(false);
    SaveData(true);
}

void StaticVariables::SetUserData(std::optional<ZORTool::UserData> data) {
    Adopt(data ? std::move(*data) : CreateNewUserData());
    NormalizeUserData();
    NoteEconomyChange();
    PersistRemoveAdsOwnedBackup(IsRemoveAds());
    SaveData(true);
}

std::optional<UserData> StaticVariables::GetData() {
    try {
        return ZORPrefs::GetObjectValue<ZORTool::UserData>(StringsSafeAccess::PREF_USER_DATA);
    } catch (const engine::JsonError& error) {
        Log::Error("[StaticVariables] The saved game cannot be read, so a new one begins: {}",
                   error.what());
        KeepUnreadableText();
        return std::nullopt;
    }
}

UserData StaticVariables::CreateNewUserData() {
    ZORTool::UserData document;
    document.questTutMigrated = true;
    return document;
}

void StaticVariables::Adopt(ZORTool::UserData document) {
    NoteEconomyChange();
    if (!_document) {
        _document = std::make_unique<ZORTool::UserData>();
    }
    *_document = std::move(document);
}

void StaticVariables::KeepUnreadableText() {
    const std::string text = ZORPrefs::GetString(StringsSafeAccess::PREF_USER_DATA);
    std::string key(PrefUnreadableUserData);
    for (int number = 2; ZORPrefs::GetString(key, text) != text; ++number) {
        key = fmt::format("{}_{}", PrefUnreadableUserData, number);
    }
    ZORPrefs::SetString(key, text, true);
    Log::Warning("[StaticVariables] The stored text is kept under the preference {}.", key);
}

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
    const bool hasPoint = value.find('.') != std::string_view::npos;
    return Decimal::TryParse(hasPoint ? std::string(value) : engine::Replace(value, ",", "."));
}

std::string StaticVariables::SerializeDecimal(Decimal value) {
    return value.ToString();
}

BigInteger StaticVariables::ReadInteger(std::string_view text) {
    return BigInteger::TryParse(text).value_or(0);
}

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
    if (std::abs(field - value) >= std::max(RelativeTolerance * magnitude, LeastTolerance)) {
        Store(field, value);
    }
}

} // namespace ZORTool
