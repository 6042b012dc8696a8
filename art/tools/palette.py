"""Chooses the program's 256 colours from the art, and finds a colour's nearest entry."""

import functools
import itertools
from collections import Counter

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
HIGHLIGHT = (127, 31, 255)

# A 256-colour display keeps 20 colours for Windows. Holding those leaves a slot for each of ours.
SYSTEM = [*itertools.product((0, 128), repeat=3), *itertools.product((0, 255), repeat=3),
          (192, 192, 192), (192, 220, 192), (166, 202, 240), (255, 251, 240), (160, 160, 164)]

# For title pictures that were not made from this art.
SPREAD = [*itertools.product((0, 85, 170, 255), repeat=3),
          *((level,) * 3 for level in (28, 56, 106, 224))]


def _distance(a, b):
    return 3 * (a[0] - b[0]) ** 2 + 4 * (a[1] - b[1]) ** 2 + 2 * (a[2] - b[2]) ** 2


def _clusters(images):
    """Pixel counts of the art, with near colours counted under the commonest of them."""
    counts = Counter()
    for image in images:
        counts.update(itertools.compress(image.colours, image.covered))
    leaders, clusters = {}, Counter()
    for colour, count in counts.most_common():
        clusters[leaders.setdefault(tuple(part >> 3 for part in colour), colour)] += count
    return clusters


class Palette:
    def __init__(self, images):
        chosen = list(dict.fromkeys([WHITE, BLACK, HIGHLIGHT, *SYSTEM, *SPREAD]))
        clusters = _clusters(images)
        errors = {colour: min(_distance(colour, entry) for entry in chosen) for colour in clusters}
        # Taking the worst-served colour each time gets the flat paints first, then their blends.
        while len(chosen) < 256:
            worst = max(errors, key=lambda colour: errors[colour] * clusters[colour])
            chosen.append(worst)
            errors = {colour: min(error, _distance(colour, worst)) for colour, error in errors.items()}
        self.entries = [WHITE, *chosen[2:], BLACK]
        self.nearest = functools.cache(self._nearest)

    def _nearest(self, colour):
        return min(range(256), key=lambda index: _distance(colour, self.entries[index]))

    def indices(self, image, outside=WHITE):
        return bytes(self.nearest(colour if covered else outside)
                     for colour, covered in zip(image.colours, image.covered))
