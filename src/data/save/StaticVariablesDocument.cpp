#include "data/save/StaticVariables.h"

#include "engine/log/Log.h"
#include "foundation/tools/StringsSafeAccess.h"
#include "foundation/tools/ZORPrefs.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <deque>
#include <limits>
#include <memory>
#include <optional>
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

// Where a value's text sits in a longer text.
struct Span {
    std::size_t offset = 0;
    std::size_t length = 0;
};

// The document's text, which a save edits in document order where fields have changed. A place is
// given as it was after the last save; the edits so far in this one have moved what follows them.
class EditedText {
public:
    const std::string& Text() const { return _text; }

    void Reset(std::string text) {
        _text = std::move(text);
        _shift = 0;
    }
    void BeginEdits() { _shift = 0; }

    std::size_t Now(std::size_t offset) const { return offset + _shift; }

    // Puts `text` in place of what `span` held, and gives where it now sits.
    Span Replace(Span span, std::string_view text) {
        const std::size_t offset = Now(span.offset);
        _text.replace(offset, span.length, text);
        _shift += static_cast<std::ptrdiff_t>(text.size() - span.length);
        return {offset, text.size()};
    }

private:
    std::string _text;
    std::ptrdiff_t _shift = 0;
};

constexpr std::size_t FetchAhead = 4;
constexpr std::size_t LineBytes = 64;

template <class T>
void FetchEarly(const T* target) {
    const auto* bytes = reinterpret_cast<const char*>(target);
    for (std::size_t offset = 0; offset < sizeof(T); offset += LineBytes) {
        __builtin_prefetch(bytes + offset);
    }
}

// The copy of a list field that its text was written from.
struct FieldText {
    virtual ~FieldText() = default;
};

template <class List>
struct WholeListText final : FieldText {
    // The list's new text, or nothing when it has not changed.
    std::optional<std::string> Changed(const List& list) {
        if (isWritten && list == seen) {
            return std::nullopt;
        }
        seen = list;
        isWritten = true;
        return engine::ToJson(list);
    }

    List seen;
    bool isWritten = false;
};

// Each record is kept with where its text sits within the list's, so that a save in which a record
// has changed edits only that record's text.
template <class Record>
struct RecordListText final : FieldText {
    // Edits the list's text, which sat at `span` after the last save, and gives where it now sits.
    Span Write(EditedText& document, Span span, const auto& list) {
        if (items.size() != list.size()) {
            return document.Replace(span, WriteWhole(list));
        }
        const std::size_t start = document.Now(span.offset);
        // How far the records changed so far have moved the rest of the list's text.
        std::ptrdiff_t shift = 0;
        auto item = items.begin();
        // A save comes seldom, and finds the records and their copies out of the caches: asking
        // for them a few records early lets their fetches overlap.
        const std::size_t ahead = std::min(FetchAhead, list.size());
        auto recordAhead = std::next(list.begin(), static_cast<std::ptrdiff_t>(ahead));
        auto itemAhead = std::next(items.begin(), static_cast<std::ptrdiff_t>(ahead));
        for (const Record& record : list) {
            if (recordAhead != list.end()) {
                FetchEarly(&*recordAhead);
                FetchEarly(&*itemAhead);
                ++recordAhead;
                ++itemAhead;
            }
            const Span last{span.offset + item->offset, item->length};
            // Most saves change no record, and leave the copies as they are, unwritten.
            if (shift != 0) {
                item->offset += shift;
            }
            if (!(item->record == record)) {
                const std::string text = engine::ToJson(record);
                document.Replace(last, text);
                shift += static_cast<std::ptrdiff_t>(text.size() - item->length);
                item->record = record;
                item->length = text.size();
            }
            ++item;
        }
        return {start, span.length + shift};
    }

    std::string WriteWhole(const auto& list) {
        items.clear();
        std::string text = "[";
        for (const Record& record : list) {
            if (!items.empty()) {
                text += ',';
            }
            const std::string recordText = engine::ToJson(record);
            items.push_back({record, text.size(), recordText.size()});
            text += recordText;
        }
        text += ']';
        return text;
    }

    struct Item {
        Record record;
        // Within the list's text.
        std::size_t offset = 0;
        std::size_t length = 0;
    };
    std::vector<Item> items;
};

