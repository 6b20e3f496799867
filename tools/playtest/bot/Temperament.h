#pragma once

namespace playtest {

enum class Temperament {
    // Takes the boosters, gifts, doublings and skips, for a ticket or else an ad.
    Eager,
    // Never watches an ad by choice, spends a ticket or buys from the store.
    Frugal,
    // Plays as people do: short sittings, quick taps, a look into one shop now and then, and an
    // offer taken half of the time.
    Person,
    // The person, in one or two short sittings a day, for a week.
    Light,
};

} // namespace playtest
