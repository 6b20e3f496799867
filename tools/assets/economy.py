"""Expands the curves of assets/tables/ into every level of the rooms, skills, closet and ranks.

Everything on sale has a position between 0 and 1 in a house. The house's curves turn a position
into a price and a number of followers, so retuning a house moves all that it sells together.
"""

import math
from dataclasses import dataclass

from pipeline import AssetError
from pipeline.tables import read_rows

GATE_ITEM = 10
BASIS_POINTS = 10000
BASIS_POINTS_PER_PERCENT = 100

# The level indexes at which a room item changes its look, besides its last.
LOOK_CHANGE_LEVELS = (24, 49)

# Below 1, prices climb fastest over an item's first levels, as the income that it brings does.
ITEM_PRICE_EASING = 0.72

SKILL_LEVELS_PER_HOUSE = 15
# Two in each house, since each raises the skill's frame by one of its two tiers.
TIMED_SKILL_STEPS = (4, 9)
SKILL_PRICE_FACTOR = 1.5
SKILL_FOLLOWER_FACTOR = 2

CLOSET_LEVELS_PER_HOUSE = 10
CLOSET_TIMED_EVERY = 5
CLOSET_PRICE_FACTOR = 6
CLOSET_ENTERS_AT = 0.42


@dataclass(frozen=True)
class Curve:
    """Grows by a constant factor from `first` at position 0 to `last` at position 1."""

    first: float
    last: float

    def __post_init__(self):
        if not 1 <= self.first <= self.last:
            raise ValueError(f"a curve must rise from 1 or more, not {self.first} to {self.last}")

    def at(self, position):
        return self.first * (self.last / self.first) ** position


@dataclass(frozen=True)
class House:
    """A row of houses.csv."""

    levels: int
    gate_start_level: int
    rank_to_enter: int
    price: Curve
    followers: Curve
    item_rate: float
    skill_rate: float
    closet_factor: float
    timer_seconds: float

    @staticmethod
    def from_row(row):
        return House(
            levels=int(row["Levels"]),
            gate_start_level=int(row["Gate start level"]),
            rank_to_enter=int(row["Rank to enter"]),
            price=Curve(float(row["First price"]), float(row["Last price"])),
            followers=Curve(float(row["First followers"]), float(row["Last followers"])),
            item_rate=float(row["Item rate %"]),
            skill_rate=float(row["Skill rate %"]),
            closet_factor=float(row["Closet factor"]),
            timer_seconds=float(row["Timer seconds"]),
        )


@dataclass(frozen=True)
class Track:
    """A row of room_items.csv or skills.csv: something that is bought level by level."""

    index: int
    needs_item: int
    enters_at: float
    ends_at: float
    tap_weight: float
    passive_weight: float

    @staticmethod
    def from_row(row):
        return Track(
            index=int(row["Index"]),
            needs_item=int(row.get("Needs item", -1)),
            enters_at=float(row["Enters at"]),
            ends_at=float(row["Ends at"]),
            tap_weight=float(row["Tap weight"]),
            passive_weight=float(row["Passive weight"]),
        )

    def rates(self, percent):
        """The rate fields of a level, in the whole percents that the shops display."""
        return {
            "TapRate": round(percent * self.tap_weight) * BASIS_POINTS_PER_PERCENT,
            "PassRate": round(percent * self.passive_weight) * BASIS_POINTS_PER_PERCENT,
        }


@dataclass(frozen=True)
class Rank:
    """A row of ranks.csv."""

    index: int
    house_index: int
    reached_at: float
    boost: int
    reward_in_levels: float

    @property
    def place(self):
        return (self.house_index, self.reached_at)

    @staticmethod
    def from_row(row):
        return Rank(
            index=int(row["Index"]),
            house_index=int(row["House"]) - 1,
            reached_at=float(row["Reached at"]),
            boost=int(row["Boost"]),
            reward_in_levels=float(row["Reward in levels"]),
        )


def lerp(start, end, fraction):
    return start + (end - start) * fraction


def tidy(amount, digits=3):
    """Rounds down to a whole number with few significant digits."""
    whole = math.floor(round(amount, 6))
    unit = 10 ** max(0, len(str(whole)) - digits)
    return whole // unit * unit


