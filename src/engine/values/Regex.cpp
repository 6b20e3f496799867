/*
 * Wraps ICU's regular expressions behind a type whose header does not need ICU. A pattern is
 * compiled once, on construction, and each search makes its own matcher from it, so searching
 * leaves the object unchanged. Single matches, all matches and replacement share one search loop,
 * which copies the groups out as strings before the matcher is gone.
 */
#include "engine/values/Regex.h"

#include "engine/values/FormatError.h"

#include <fmt/format.h>
#include <unicode/regex.h>

#include <cstdint>

namespace engine {

struct Regex::Compiled {
    std::unique_ptr<icu::RegexPattern> pattern;
};

namespace {

icu::UnicodeString ToIcu(std::string_view text) {
    return icu::UnicodeString::fromUTF8({text.data(), static_cast<std::int32_t>(text.size())});
}

RegexMatch ReadMatch(const icu::RegexMatcher& matcher, std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    RegexMatch match;
    for (int group = 0; group <= matcher.groupCount(); ++group) {
        // ICU gives -1 for a group that took no part. Raising both ends to 0 makes that an empty
        // text.
        const int start = std::max(matcher.start(group, status), 0);
        const int end = std::max(matcher.end(group, status), 0);
        match.groups.emplace_back(text.begin() + start, text.begin() + end);
    }
    match.position = static_cast<std::size_t>(matcher.start(status));
    match.length = match.groups.front().size();
    return match;
}

// The matches must be in order and must not overlap, as the text between them is copied from where
// the last one ended.
std::string ReplaceMatches(std::string_view text, const std::vector<RegexMatch>& matches,
                           std::string_view replacement) {
    std::string replaced;
    std::size_t copied = 0;
    for (const RegexMatch& match : matches) {
        replaced += text.substr(copied, match.position - copied);
        replaced += replacement;
        copied = match.position + match.length;
    }
    return replaced += text.substr(copied);
}

} // namespace

Regex::Regex(std::string_view pattern, Case letterCase) {
    UErrorCode status = U_ZERO_ERROR;
    const std::uint32_t flags = letterCase == Case::Ignore ? UREGEX_CASE_INSENSITIVE : 0;
    std::unique_ptr<icu::RegexPattern> compiled(
        icu::RegexPattern::compile(ToIcu(pattern), flags, status));
    // Checked before the pattern is stored, so that a constructed object has one that compiled.
    if (U_FAILURE(status)) {
        throw FormatError(
            fmt::format("'{}' is not a regular expression: {}.", pattern, u_errorName(status)));
    }
    // Copies of a `Regex` share this one compiled pattern, which is constant from here on.
    _compiled = std::make_shared<const Compiled>(Compiled{std::move(compiled)});
}

std::optional<RegexMatch> Regex::Match(std::string_view text) const {
    // The limit of 1 stops the search at the first match instead of going through the whole text.
    std::vector<RegexMatch> matches = Find(text, 1);
    return matches.empty() ? std::nullopt : std::optional(std::move(matches.front()));
}

std::vector<RegexMatch> Regex::Matches(std::string_view text) const {
    return Find(text, SIZE_MAX);
}

std::string Regex::ReplaceAll(std::string_view text, std::string_view replacement) const {
    return ReplaceMatches(text, Matches(text), replacement);
}

std::vector<RegexMatch> Regex::Find(std::string_view text, std::size_t limit) const {
    // Matching on the UTF-8 itself keeps every position a byte offset.
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUTextPointer source(
        utext_openUTF8(nullptr, text.data(), static_cast<std::int64_t>(text.size()), &status));
    const std::unique_ptr<icu::RegexMatcher> matcher(_compiled->pattern->matcher(status));
    // The matcher reads from `source` without copying it. `source` is declared first, so it is
    // destroyed after the matcher.
    matcher->reset(source.getAlias());

    std::vector<RegexMatch> matches;
    // The limit is tested first, so no search is run once enough matches are found.
    while (matches.size() < limit && matcher->find(status)) {
        matches.push_back(ReadMatch(*matcher, text));
    }
    return matches;
}

} // namespace engine
