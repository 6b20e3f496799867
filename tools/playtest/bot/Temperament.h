#pragma once

namespace playtest {

enum class Temperament {
    // Takes the boosters, gifts, doublings and skips, for a ticket or else an ad.
    Eager,
    // Never watches an ad by choice, spends a ticket or buys from the store.
    Frugal,
};

} // namespace playtest
