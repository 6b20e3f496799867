"""Finds places for rectangles on as little texture as it can."""

from dataclasses import dataclass, field

MAX_SIDE = 2048
WIDTH_STEP = 128

# Pages load on first use, so a backdrop on a page of its own costs nothing until it is shown.
OWN_PAGE_PIXELS = 400_000


@dataclass
class Page:
    """One texture. `places` maps the name of each rectangle on it to its top left corner."""

    width: int = 0
    height: int = 0
    places: dict = field(default_factory=dict)


def pack(sizes):
    """Pages for all the sizes, a mapping of names to (width, height), none above MAX_SIDE."""
    pages = []
    waiting = {}
    for name, (width, height) in sorted(sizes.items(), key=lambda item: (-item[1][1], item[0])):
        if width * height >= OWN_PAGE_PIXELS:
            pages.append(Page(width, height, {name: (0, 0)}))
        else:
            waiting[name] = (width, height)
    while waiting:
        trials = [_fill(waiting, width) for width in range(MAX_SIDE, 0, -WIDTH_STEP)]
        whole = [page for page in trials if len(page.places) == len(waiting)]
        page = min(whole, key=lambda page: page.width * page.height, default=trials[0])
        pages.append(page)
        waiting = {name: size for name, size in waiting.items() if name not in page.places}
    return pages


def _fill(sizes, page_width):
    """Drops each rectangle into the shallowest gap of a skyline: (left, depth) steps."""
    page = Page()
    skyline = [(0, 0)]
    for name, (width, height) in sizes.items():
        gaps = [
            (_depth(skyline, left, left + width), left)
            for left, _ in skyline
            if left + width <= page_width
        ]
        top, left = min(gaps, default=(MAX_SIDE, 0))
        if top + height > MAX_SIDE:
            continue
        right = left + width
        skyline = [
            *(step for step in skyline if step[0] < left),
            (left, top + height),
            (right, _depth(skyline, right, right + 1)),
            *(step for step in skyline if step[0] > right),
        ]
        page.places[name] = (left, top)
        page.width = max(page.width, right)
        page.height = max(page.height, top + height)
    return page


def _depth(skyline, left, right):
    deepest = 0
    for start, depth in skyline:
        if start >= right:
            break
        deepest = depth if start <= left else max(deepest, depth)
    return deepest