// What the cache of a field of type T is, or void for a field whose text is written each time. A
// record whose == would not tell apart two values with different texts, such as -0.0 and 0.0, must
// not have one.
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

// Writes the document as engine::ToJson does, but edits the text of the last save where a field
// has changed since. A tap saves, and most of the document is lists that it does not touch, such
// as the quests: each field, or each record in a list, is compared with a copy of what it was
// written from.
class DocumentText {
public:
    const std::string& Write(const ZORTool::UserData& document) {
        if (_spans.empty()) {
            WriteWhole(document);
            return _document.Text();
        }
        _document.BeginEdits();
        std::size_t index = 0;
        engine::ForEachField(document, [&](std::string_view, const auto& field) {
            _spans[index] = EditField(field, index);
            ++index;
        });
        return _document.Text();
    }

private:
    template <class T>
    using CacheFor = typename decltype(TextCacheFor<T>())::type;

    void WriteWhole(const ZORTool::UserData& document) {
        engine::ForEachField(_seen,
                             [&](std::string_view, auto& field) { _seenFields.push_back(&field); });
        std::string text = "{";
        std::size_t index = 0;
        engine::ForEachField(document, [&](std::string_view name, const auto& field) {
            if (index > 0) {
                text += ',';
            }
            text += engine::ToJson(std::string(name));
            text += ':';
            const std::size_t offset = text.size();
            text += FirstText(field, index);
            _spans.push_back({offset, text.size() - offset});
            ++index;
        });
        text += '}';
        _document.Reset(std::move(text));
    }

    template <class T>
    std::string FirstText(const T& field, std::size_t index) {
        using Cache = CacheFor<T>;
        if constexpr (std::is_void_v<Cache>) {
            SeenAt<T>(index) = field;
            return engine::ToJson(field);
        } else if constexpr (std::is_same_v<Cache, WholeListText<T>>) {
            return *CacheAt<Cache>(index).Changed(field);
        } else {
            return CacheAt<Cache>(index).WriteWhole(field);
        }
    }

    // Gives where the field's text sits after its edit, if any.
    template <class T>
    Span EditField(const T& field, std::size_t index) {
        using Cache = CacheFor<T>;
        const Span span = _spans[index];
        const Span unchanged{_document.Now(span.offset), span.length};
        if constexpr (std::is_void_v<Cache>) {
            T& seen = SeenAt<T>(index);
            if (IsSame(seen, field)) {
                return unchanged;
            }
            seen = field;
            return _document.Replace(span, engine::ToJson(field));
        } else if constexpr (std::is_same_v<Cache, WholeListText<T>>) {
            const std::optional<std::string> text = CacheAt<Cache>(index).Changed(field);
            return text ? _document.Replace(span, *text) : unchanged;
        } else {
            return CacheAt<Cache>(index).Write(_document, span, field);
        }
    }

    // A float goes by its bits, as -0.0 and 0.0 are saved as different texts.
    template <class T>
    static bool IsSame(const T& seen, const T& field) {
        if constexpr (std::is_floating_point_v<T>) {
            using Bits = std::array<unsigned char, sizeof(T)>;
            return std::bit_cast<Bits>(seen) == std::bit_cast<Bits>(field);
        } else {
            return seen == field;
        }
    }

    // The copy of a field that is not a list. Each index is always the same field.
    template <class T>
    T& SeenAt(std::size_t index) {
        return *static_cast<T*>(_seenFields[index]);
    }

    template <class Cache>
    Cache& CacheAt(std::size_t index) {
        if (_fields.size() <= index) {
            _fields.resize(index + 1);
        }
        if (!_fields[index]) {
            _fields[index] = std::make_unique<Cache>();
        }
        // Each index is always the same field, and so the same type of cache.
        return static_cast<Cache&>(*_fields[index]);
    }

    // What the fields other than lists were when their texts were written; its lists go unused.
    ZORTool::UserData _seen;
    std::vector<void*> _seenFields;
    EditedText _document;
    // Where each field's text sits, in the order of the document's fields.
    std::vector<Span> _spans;
    std::vector<std::unique_ptr<FieldText>> _fields;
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
