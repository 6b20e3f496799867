"""The houses, in the order in which the player lives in them."""

from . import attic, beach_house, loft, penthouse, rented_room, studio

HOUSES = [module.HOUSE for module in (rented_room, attic, loft, beach_house, penthouse, studio)]
