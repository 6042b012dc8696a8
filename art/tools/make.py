"""Makes the programs' resources and the sample's media from the sources in art/."""

import argparse
import configparser
import tempfile
from pathlib import Path

import formats
import synth
from drawing import Box, Drawing, run
from palette import Palette

ART = Path(__file__).resolve().parent.parent
RES = ART.parent / "catalog/res"
TRAY_ICON = ART.parent / "tray/res/tray.ico"
CONTENT = ART.parent / "sample/TITLES/CONTENT"
INTRO = ART.parent / "sample/VIDEO/NIMBAL.AVI"

# Where the program puts each cel. A button's states are the elements NAME-STATE of its drawing.
STATES = ("normal", "checked", "hot")
CATEGORIES = {
    "vantrel": Box(0, 89, 248, 62),
    "keyboard": Box(0, 159, 254, 59),
    "interactive": Box(0, 216, 251, 53),
}
# At rest a category button ends where the list begins, so that repainting a row need not draw it.
RESTING_WIDTH = 82
BUTTONS = {
    "video": Box(548, 301, 41, 40),
    "titles-back": Box(292, 62, 45, 28),
    "titles-forward": Box(290, 85, 39, 25),
    "description-back": Box(310, 338, 42, 29),
    "description-forward": Box(310, 364, 41, 26),
}
ANSWERS = {"delete": Box(177, 80, 92, 68), "save": Box(63, 80, 92, 68)}
PAGE = Box(0, 0, 640, 480)
HEADING = Box(86, 0, 203, 28)
THEATRE = Box(313, 0, 327, 302)
QUIT = Box(575, 463, 43, 17)
QUESTION = Box(0, 0, 332, 159)
INTRO_WINDOW = Box(324, 0, 316, 300)

# The parts of a 320 x 284 scene that its picture and its video show.
SCENE_PICTURE = Box(10, 0, 300, 284)
SCENE_VIDEO = Box(0, 44, 320, 240)
CARDS = {"title": Box(0, 0, 93, 78), "group": Box(0, 0, 194, 78)}
GROUP_SCENES = {"nursery", "school", "club"}

FRAMES_PER_SECOND = 15


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)


def cel_path(name):
    return RES / "bitmaps" / f"{name.replace('-', '_')}.bmp"


def page_drawing():
    return Drawing(ART / "page/background.svg", ART / "page/buttons.svg", ART / "page/uninstall.svg")


def render_cels():
    """Returns the 8-bit images and the 1-bit masks of the program's cels, each by its path."""
    page = page_drawing()
    images, masks = {}, {}

    def add_plain(name, box):
        images[cel_path(name)] = page.image(box, ["background", name])

    def add_masked(name, box, backdrop):
        # Edges are smoothed against what really lies behind the button, so they show no halo.
        shape = page.image(box, [name]).covered
        image = page.image(box, [backdrop, name])._replace(covered=shape)
        images[cel_path(name)] = masks[cel_path(f"{name}-mask")] = image

    images[cel_path("background")] = page.image(PAGE, ["background"])
    images[cel_path("question")] = page.image(QUESTION, ["question"])
    add_plain("theatre", THEATRE)
    for name, box in CATEGORIES.items():
        add_plain(f"{name}-heading", HEADING)
        add_masked(f"{name}-pressed", box, "background")
    for state in STATES:
        add_plain(f"quit-{state}", QUIT)
        for name, box in CATEGORIES.items():
            width = box.width if state == "hot" else RESTING_WIDTH
            add_masked(f"{name}-{state}", box._replace(width=width), "background")
        for name, box in BUTTONS.items():
            add_masked(f"{name}-{state}", box, "background")
        for name, box in ANSWERS.items():
            add_masked(f"{name}-{state}", box, "question")
    return images, masks


def render_thumbnail(scene):
    kind = "group" if scene.stem in GROUP_SCENES else "title"
    card = Drawing(scene, ART / f"page/{kind}-card.svg")
    card.remove_lettering()
    card.show_in("window", "thumbnail")
    card.find("caption").text = card.title
    return card.image(CARDS[kind], [f"{kind}-card-file"])


def render_scenes():
    images = {}
    for scene in sorted(ART.glob("scenes/*.svg")):
        name = f"{scene.stem.upper()}.BMP"
        images[CONTENT / "PICTURES" / name] = Drawing(scene).image(SCENE_PICTURE)
        if Drawing(scene).title:
            images[CONTENT / "THUMBS" / name] = render_thumbnail(scene)
    return images


def make_pictures():
    images, masks = render_cels()
    images |= render_scenes()
    palette = Palette(images.values())
    write(RES / "palette.pal", formats.riff_palette(palette))
    for path, image in images.items():
        write(path, formats.bitmap(image, palette))
    for path, image in masks.items():
        write(path, formats.mask(image))
    icon = Drawing(ART / "page/icon.svg")
    sizes = [icon.image(Box(0, 0, 32, 32), zoom=size / 32) for size in (16, 32, 48)]
    write(RES / "catalog.ico", formats.icon(sizes, palette))


def make_tray():
    sizes = [Drawing(ART / f"tray/{name}.svg").image(Box(0, 0, size, size))
             for name, size in (("large", 32), ("small", 16))]
    write(TRAY_ICON, formats.icon(sizes, Palette(sizes)))


def scores(kind):
    file = configparser.ConfigParser()
    file.read(ART / "scores.ini")
    return {section.split()[1]: file[section] for section in file.sections() if section.split()[0] == kind}


def make_sounds():
    for name, score in scores("sound").items():
        write(RES / "sounds" / f"{name}.wav", synth.wav(score))


def make_video(path, drawing, box, score):
    count = round(score.getfloat("seconds") * FRAMES_PER_SECOND)
    frames = b"".join(drawing.png(box, seconds=frame / FRAMES_PER_SECOND) for frame in range(count))
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile(suffix=".wav") as track:
        track.write(synth.wav(score))
        track.flush()
        # One block of sound to each frame, the interleave that MCI's player streams best.
        run(["ffmpeg", "-v", "error", "-y", "-f", "png_pipe", "-framerate", str(FRAMES_PER_SECOND),
             "-i", "-", "-i", track.name, "-af", f"asetnsamples={synth.RATE // FRAMES_PER_SECOND}",
             "-c:v", "cinepak", "-q:v", "8", "-g", "30", "-c:a", "pcm_u8", "-bitexact", path], frames)


def make_videos():
    for name, score in scores("video").items():
        if name == "intro":
            make_video(INTRO, page_drawing(), INTRO_WINDOW, score)
        else:
            scene = Drawing(ART / f"scenes/{name}.svg")
            scene.remove_lettering()
            make_video(CONTENT / "MOVIES" / f"{name.upper()}.AVI", scene, SCENE_VIDEO, score)


def main():
    steps = {"pictures": make_pictures, "sounds": make_sounds, "videos": make_videos, "tray": make_tray}
    parser = argparse.ArgumentParser(prog="scripts/art", description=__doc__)
    parser.add_argument("steps", nargs="*", metavar="STEP", help=f"{', '.join(steps)}; all if none is named")
    chosen = parser.parse_args().steps or list(steps)
    if unknown := set(chosen) - set(steps):
        parser.error(f"no such step: {', '.join(sorted(unknown))}")
    for name in chosen:
        print(f"Making {name}", flush=True)
        steps[name]()


if __name__ == "__main__":
    main()
