/*
 * Decides which hint hands may be on screen when several want to be. A shared clock numbers them
 * as they come, the lower number goes first, and a lesson's hand goes before an optional one. An
 * owner either leaves the showing to Want and Step, or asks MayShow and shows the hand itself. A
 * `since` of 0 means that the hand has no place in the line.
 */
#include "story/tutorial/HintHands.h"

#include "engine/scene/Object.h"

#include <algorithm>

std::vector<HintHands::Entry> HintHands::_hands;
std::uint64_t HintHands::_clock = 0;

void HintHands::Want(engine::Object& hand, bool isWanted, Role role) {
    Entry& entry = Find(hand);
    entry.isOwnedHere = true;
    entry.role = role;
    if (!isWanted) {
        entry.isWanted = false;
        // Gives up the place, so the hand goes to the end of the line when it is wanted again.
        entry.since = 0;
        hand.SetActive(false);
        return;
    }
    // Wanting a hand again and again keeps its first number.
    if (!entry.isWanted) {
        entry.isWanted = true;
        entry.since = ++_clock;
    }
    if (!hand.IsActiveSelf() && !IsAnyOtherAhead(entry)) {
        hand.SetActive(true);
    }
}

bool HintHands::MayShow(engine::Object& hand, Role role) {
    Entry& entry = Find(hand);
    entry.role = role;
    const bool mayShow = !IsAnyOtherAhead(entry);
    // A hand that is refused gets no number here.
    if (mayShow && entry.since == 0) {
        entry.since = ++_clock;
    }
    // The optional hands step aside in the frame that the lesson's comes; Step brings them back.
    if (mayShow && role == Role::Lesson) {
        for (const Entry& other : _hands) {
            if (other.hand && other.isOwnedHere && other.role == Role::Optional) {
                other.hand->SetActive(false);
            }
        }
    }
    return mayShow;
}

void HintHands::Step() {
    // Comes first, because the second loop uses the hands unchecked.
    std::erase_if(_hands, [](const Entry& entry) { return !entry.hand; });
    // The numbers are settled for all hands before the second loop compares them. A hand that its
    // owner shows loses its place once it is off screen.
    for (Entry& entry : _hands) {
        const bool isOnScreen = IsOnScreen(entry);
        if (!entry.isOwnedHere && !isOnScreen) {
            entry.since = 0;
        } else if (isOnScreen && entry.since == 0) {
            entry.since = ++_clock;
        }
    }
    for (Entry& entry : _hands) {
        if (!entry.isOwnedHere || !entry.isWanted) {
            continue;
        }
        const bool isAhead = !IsAnyOtherAhead(entry);
        if (entry.hand->IsActiveSelf() != isAhead) {
            entry.hand->SetActive(isAhead);
        }
    }
}

HintHands::Entry& HintHands::Find(engine::Object& hand) {
    const auto found =
        std::ranges::find(_hands, &hand, [](const Entry& entry) { return entry.hand.Get(); });
    if (found != _hands.end()) {
        return *found;
    }
    // Adding an entry can move the others, so a reference from an earlier call must not be used
    // after this one.
    return _hands.emplace_back(Entry{.hand = hand});
}

bool HintHands::IsOnScreen(const Entry& entry) {
    return entry.hand && entry.hand->IsActiveInTree();
}

bool HintHands::IsShowingOrWaiting(const Entry& entry) {
    // A hand that waits on a screen that is not showing waits for that screen too.
    return IsOnScreen(entry) || (entry.isOwnedHere && entry.isWanted && entry.hand->Parent() &&
                                 entry.hand->Parent()->IsActiveInTree());
}

bool HintHands::IsAnyOtherAhead(const Entry& entry) {
    // A hand without a number gets the highest value, which puts it behind the numbered ones.
    // Between 3 and 5, the hand with 5 stays back as long as the one with 3 is showing or waiting,
    // if their roles are equal.
    const std::uint64_t since = entry.since == 0 ? ~std::uint64_t{0} : entry.since;
    return std::ranges::any_of(_hands, [&entry, since](const Entry& other) {
        if (&other == &entry || !other.hand || other.since == 0) {
            return false;
        }
        // A lesson's hand does not wait for an optional one, even if that came earlier.
        if (entry.role == Role::Lesson && other.role == Role::Optional) {
            return false;
        }
        if (entry.role == Role::Optional && other.role == Role::Lesson) {
            // A lesson's hand that its owner shows counts from the moment that it may.
            return !other.isOwnedHere || IsShowingOrWaiting(other);
        }
        return other.since < since && IsShowingOrWaiting(other);
    });
}
