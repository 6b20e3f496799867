#pragma once

#include <string>

// The kinds of moment at which a chapter comes due.
enum class StoryTriggerKind {
    None = 0,
    StartGame = 1,
    // The room's first item reaches a level.
    Item1Level = 2,
    // Every item of the room does.
    ItemHouseLevel = 3,
    UnlockRoom = 4,
    // One of the room's other items does.
    ItemLevel = 5,
    Follower = 6,
    Unknown = 99,
};

// When a chapter comes due. Rooms, items and levels count from 1, as the player sees them.
struct StoryTriggerSpec {
    static StoryTriggerSpec None() { return {}; }

    StoryTriggerKind Kind = StoryTriggerKind::None;
    // The level or the number of followers to reach.
    int Threshold = 0;
    // 0 is whichever room the player is in.
    int RoomIndex = 0;
    int ItemNumber = 0;
    // The normalised text.
    std::string Raw{};
};
