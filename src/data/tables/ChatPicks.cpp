/*
 * Holds the chat's names and comments and picks from them at random, and decides when a comment
 * gives way to a donation. The pickers and the count of donations in a row are shared by the whole
 * process.
 */
#include "data/tables/ChatPicks.h"

#include "engine/values/Random.h"

using engine::Random;

namespace {

constexpr ChatSpawnRuleData IdleChatSpawnRule{0.5f, 0.02f, 0.15f, 1};
constexpr ChatSpawnRuleData TappingChatSpawnRule{1.0f, 0.02f, 0.20f, 2};
constexpr ChatSpawnRuleData FullHypeChatSpawnRule{2.0f, 0.02f, 0.35f, 3};

// Deals entries at random, never the same one twice in a row unless it is the only one.
template <class Entry>
struct Picker {
    std::vector<Entry> entries;
    int lastPick = -1;

    std::optional<Entry> Pick() {
        const int count = static_cast<int>(entries.size());
        if (count == 0) {
            return std::nullopt;
        }
        if (count == 1 || lastPick < 0) {
            lastPick = Random::Range(0, count);
        } else {
            // Draws among one fewer and steps over the last pick, so the others stay equally
            // likely. With four entries and a last pick of 1, a draw of 0 stays 0, 1 becomes 2 and
            // 2 becomes 3.
            const int other = Random::Range(0, count - 1);
            lastPick = other >= lastPick ? other + 1 : other;
        }
        return entries[lastPick];
    }
};

Picker<std::string> names;
Picker<ChatCommentItemData> comments;
int consecutiveDonations = 0;

} // namespace

void ChatPicks::UseNames(ChatNamesData table) {
    // Replacing the whole picker also sets lastPick back to -1, as an old position means nothing
    // in a new table.
    names = {std::move(table.Names)};
}

void ChatPicks::UseComments(ChatCommentsData table) {
    comments = {std::move(table.Items)};
}

std::string ChatPicks::GetRandomChatName() {
    return names.Pick().value_or("");
}

std::optional<ChatCommentItemData> ChatPicks::GetRandomChatComment() {
    return comments.Pick();
}

const ChatSpawnRuleData& ChatPicks::GetChatSpawnRule(ChatSpawnState state) {
    switch (state) {
    case ChatSpawnState::Tapping:
        return TappingChatSpawnRule;
    case ChatSpawnState::FullHype:
        return FullHypeChatSpawnRule;
    default:
        return IdleChatSpawnRule;
    }
}

bool ChatPicks::ShouldReplaceChatWithDonate(ChatSpawnState state) {
    const ChatSpawnRuleData& rule = GetChatSpawnRule(state);
    const bool isDonation = rule.DonateReplaceChance > 0 &&
                            consecutiveDonations < rule.MaxConsecutiveDonate &&
                            Random::Value() <= rule.DonateReplaceChance;
    // A refusal at the limit also clears the count. Idle allows one in a row, so the call after a
    // donation is refused and the one after that may roll again.
    consecutiveDonations = isDonation ? consecutiveDonations + 1 : 0;
    return isDonation;
}
