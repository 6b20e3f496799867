/*
 * Fills a save document from JSON piece by piece, so that damage stays where it is. Read hands the
 * root object to ReadRecord, which looks up each field by name and passes it to ReadField; that
 * one goes back into ReadRecord for nested records and list entries, and leaves plain values to
 * engine::ReadJson. The place text grows on the way down and names whatever ends up in the
 * unreadable list.
 */
#include "data/save/StoredUserData.h"

#include <cmath>

namespace ZORTool {
namespace {

using engine::Json;
using Unreadable = std::vector<StoredUserData::Unreadable>;

// Lists of plain values, such as closetNewIds, do not match and are read whole: one bad number
// there costs the entire list, not one entry.
template <class T>
concept RecordList = engine::Record<typename T::value_type> && requires(T& list) {
    list.emplace_back();
};

// The value as the stored text gave it, as near as a JSON value can tell.
std::string Describe(const Json& node) {
    const bool isBeyond = node.IsNumber() && std::isinf(node.AsDouble());
    return isBeyond ? "a number beyond any range" : node.ToString();
}

// Declared ahead because ReadRecord and ReadField call each other.
template <class T>
void ReadField(const Json& node, T& field, const std::string& place, Unreadable& unreadable);

template <engine::Record T>
void ReadRecord(const Json& node, T& record, const std::string& place, Unreadable& unreadable) {
    engine::ForEachField(record, [&](std::string_view name, auto& field) {
        // A key absent from the JSON leaves the field at its default and is not listed.
        if (const Json* fieldNode = node.Find(name)) {
            ReadField(*fieldNode, field, place + std::string(name), unreadable);
        }
    });
}

template <class T>
void ReadField(const Json& node, T& field, const std::string& place, Unreadable& unreadable) {
    if constexpr (engine::Record<T>) {
        if (node.IsObject()) {
            ReadRecord(node, field, place + '.', unreadable);
            return;
        }
    } else if constexpr (RecordList<T>) {
        if (node.IsArray()) {
            field.clear();
            const Json::Array& items = node.Items();
            for (std::size_t index = 0; index < items.size(); ++index) {
                const Json& item = items[index];
                // The index is that of the stored array. If entry 1 of roomData is the number 5,
                // it is listed as "roomData.1"; the next record moves up to position 1, yet its
                // faults are still named "roomData.2.Level".
                const std::string itemPlace = place + '.' + std::to_string(index);
                if (item.IsObject()) {
                    ReadRecord(item, field.emplace_back(), itemPlace + '.', unreadable);
                } else if (!item.IsNull()) {
                    unreadable.push_back({itemPlace, Describe(item), true});
                }
            }
            return;
        }
    }
    // Read aside, as a value that fails halfway may have changed.
    T read = field;
    try {
        engine::ReadJson(node, read);
        field = std::move(read);
    } catch (const engine::JsonError&) {
        unreadable.push_back({place, Describe(node)});
    }
}

} // namespace
} // namespace ZORTool

namespace engine {

void JsonMapping<ZORTool::StoredUserData>::Read(const Json& node, ZORTool::StoredUserData& stored,
                                                const JsonContext& /*context*/) {
    if (node.IsObject()) {
        ZORTool::ReadRecord(node, stored.document, "", stored.unreadable);
    } else {
        // What any record makes of it.
        ReadJson(node, stored.document);
    }
}

} // namespace engine
