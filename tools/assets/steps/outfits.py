"""The idol's outfits: each has a bundle of frames, a preview bundle, an icon and an avatar."""

from figures import framing
from figures.look import Look
from figures.tables import look_up, read_table

DEFAULT_OUTFIT = "default"
TAP_POSES = ("peace", "cheer", "love", "wave")


def draw(build):
    for number, row in read_table("outfits").items():
        look = Look(row)
        _add_sprite_set(build, number, row, look)
        build.add_sprites("outfit_icons", [framing.icon(f"outfits/icon_{number}", look, "idle")])
        avatar = framing.avatar(f"outfits/avatar_{number}", look, "portrait")
        build.add_sprites("outfit_avatars", [avatar])
        if number == DEFAULT_OUTFIT:
            build.add_sprites("splash_idol", [framing.figure("splash/idol", look, "cheer")])


def _add_sprite_set(build, number, row, look):
    def add(key, sprites, tap_poses):
        poses = dict.fromkeys([*sprites, *tap_poses])
        frames = {pose: framing.figure(f"{key}/{pose}", look, pose) for pose in poses}
        sprite_data = {
            "_sprites": [frames[pose].address for pose in sprites],
            "_tapPoses": [frames[pose].address for pose in tap_poses],
            "_useHalloweenEffect": row.get("halloween", False),
        }
        build.add_bundle(key, {key: sprite_data}, frames.values())

    dance = look_up("poses", "dances", row["dance"])
    add(f"closet_{number}", ["idle", "blink", TAP_POSES[0], *dance], TAP_POSES)
    if number != DEFAULT_OUTFIT:
        add(f"closet_preview_{number}", ["idle"], [])
