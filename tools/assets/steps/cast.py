"""The story's portraits and the duel's rivals.

Each large picture is an atlas by itself, so that only those on screen take up memory.
"""

from figures import framing
from figures.creature import draw_creature
from figures.look import Look
from figures.rig import draw_figure
from figures.tables import read_table


def draw(build):
    for name, row in read_table("cast").items():
        _add_portraits(build, name, row)
    for index, row in enumerate(read_table("rivals")):
        look = Look(row)
        _add_alone(build, framing.figure(f"rivals/figure_{index}", look, row["pose"]))
        avatar = framing.avatar(f"rivals/avatar_{index}", look, row["avatar_pose"])
        build.add_sprites("rival_avatars", [avatar])


def _add_portraits(build, name, row):
    look = Look(read_table("outfits")[row["outfit"]] if "outfit" in row else row)
    for emotion in read_table("poses")["emotions"]:
        if "faces" in row:
            drawing = draw_creature(look, row["faces"], emotion)
        else:
            drawing = draw_figure(look, emotion, grounded=False)
        _add_alone(build, framing.portrait(f"story/{name}_{emotion}", drawing))


def _add_alone(build, picture):
    build.add_sprites(picture.address.replace("/", "_"), [picture])
