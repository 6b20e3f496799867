#pragma once

#include "engine/scene/Ref.h"

#include <cstdint>
#include <vector>

namespace engine {
class Object;
}

// The hands that point the player somewhere take turns: one that would show while another is on
// screen waits until that one is gone, and the one that has waited longest goes next. A lesson's
// hand is the exception: it goes before the hints that the player may leave alone.
class HintHands final {
public:
    enum class Role {
        // A step of the lessons, which the player is to follow before anything else.
        Lesson,
        // Takes its turn in the order that it came, with every other hand.
        Hint,
        // A hint that the player may leave alone for good: it steps aside while a lesson's hand is
        // on screen or waits, and comes back once the lesson's step is done.
        Optional,
    };

    HintHands() = delete;

    // Shows or hides a hand as its owner wants it. A wanted hand that has to wait is shown later by
    // Step, and a hand that is no longer wanted is hidden at once.
    static void Want(engine::Object& hand, bool isWanted, Role role);
    // For a hand that its owner shows and hides itself: whether it may be on screen now. The owner
    // asks whenever it would show it, and hides it on a no.
    static bool MayShow(engine::Object& hand, Role role);
    // Once a frame: hands that have come on screen are stamped in order, a wanted hand that another
    // came before is put back to wait, and the longest waiting one shows once the way is clear.
    static void Step();

    static void ResetStatics() { _hands.clear(); }

private:
    struct Entry {
        engine::Ref<engine::Object> hand;
        // Whether Step shows and hides it; the others are shown by their owners.
        bool isOwnedHere = false;
        bool isWanted = false;
        Role role = Role::Hint;
        // When it came on screen, or began to wait; 0 while neither.
        std::uint64_t since = 0;
    };

    static Entry& Find(engine::Object& hand);
    static bool IsOnScreen(const Entry& entry);
    // Whether a hand is on screen, or waits on a screen that is showing.
    static bool IsShowingOrWaiting(const Entry& entry);
    // Whether a hand other than this one goes before it: a lesson's before an optional one, and
    // otherwise one that is on screen or waits here from before it.
    static bool IsAnyOtherAhead(const Entry& entry);

    static std::vector<Entry> _hands;
    static std::uint64_t _clock;
};
