"""What a screenshot shows of a window's controls, read from its pixels alone: the ground and
the text colour of a caption and their contrast, whether the caption runs into the edge of its
place, whether a frame's lines are whole, and whether a grid's cells stand at an even pitch
with neither gap nor overlap."""

from collections import Counter
from functools import lru_cache

# The contrast a text needs (WCAG's figure).
READABLE = 4.5


def _linear(channel):
    value = channel / 255.0
    return value / 12.92 if value <= 0.04045 else ((value + 0.055) / 1.055) ** 2.4


@lru_cache(maxsize=None)
def luminance(colour):
    red, green, blue = colour
    return 0.2126 * _linear(red) + 0.7152 * _linear(green) + 0.0722 * _linear(blue)


def contrast(first, second):
    a, b = luminance(first), luminance(second)
    return (max(a, b) + 0.05) / (min(a, b) + 0.05)


class Region:
    """The pixels of a box of the screenshot (left, top, right, bottom, device pixels)."""

    def __init__(self, image, box):
        self.box = box
        self.width = box[2] - box[0]
        self.height = box[3] - box[1]
        self.pixels = list(image.crop(box).getdata()) if self.width > 0 and self.height > 0 else []

    def at(self, x, y):
        return self.pixels[y * self.width + x]

    def ground(self):
        return Counter(self.pixels).most_common(1)[0][0]


class Caption:
    """A caption's ground and ink. The ink is the pixel that stands out most from the ground,
    which is the text's own colour where a stroke covers a whole pixel; the strokes are every
    pixel at least a third of the way there."""

    def __init__(self, region):
        self.region = region
        self.ground = region.ground()
        self.ink = max(region.pixels, key=lambda pixel: contrast(pixel, self.ground))
        self.ratio = contrast(self.ground, self.ink)
        threshold = 1 + (self.ratio - 1) / 3
        self.strokes = [(i % region.width, i // region.width)
                        for i, pixel in enumerate(region.pixels)
                        if self.ratio > 1.05 and contrast(pixel, self.ground) >= threshold]

    def drawn(self):
        return bool(self.strokes)

    def readable(self, faint=None):
        """Whether the text reads at 4.5:1, or, for a caption that the design itself draws
        fainter in its ground and text colours (faint), nearly as well as the design: a mark
        a few pixels small may have no pixel of its full colour."""
        if self.ratio >= READABLE:
            return True
        if faint is None:
            return False
        ground, ink = faint
        blend = all(min(g, i) - 8 <= c <= max(g, i) + 8 for g, i, c in zip(ground, ink, self.ink))
        return self.ground == ground and blend and self.ratio >= 0.9 * contrast(ground, ink)

    def cut(self):
        """How the caption runs out of its place, or None: letters in its last column (a line
        cut short on the right), or letters along its bottom row over a good part of the
        text's width (a line cut through), where descenders only touch."""
        if not self.strokes:
            return None
        xs = [x for x, _ in self.strokes]
        if max(xs) >= self.region.width - 1:
            return "its text runs into its right edge"
        bottom = {x for x, y in self.strokes if y == self.region.height - 1}
        if len(bottom) > 0.4 * (max(xs) - min(xs) + 1):
            return "its text is cut at its bottom edge"
        return None

    def describe(self):
        return "ink %s on %s, %.2f:1" % (self.ink, self.ground, self.ratio)


def frame_gaps(image, box):
    """The sides of a framed box (a list's) whose frame is not whole. A side is whole when,
    within two pixels of where the box's edge should be (a fractional scale moves it by one),
    some line of pixels all along it differs both from the colour inside the box and from the
    ground outside it: a line of the frame, not the inside nor the window's ground."""
    left, top, right, bottom = box
    inside = Region(image, (left + 4, top + 4, right - 4, bottom - 4)).ground()
    outside = Region(image, (left - 6, bottom + 3, right + 6, bottom + 6)).ground()
    span_x = range(left + 4, right - 4)
    span_y = range(top + 4, bottom - 4)
    sides = {
        "top": [[(x, top + d) for x in span_x] for d in range(-2, 3)],
        "bottom": [[(x, bottom - 1 + d) for x in span_x] for d in range(-2, 3)],
        "left": [[(left + d, y) for y in span_y] for d in range(-2, 3)],
        "right": [[(right - 1 + d, y) for y in span_y] for d in range(-2, 3)],
    }
    broken = []
    for side, lines in sides.items():
        if not any(all(image.getpixel(point) not in (inside, outside) for point in line)
                   for line in lines):
            broken.append(side)
    return broken


def runs(pixels, face):
    """The runs of a line of pixels: (is the face colour, length)."""
    found = []
    for pixel in pixels:
        is_face = pixel == face
        if found and found[-1][0] == is_face:
            found[-1][1] += 1
        else:
            found.append([is_face, 1])
    return found


def grid_faults(pixels, cells, ground):
    """What is wrong with one line of a grid's pixels, run across a row or down a column of
    unmarked cells from the outer edge of the first to the outer edge of the last: every
    cell's face as wide as the others and every edge between two faces as wide as the others,
    give or take the pixel that a fractional scale rounds, and no pixel of the window's ground
    between them (a gap). An overlap shows as a narrower face or edge. An edge line in the
    face's own colour (a scheme may draw one so) is no face."""
    face = Counter(pixels).most_common(1)[0][0]
    line = runs(pixels, face)
    longest = max(length for is_face, length in line if is_face)
    starts = []
    position = 0
    for is_face, length in line:
        if is_face and 2 * length >= longest:
            starts.append((position, length))
        position += length
    if len(starts) != cells:
        return "%d faces, not %d" % (len(starts), cells)
    faces = [length for _, length in starts]
    edges = [b[0] - (a[0] + a[1]) for a, b in zip(starts, starts[1:])]
    faults = []
    if max(faces) - min(faces) > 1:
        faults.append("faces %s pixels wide" % faces)
    if max(edges) - min(edges) > 1:
        faults.append("edges %s pixels wide" % edges)
    if ground in pixels[starts[0][0]:starts[-1][0] + starts[-1][1]]:
        faults.append("the window's ground shows between cells")
    return "; ".join(faults) or None
