#pragma once

#include "engine/values/Text.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One occurrence of a pattern. The position and length are in bytes.
struct RegexMatch {
    std::size_t position = 0;
    std::size_t length = 0;
    // Group 0 is the whole match. A group that took no part is empty.
    std::vector<std::string> groups;

    const std::string& operator[](std::size_t group) const { return groups.at(group); }
};

// A compiled regular expression over Unicode text.
class Regex {
public:
    // Throws FormatError for a malformed pattern.
    explicit Regex(std::string_view pattern, Case letterCase = Case::Exact);

    // These search anywhere in the text; anchor the pattern to match all of it.
    bool IsMatch(std::string_view text) const { return Match(text).has_value(); }
    std::optional<RegexMatch> Match(std::string_view text) const;
    std::vector<RegexMatch> Matches(std::string_view text) const;

    // The replacement is taken as it stands.
    std::string ReplaceAll(std::string_view text, std::string_view replacement) const;

private:
    struct Compiled;

    std::vector<RegexMatch> Find(std::string_view text, std::size_t limit) const;

    std::shared_ptr<const Compiled> _compiled;
};

} // namespace engine
