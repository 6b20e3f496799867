/*
 * Holds the settings in one JSON tree, which a dotted key walks name by name. Load fills the tree
 * from the file and then puts the overrides on top, in the order they were set, so they outlast a
 * reload. Apart from Revision, which reads an atomic, the public methods take the mutex themselves
 * or through FindTyped; Find and Put expect it to be held already.
 */
#include "desktop/Settings.h"

#include "engine/log/Log.h"
#include "engine/system/Files.h"
#include "engine/values/Json.h"

#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>

namespace desktop {
namespace {

using Node = engine::Json;

constexpr const char* FileName = "settings.json";

std::mutex mutex;
Node document;
Node::Object overrides;
std::set<std::string, std::less<>> reportedKeys;
std::atomic<std::uint64_t> revision = 0;

// The name before the first dot, and what follows the dot.
std::pair<std::string_view, std::string_view> SplitKey(std::string_view key) {
    const std::size_t dot = key.find('.');
    // Without a dot the whole key is the name and the rest is empty, which ends the recursion in
    // Find and Put.
    return {key.substr(0, dot), dot == key.npos ? "" : key.substr(dot + 1)};
}

// Gives a reference into the tree, good only while the lock is held, so callers copy what they
// keep.
const Node& Find(const Node& parent, std::string_view key) {
    const auto [name, rest] = SplitKey(key);
    return rest.empty() ? parent[name] : Find(parent[name], rest);
}

void Put(Node& parent, std::string_view key, Node value) {
    const auto [name, rest] = SplitKey(key);
    // A plain value in the way gives place to an object: with "ads" set to true, putting
    // "ads.country" discards the true.
    if (!parent.IsObject()) {
        parent = Node::Object();
    }
    if (rest.empty()) {
        parent.Set(name, std::move(value));
        return;
    }
    // Changes a copy of the child and sets it back, so the child's other members stay.
    Node child = parent[name];
    Put(child, rest, std::move(value));
    parent.Set(name, std::move(child));
}

// Puts each leaf by itself, so that dotted and nested spellings can be mixed.
void PutLeaves(const std::string& prefix, const Node& object) {
    // A list counts as one leaf, so objects inside it stay whole. {"ads": {"country": "fr"},
    // "ads.delay": 3} ends as one "ads" with both members.
    for (const auto& [name, value] : object.Members()) {
        if (value.IsObject()) {
            PutLeaves(prefix + name + ".", value);
        } else {
            Put(document, prefix + name, value);
        }
    }
}

// Null when the key is absent or its value is of another type.
Node FindTyped(std::string_view key, bool (Node::*isOfType)() const, std::string_view typeName) {
    const std::scoped_lock lock(mutex);
    const Node& value = Find(document, key);
    if (value.IsNull() || (value.*isOfType)()) {
        return value;
    }
    // Each key is reported once until Forget, since a setting may be read again and again.
    if (reportedKeys.emplace(key).second) {
        engine::Log::Error("[Settings] \"{}\" must be {}, not {}", key, typeName, value.ToString());
    }
    return {};
}

std::optional<std::string> TextOf(const Node& value) {
    if (value.IsNull()) {
        return std::nullopt;
    }
    return value.ToString();
}

} // namespace

std::uint64_t Settings::Revision() {
    return revision;
}

void Settings::Load() {
    const auto file = engine::Files::DataFolder() / FileName;
    const std::scoped_lock lock(mutex);
    // Raised while the lock is held. A reader that sees the new revision must wait for the lock
    // before it can look up a value, so it cannot cache an old value under the new number.
    ++revision;
    document = {};
    try {
        if (engine::Files::Exists(file)) {
            PutLeaves("", Node::Parse(engine::Files::Read(file)));
        }
    } catch (const std::runtime_error& error) {
        engine::Log::Error("[Settings] {} is ignored: {}", file.string(), error.what());
    }
    for (const auto& [key, value] : overrides) {
        Put(document, key, value);
    }
}

void Settings::Forget() {
    const std::scoped_lock lock(mutex);
    ++revision;
    document = {};
    overrides.clear();
    reportedKeys.clear();
}

void Settings::Set(std::string_view key, std::string_view json) {
    Node value;
    try {
        // Parsed before anything is touched, so a bad value leaves the settings and their revision
        // unchanged.
        value = Node::Parse(json);
    } catch (const engine::JsonError& error) {
        throw std::invalid_argument(fmt::format("The setting \"{}\": {}", key, error.what()));
    }
    const std::scoped_lock lock(mutex);
    ++revision;
    // Replaces whatever stood at the key, a whole object included, whereas the file's objects are
    // merged leaf by leaf.
    Put(document, key, value);
    overrides.emplace_back(key, std::move(value));
}

bool Settings::Flag(std::string_view key, bool fallback) {
    const Node value = FindTyped(key, &Node::IsBool, "true or false");
    return value.IsNull() ? fallback : value.AsBool();
}

double Settings::Number(std::string_view key, double fallback) {
    const Node value = FindTyped(key, &Node::IsNumber, "a number");
    return value.IsNull() ? fallback : value.AsDouble();
}

std::string Settings::Text(std::string_view key, std::string_view fallback) {
    const Node value = FindTyped(key, &Node::IsString, "a text");
    return value.IsNull() ? std::string(fallback) : value.AsString();
}

std::optional<std::string> Settings::Json(std::string_view key) {
    const std::scoped_lock lock(mutex);
    return TextOf(Find(document, key));
}

std::vector<std::string> Settings::Names(std::string_view key) {
    std::vector<std::string> names;
    if (const Node object = FindTyped(key, &Node::IsObject, "an object"); !object.IsNull()) {
        for (const auto& [name, value] : object.Members()) {
            names.push_back(name);
        }
    }
    return names;
}

std::optional<std::string> Settings::TakeJson(std::string_view key) {
    const std::scoped_lock lock(mutex);
    // A copy, because Put below overwrites the list in the tree while its first entry is still to
    // be returned.
    const Node value = Find(document, key);
    if (!value.IsArray()) {
        return TextOf(value);
    }
    if (const Node::Array& entries = value.Items(); !entries.empty()) {
        ++revision;
        // ["fail", 3] becomes [3] and then []; an empty list gives nothing, as an absent key does.
        // Only the tree is changed, so Load brings back the full list.
        Put(document, key, Node::Array(entries.begin() + 1, entries.end()));
        return TextOf(entries.front());
    }
    return std::nullopt;
}

} // namespace desktop
