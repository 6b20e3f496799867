"""A drawing that is to become a sprite."""

from dataclasses import dataclass

from . import library

DEFAULT_SCALE = 0.75


@dataclass(frozen=True)
class Picture:
    """SVG elements, and the part of their plane (x, y, width, height; y down) that is shown."""

    address: str
    markup: str
    box: tuple
    scale: float = DEFAULT_SCALE  # pixels to a canvas unit
    pivot: tuple = (0.5, 0.5)  # fractions from the bottom left
    border: tuple = (0, 0, 0, 0)  # nine-slice: left, bottom, right, top
    trim: bool = True
    source: str = ""  # the file to blame in errors
    own_page: bool = False  # in a bundle: takes no memory until it is first drawn

    @property
    def size(self):
        return self.box[2:]

    @property
    def label(self):
        return f"{self.source} ({self.address})" if self.source else self.address

    def document(self):
        """A whole SVG document, with what it uses of the palette and the shared shapes."""
        view_box = " ".join(str(number) for number in self.box)
        return (
            '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'viewBox="{view_box}" preserveAspectRatio="none">'
            f"{library.complete(self.markup, self.label)}</svg>"
        )
