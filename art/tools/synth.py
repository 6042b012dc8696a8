"""Plays a score of scores.ini on a few toy instruments into an 8-bit mono WAV file."""

import io
import math
import random
import re
import wave

RATE = 22050
RING_SECONDS = 1.2
FADE_SECONDS = 0.04
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def _sine(cycles):
    return math.sin(2 * math.pi * cycles)


def _struck(*partials):
    """An instrument made of (frequency ratio, level, decay per second) partials."""
    def play(pitch, t):
        return sum(level * math.exp(-decay * t) * _sine(ratio * pitch * t)
                   for ratio, level, decay in partials if ratio * pitch < RATE / 2)
    return play


def _bubble(pitch, t):
    return math.exp(-22 * t) * _sine(pitch * (t + 7 * t * t))


def _spring(pitch, t):
    return math.exp(-9 * t) * _sine(pitch * (t + 1.2 * t * t) + 0.6 * _sine(19 * t))


def _whistle(pitch, t):
    return 0.6 * math.sin(math.pi * min(t / 0.3, 1)) * _sine(pitch * (t + 1.6 * t * t))


def _drum(pitch, t):
    return math.exp(-18 * t) * _sine(pitch * (t - math.exp(-30 * t) / 30))


def _shaker(_pitch, t):
    return 0.25 * math.exp(-60 * t) * random.uniform(-1, 1)


INSTRUMENTS = {
    "marimba": _struck((1, 1, 9), (4, 0.3, 30), (9.2, 0.06, 70)),
    "bell": _struck((1, 0.7, 5), (2, 0.25, 7), (4.2, 0.12, 14)),
    "harp": _struck((1, 0.6, 5), (2, 0.3, 8), (3, 0.15, 12), (4, 0.08, 18)),
    "bass": _struck((1, 0.55, 6), (2, 0.3, 8), (3, 0.1, 12)),
    "bubble": _bubble, "spring": _spring, "whistle": _whistle, "drum": _drum, "shaker": _shaker,
}


def _pitch(note):
    letter, sharp, octave = re.fullmatch(r"([A-G])(#?)(\d)", note).groups()
    return 440 * 2 ** (int(octave) - 4 + (SEMITONES[letter] + len(sharp) - 9) / 12)


def _strike(samples, start, instrument, pitch):
    for index in range(min(int(RING_SECONDS * RATE), len(samples) - start)):
        t = index / RATE
        samples[start + index] += min(t / 0.003, 1) * instrument(pitch, t)


def wav(score):
    random.seed(0)
    samples = [0.0] * round(score.getfloat("seconds") * RATE)
    for name in sorted(score.keys() - {"seconds", "step", "level"}):
        for step, note in enumerate(score[name].split()):
            if note != ".":
                _strike(samples, round(step * score.getfloat("step") * RATE), INSTRUMENTS[name], _pitch(note))

    gain = 127 * score.getfloat("level") / max(map(abs, samples))
    last = len(samples) - 1
    file = io.BytesIO()
    with wave.open(file, "wb") as writer:
        writer.setparams((1, 1, RATE, 0, "NONE", ""))
        writer.writeframes(bytes(128 + round(gain * sample * min((last - index) / (FADE_SECONDS * RATE), 1))
                                 for index, sample in enumerate(samples)))
    return file.getvalue()
