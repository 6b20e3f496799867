/*
 * Parses the input to see whether it is JSON. If it is, single values in the tree are usually
 * damaged and the tree is written out again; other input, and about one JSON document in eight, is
 * damaged byte by byte. A string value can come back through the same entry point, so JSON kept
 * inside a string is damaged as JSON too. All choices are drawn in turn from one shared Chance, so
 * an added or reordered draw changes what a seed gives from there on.
 */
#include "torture/Mutator.h"

#include <array>
#include <climits>
#include <limits>
#include <optional>

using engine::Json;

namespace torture {

namespace {

constexpr std::size_t MostDamages = 8;
constexpr std::size_t LongestSpan = 64;
constexpr std::size_t MostRepeats = 200;
constexpr std::size_t HeaderBytes = 256;

// Entries serve as whole string values and are also spliced into raw bytes. They are C strings, so
// a zero byte inside one would end it early.
constexpr std::array AwkwardTexts{
    "",
    "0",
    "-1",
    "2147483647",
    "-2147483648",
    "9223372036854775807",
    "1e308",
    "1e-320",
    "NaN",
    "99999999999999999999999999999999999999999",
    "0.00000000000000000000000000000001",
    ",",
    "\"",
    "\n",
    "\r",
    "%",
    "{",
    "{0}",
    "{9}",
    "[",
    "<",
    "</b>",
    "<size=1e30>",
    "<size=-900%>",
    "<color=#",
    "<noparse>",
    "../",
    "\xEF\xBB\xBF",
    "\xF0\x9F",
    "\xFF\xFF\xFF\xFF",
    "\xE2\x80\x8D",
    "\xDD\x7F\xFF\xFF\xFF",
    "0001-01-01",
    "9999-12-31",
    "3155378975999999999",
};

std::optional<Json> TryParse(const std::string& bytes) {
    try {
        return Json::Parse(bytes);
    } catch (const engine::JsonError&) {
        return std::nullopt;
    }
}

} // namespace

std::string Mutator::Damage(const std::string& bytes) {
    if (const std::optional<Json> document = TryParse(bytes); document && !_chance.OneIn(8)) {
        return DamageValues(*document).ToString();
    }
    std::string damaged = bytes;
    for (std::size_t left = DamageCount(); left > 0; --left) {
        DamageBytes(damaged);
    }
    return damaged;
}

Json Mutator::DamageValues(Json document) {
    for (std::size_t left = DamageCount(); left > 0; --left) {
        document = DamageValue(document);
    }
    return document;
}

void Mutator::DamageBytes(std::string& bytes) {
    enum Kind { Flip, Cut, Repeat, Insert, Overwrite, Truncate };
    // A kind listed twice is twice as likely: a flip comes up two times in nine, a truncation
    // once.
    constexpr std::array Kinds{Flip, Flip, Cut, Cut, Repeat, Insert, Insert, Overwrite, Truncate};

    // A large file keeps its structure at its start.
    const std::size_t reach = _chance.OneIn(4) ? std::min(bytes.size(), HeaderBytes) : bytes.size();
    const std::size_t at = _chance.Below(reach);
    // The nested draw favours short spans, and keeps the length to 63 bytes at most. It may reach
    // past the end, where erase, replace and substr stop at the last byte.
    const std::size_t length = 1 + _chance.Below(_chance.Below(LongestSpan));
    // Empty text has no byte to flip or cut, so it can only be inserted into.
    switch (bytes.empty() ? Insert : _chance.Pick(Kinds)) {
    case Flip:
        bytes[at] = static_cast<char>(bytes[at] ^ (1 << _chance.Below(CHAR_BIT)));
        break;
    case Cut:
        bytes.erase(at, length);
        break;
    case Repeat:
        // Near the end the copied piece grows: with "ab", at 1 and length 4, it is "b", then "bb",
        // then "bbbb".
        for (std::size_t left = _chance.Below(MostRepeats); left > 0; --left) {
            bytes.insert(at, bytes.substr(at, length));
        }
        break;
    case Insert:
        bytes.insert(at, _chance.Pick(AwkwardTexts));
        break;
    case Overwrite:
        bytes.replace(at, length, _chance.Pick(AwkwardTexts));
        break;
    case Truncate:
        bytes.resize(at);
        break;
    }
}

Json Mutator::DamageValue(const Json& value) {
    // Drawn again at each level on the way down, so a whole subtree can be swapped for another
    // type as well as a leaf.
    if (_chance.OneIn(40)) {
        return _chance.Pick(std::array<Json, 5>{Json(), Json::Array(), Json::Object(), "text", 7});
    }
    if (value.IsArray()) {
        return DamageList(value.Items());
    }
    if (value.IsObject()) {
        return DamageRecord(value.Members());
    }
    if (value.IsBool()) {
        return !value.AsBool();
    }
    if (value.IsString()) {
        return _chance.OneIn(3) ? Damage(value.AsString()) : _chance.Pick(AwkwardTexts);
    }
    return AwkwardNumber();
}

Json Mutator::DamageList(Json::Array items) {
    if (items.empty()) {
        return Json::Array(1, AwkwardNumber());
    }
    // A game that has only just begun looks at the first rows.
    const std::size_t at = _chance.Below(_chance.Below(items.size()) + 1);
    // With three items, the odds of index 0, 1 and 2 are 11, 5 and 2 in 18. A cut drops the chosen
    // item and all after it, so index 0 leaves an empty list.
    if (_chance.OneIn(10)) {
        items.resize(at);
    } else if (_chance.OneIn(10)) {
        items.push_back(Json(items[at]));
    } else {
        items[at] = DamageValue(items[at]);
    }
    return items;
}

Json Mutator::DamageRecord(Json::Object members) {
    if (members.empty()) {
        return members;
    }
    const auto member = members.begin() + static_cast<int>(_chance.Below(members.size()));
    if (_chance.OneIn(12)) {
        members.erase(member);
    } else {
        member->second = DamageValue(member->second);
    }
    return members;
}

Json Mutator::AwkwardNumber() {
    using Int = std::numeric_limits<int>;
    // The ends of the integer types stand beside fractions, and -1e300 is beyond what a float can
    // hold.
    return _chance.Pick(std::array<Json, 12>{0, 1, -1, -2, 7, 1000, Int::max(), Int::min(),
                                             std::numeric_limits<std::int64_t>::max(), 1e-30, 3e38,
                                             -1e300});
}

std::size_t Mutator::DamageCount() {
    return 1 + _chance.Below(MostDamages);
}

} // namespace torture
