"""Loads an SVG source with everything it refers to, poses its animations and renders it."""

import copy
import math
import subprocess
import xml.etree.ElementTree as ET
from pathlib import Path
from typing import NamedTuple

SVG = "http://www.w3.org/2000/svg"
STYLE = Path(__file__).resolve().parent.parent / "style.css"
ET.register_namespace("", SVG)


class Box(NamedTuple):
    left: int
    top: int
    width: int
    height: int


class Image(NamedTuple):
    width: int
    height: int
    colours: list  # (red, green, blue) of each pixel, top row first
    covered: list  # whether each pixel is at least half opaque


def _element(tag, **attributes):
    return ET.Element(f"{{{SVG}}}{tag}", {name: str(value) for name, value in attributes.items()})


def _numbers(text):
    return [float(number) for number in text.split()]


def _transform_at(animation, seconds):
    """The transform that an <animateTransform> with evenly spaced values has reached."""
    keys = [_numbers(key) for key in animation.get("values").split(";")]
    progress = seconds / float(animation.get("dur").rstrip("s"))
    loops = animation.get("repeatCount") == "indefinite"
    position = (progress % 1 if loops else min(progress, 1)) * (len(keys) - 1)
    index = min(int(position), len(keys) - 2)
    share = position - index
    if loops and len(keys) > 2:  # A to-and-fro motion slows down at its turning points.
        share = (1 - math.cos(share * math.pi)) / 2
    values = (a + (b - a) * share for a, b in zip(keys[index], keys[index + 1]))
    return f"{animation.get('type')}({' '.join(f'{value:.3f}' for value in values)})"


class Drawing:
    """Some SVG files as one document, since librsvg follows no link out of a file's folder."""

    def __init__(self, *paths):
        self._library = _element("defs")
        self._files = {}
        for path in paths:
            self._load(path.resolve())
        self._main = self._files[paths[0].resolve()]
        ids = [element.get("id") for element in self._library.iter() if element.get("id")]
        if repeated := {name for name in ids if ids.count(name) > 1}:
            raise ValueError(f"{paths[0]}: ids used twice: {sorted(repeated)}")
        for use in self._library.iter(f"{{{SVG}}}use"):
            self.find(use.get("href")[1:])

    def _load(self, path):
        if path in self._files:
            return
        root = self._files[path] = ET.parse(path).getroot()
        root.tag = f"{{{SVG}}}g"
        root.set("id", f"{path.stem}-file")
        self._library.append(root)
        for use in root.iter(f"{{{SVG}}}use"):
            file, name = use.get("href").split("#")
            use.set("href", f"#{name}")
            if file:
                self._load((path.parent / file).resolve())

    @property
    def title(self):
        return self._main.findtext(f"{{{SVG}}}title")

    def find(self, name):
        element = self._library.find(f".//*[@id='{name}']")
        if element is None:
            raise KeyError(f"no element has the id {name!r}")
        return element

    def show_in(self, name, view):
        """Fills the nested <svg> called `name` with a <view> of the main file."""
        window = self.find(name)
        window.set("viewBox", self.find(view).get("viewBox"))
        window.append(_element("use", href=f"#{self._main.get('id')}"))

    def remove_lettering(self):
        for group in self._main.findall("*[@class='lettering']"):
            self._main.remove(group)

    def png(self, box, layers=None, seconds=None, zoom=1):
        """The elements named in `layers`, or the main file; at rest unless `seconds` is given."""
        root = _element("svg", viewBox=" ".join(map(str, box)),
                        width=round(box.width * zoom), height=round(box.height * zoom))
        root.append(_element("style"))
        root[0].text = STYLE.read_text()
        root.append(copy.deepcopy(self._library))
        root.extend(_element("use", href=f"#{name}") for name in layers or [self._main.get("id")])
        if seconds is not None:
            for parent in root.iter():
                for animation in parent.findall(f"{{{SVG}}}animateTransform"):
                    moved = _transform_at(animation, seconds)
                    parent.set("transform", f"{parent.get('transform', '')} {moved}".strip())
        return run(["rsvg-convert"], ET.tostring(root))

    def image(self, box, layers=None, zoom=1):
        rgba = run("ffmpeg -v error -f png_pipe -i - -f rawvideo -pix_fmt rgba -".split(),
                   self.png(box, layers, zoom=zoom))
        return Image(round(box.width * zoom), round(box.height * zoom),
                     list(zip(rgba[0::4], rgba[1::4], rgba[2::4])),
                     [alpha >= 128 for alpha in rgba[3::4]])


def run(command, data):
    """Pipes `data` through a command."""
    return subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True).stdout
