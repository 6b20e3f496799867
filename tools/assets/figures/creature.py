"""Characters without limbs to pose: one drawing, with the cast's expressions laid on it."""

from . import parts
from .face import draw_face
from .tables import pose_named

ROCKING_HEIGHT = 300


def draw_creature(look, face_places, pose_name):
    """`face_places` holds an (x, y, scale) for each face. Only the last one gets the marks."""
    pose = pose_named(pose_name)
    face = draw_face(look, pose["face"])

    def placed(markup, x, y, scale):
        return f'<g transform="translate({x} {y}) scale({scale})">{markup}</g>'

    faces = "".join(placed(face.features + face.brows, *place) for place in face_places)
    marks = placed(face.marks, *face_places[-1])
    markup = look.layers["creature"] + faces + look.layers["muzzle"] + marks
    return parts.inked(f'<g transform="rotate({pose["tilt"]} 0 {-ROCKING_HEIGHT})">{markup}</g>')