class Economy:
    """Makes the table records that the game loads from the four sheets of curves."""

    def __init__(self, folder):
        self.houses = read_rows(folder / "houses.csv", House.from_row)
        self.room_items = read_rows(folder / "room_items.csv", Track.from_row)
        self.skills = read_rows(folder / "skills.csv", Track.from_row)
        self.ranks = read_rows(folder / "ranks.csv", Rank.from_row)
        self._check()

    def room_table(self, house_index, name_of):
        house = self.houses[house_index]
        items = [
            {
                "Index": item.index,
                "Name": name_of(item.index),
                "IndexDependency": (
                    house.rank_to_enter if item.index == GATE_ITEM else item.needs_item
                ),
                "Levels": [_room_level(house, item, level) for level in range(house.levels)],
            }
            for item in self.room_items
        ]
        return {"Items": items}

    def skill_table(self, name_of):
        level_count = SKILL_LEVELS_PER_HOUSE * len(self.houses)
        items = [
            {
                "Index": skill.index,
                "Name": name_of(skill.index),
                "IndexDependency": -1,
                "Levels": [self._skill_level(skill, level) for level in range(level_count)],
            }
            for skill in self.skills
        ]
        return {"Items": items}

    def closet_table(self):
        level_count = CLOSET_LEVELS_PER_HOUSE * len(self.houses)
        return {"Levels": [self._closet_level(level) for level in range(1, level_count + 1)]}

    def rank_table(self, name_of):
        items = []
        for rank in self.ranks:
            going_price = self.houses[rank.house_index].price.at(rank.reached_at)
            items.append(
                {
                    "Index": rank.index,
                    "Rank": name_of(rank.index),
                    "Follower": str(tidy(self._room_followers_before(rank), digits=2)),
                    "RankBoostRate": rank.boost,
                    "Reward": str(tidy(going_price * rank.reward_in_levels, digits=2)),
                }
            )
        return {"Items": items}

    def _check(self):
        for index, house in enumerate(self.houses):
            if house.levels <= LOOK_CHANGE_LEVELS[-1] + 1:
                raise AssetError(f"houses.csv: house {index + 1} has too few levels for four looks")
            earlier_ranks = [rank.index for rank in self.ranks if rank.house_index < index]
            if house.rank_to_enter > max(earlier_ranks, default=1):
                raise AssetError(f"houses.csv: house {index + 1} needs a rank that comes after it")
        for lower, higher in zip(self.ranks, self.ranks[1:]):
            if self._room_followers_before(higher) <= self._room_followers_before(lower):
                raise AssetError(f"ranks.csv: rank {higher.index} is not above the one before")

    def _lifelong_price(self, house_index, position):
        """Skills and the closet move house with the player, so their prices never fall back."""
        price = self.houses[house_index].price
        if house_index > 0:
            price = Curve(self.houses[house_index - 1].price.last, price.last)
        return price.at(position)

    def _skill_level(self, skill, level):
        house_index, step = divmod(level, SKILL_LEVELS_PER_HOUSE)
        house = self.houses[house_index]
        position = lerp(skill.enters_at, skill.ends_at, step / (SKILL_LEVELS_PER_HOUSE - 1))
        earlier_rate = self.houses[house_index - 1].skill_rate if house_index > 0 else 0
        rate = lerp(earlier_rate, house.skill_rate, (step + 1) / SKILL_LEVELS_PER_HOUSE)
        return {
            "Level": level,
            "Price": str(tidy(self._lifelong_price(house_index, position) * SKILL_PRICE_FACTOR)),
            "Follower": str(tidy(house.followers.at(position) * SKILL_FOLLOWER_FACTOR)),
            **skill.rates(rate),
            "UpgradeTime": house.timer_seconds if step in TIMED_SKILL_STEPS else 0,
            # Only a house's first level names it: every condition also advances the skill's icon.
            "Condition": house_index if step == 0 else 0,
        }

    def _closet_level(self, level):
        house_index, step = divmod(level - 1, CLOSET_LEVELS_PER_HOUSE)
        house = self.houses[house_index]
        progress = (step + 1) / CLOSET_LEVELS_PER_HOUSE
        position = lerp(CLOSET_ENTERS_AT, 1, progress) if house_index == 0 else progress
        earlier_factor = self.houses[house_index - 1].closet_factor if house_index > 0 else 1
        factor = Curve(earlier_factor, house.closet_factor).at(progress)
        return {
            "Level": level,
            "Price": str(tidy(self._lifelong_price(house_index, position) * CLOSET_PRICE_FACTOR)),
            "StatRate": round(round(factor, 2) * BASIS_POINTS),
            "RankDependency": self._rank_at(house_index, position) if level > 1 else 0,
            "UpgradeTime": house.timer_seconds if level % CLOSET_TIMED_EVERY == 0 else 0,
        }

    def _rank_at(self, house_index, position):
        place = (house_index, position)
        return max(rank.index for rank in self.ranks if rank.place <= place)

    def _room_followers_before(self, rank):
        """What the rooms alone bring up to a rank's place, so that no rank is out of reach."""
        total = 0
        for house_index, house in enumerate(self.houses):
            for item in self.room_items:
                for level in range(_start_level(house, item), house.levels):
                    position = _item_position(house, item, level)
                    if (house_index, position) < rank.place:
                        total += tidy(house.followers.at(position))
        return total


def _start_level(house, item):
    return house.gate_start_level if item.index == GATE_ITEM else 0


def _item_position(house, item, level):
    start = _start_level(house, item)
    progress = max(0, level - start) / (house.levels - 1 - start)
    return lerp(item.enters_at, item.ends_at, progress**ITEM_PRICE_EASING)


def _room_level(house, item, level):
    position = _item_position(house, item, level)
    # The gate comes with the house: only the levels that the player adds to it earn a rate.
    free_levels = house.gate_start_level + 1 if item.index == GATE_ITEM else 0
    bought = max(0, level + 1 - free_levels) / (house.levels - free_levels)
    changes_look = level in LOOK_CHANGE_LEVELS or level == house.levels - 1
    return {
        "Level": level,
        "Price": str(tidy(house.price.at(position))),
        "Follower": str(tidy(house.followers.at(position))),
        **item.rates(house.item_rate * bought),
        "UpgradeTime": house.timer_seconds if changes_look else 0,
    }
