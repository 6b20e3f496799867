"""Makes each house's bundle, and the previews of the houses that can be moved to."""

from dataclasses import replace

from scenery import house as art
from scenery.houses import HOUSES
from scenery.sketch import Sketch

UNITS_PER_WORLD_UNIT = 100


def draw(build):
    for number, house in enumerate(HOUSES, start=1):
        _add_bundle(build, number, house)
        if number > 1:
            build.add_sprites("previews", [art.preview(f"previews/house_{number}", house)])


def _add_bundle(build, number, house):
    name = f"room_{number:02}"
    pictures = []
    items = []
    icon_lists = []
    for index, item in enumerate(house.all_items()):
        looks, icons = zip(
            *(_stage(f"{name}/item{index + 1}", item, stage) for stage in art.STAGES)
        )
        pictures += [*looks, *icons]
        stages = [look.address for look in looks]
        items.append({"Type": index, **_placement(item, item.order), "stages": stages})
        icon_lists.append({"Type": index, "LevelInfos": [{"Icon": icon.address} for icon in icons]})

    shadows = []
    for index, shadow in enumerate(house.shadows):
        pen = Sketch()
        pen.shadow(shadow.width)
        pictures.append(art.item_picture(f"{name}/shadow{index}", pen))
        shadows.append({"sprite": pictures[-1].address, **_placement(shadow, art.SHADOW)})

    assets = {
        f"room_prefab_{number:02}": {"items": items, "shadows": shadows},
        f"room_data_{number:02}": {"RoomItemInfos": icon_lists},
    }
    build.add_bundle(name, assets, pictures, house=number)


def _stage(item_address, item, stage):
    """The item's picture in the room, and its icon in the shop."""
    address = f"{item_address}_{stage}"
    pen = item.sketch(stage)
    if item.order == art.ROOM:
        return art.room_picture(address, pen), art.room_icon(f"{address}_icon", pen)
    # Only one stage is on show at a time.
    look = replace(art.item_picture(address, pen), own_page=True)
    return look, art.item_icon(f"{address}_icon", pen, item)


def _placement(thing, order):
    position = [thing.x / UNITS_PER_WORLD_UNIT, thing.y / UNITS_PER_WORLD_UNIT]
    return {"position": position, "sortingOrder": order}
