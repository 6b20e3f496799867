"""Contact sheets: pictures in a grid, each above its address."""

import math
from concurrent.futures import ProcessPoolExecutor

from PIL import Image, ImageDraw, ImageFont

from . import raster

BACKGROUND = "#6F5BA8"
CAPTION_FONT = "Inter-Medium.otf"
CAPTION_HEIGHT = 20
GAP = 8


def write_sheet(path, pictures, cell_width, columns):
    """Cells are as tall as a typical picture needs, and every picture is fitted to its cell."""
    shapes = sorted(picture.size[1] / picture.size[0] for picture in pictures)
    cell_height = round(cell_width * shapes[len(shapes) // 2])
    scales = [min(cell_width / item.size[0], cell_height / item.size[1]) for item in pictures]
    with ProcessPoolExecutor() as pool:
        images = list(pool.map(raster.render, pictures, scales))

    columns = min(columns, len(pictures))
    rows = math.ceil(len(pictures) / columns)
    step_x = cell_width + GAP
    step_y = cell_height + CAPTION_HEIGHT + GAP
    sheet = Image.new("RGB", (columns * step_x + GAP, rows * step_y + GAP), BACKGROUND)
    pen = ImageDraw.Draw(sheet)
    font = ImageFont.truetype(CAPTION_FONT, 12)
    for index, (picture, image) in enumerate(zip(pictures, images)):
        left = GAP + index % columns * step_x
        top = GAP + index // columns * step_y
        corner = (left + (cell_width - image.width) // 2, top + (cell_height - image.height) // 2)
        sheet.paste(image, corner, image)
        caption_at = (left + cell_width / 2, top + cell_height + CAPTION_HEIGHT / 2)
        pen.text(caption_at, picture.address, font=font, anchor="mm")
    path.parent.mkdir(parents=True, exist_ok=True)
    sheet.save(path, quality=90)
