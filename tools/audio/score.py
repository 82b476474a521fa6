"""Reads a score (see docs/sound.md) into timed notes."""

import re
from dataclasses import dataclass, field

from instruments import DRUMS, PROGRAMS

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
CHORDS = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "7": (0, 4, 7, 10),
    "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11),
    "6": (0, 4, 7, 9),
}


class ScoreError(Exception):
    pass


@dataclass
class Note:
    start: float  # in beats
    end: float
    keys: list
    velocity: int


@dataclass
class Voice:
    instrument: str
    volume: int = 90
    pan: int = 0
    low: int = 48
    gate: int = 92
    enter: int = 1
    bars: list = field(default_factory=list)


@dataclass
class Score:
    tempo: float = 120
    beats: float = 4
    swing: float = 0
    level: float = 0
    chords: list = field(default_factory=list)
    voices: list = field(default_factory=list)

    def bar_count(self):
        return len(self.chords) or max(len(voice.bars) for voice in self.voices)

    def seconds(self):
        return self.bar_count() * self.beats * 60 / self.tempo


def parse_key(name):
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", name)
    if not match:
        raise ScoreError(f"'{name}' is not a note")
    return SEMITONES[match[1]] + ACCIDENTALS[match[2]] + 12 * (int(match[3]) + 1)


def parse_chord(name):
    """The root's pitch class and the intervals above it."""
    match = re.fullmatch(r"([A-G])([#b]?)(.*)", name)
    if not match or match[3] not in CHORDS:
        raise ScoreError(f"'{name}' is not a chord")
    return (SEMITONES[match[1]] + ACCIDENTALS[match[2]]) % 12, CHORDS[match[3]]


def parse_voice(instrument, options):
    if instrument != "drums" and instrument not in PROGRAMS:
        raise ScoreError(f"'{instrument}' is not an instrument")
    pairs = (option.split("=") for option in options)
    return Voice(instrument, **{name: parse_key(value) if name == "low" else int(value) for name, value in pairs})


def parse(text):
    score = Score()
    bars = None
    for line in text.splitlines():
        words = line.split()
        if not words or words[0].startswith("#"):
            continue
        if words[0] == "|" and bars is not None:
            bars += [bar.split() for bar in line.split("|") if bar.strip()]
        elif words[0] == "chords":
            bars = score.chords
        elif words[0] == "voice":
            score.voices.append(parse_voice(words[1], words[2:]))
            bars = score.voices[-1].bars
        elif words[0] in ("tempo", "beats", "swing", "level"):
            setattr(score, words[0], float(words[1]))
        else:
            raise ScoreError(f"can't read '{line}'")
    for voice in score.voices:
        if (score.bar_count() - voice.enter + 1) % len(voice.bars):
            raise ScoreError(f"the {len(voice.bars)} bars of {voice.instrument} don't fill the piece evenly")
    return score


def keys_of(token, voice, chord):
    if voice.instrument == "drums":
        return [DRUMS[token]]
    if token[0] in SEMITONES:
        return [parse_key(token)]

    root, intervals = parse_chord(chord)

    def lowest(pitch_class):
        return voice.low + (pitch_class - voice.low) % 12

    if token == "x":
        return [lowest(root + interval) for interval in intervals]
    degrees = {"1": 0, "3": intervals[1], "5": 7, "8": 12, "10": intervals[1] + 12, "5,": -5}
    return [lowest(root) + degrees[token]]


def swung(beat, swing):
    """Delays the second half of each beat."""
    whole, part = divmod(beat, 1)
    return whole + swing * min(part, 1 - part) + part


def notes_of(score, voice):
    notes = []
    sounding = None
    for index in range(voice.enter - 1, score.bar_count()):
        steps = voice.bars[(index - voice.enter + 1) % len(voice.bars)]
        chords = score.chords[index] if score.chords else [""]
        for step, token in enumerate(steps):
            start, end = (swung((index + at / len(steps)) * score.beats, score.swing) for at in (step, step + 1))
            if token == ".":
                sounding = None
            elif token == "-":
                if sounding:
                    sounding.end = end
            else:
                chord = chords[step * len(chords) // len(steps)]
                keys = [key for part in token.split("+") for key in keys_of(part, voice, chord)]
                velocity = 100 if step == 0 else 92 if start % 1 == 0 else 82
                sounding = Note(start, end, keys, velocity)
                notes.append(sounding)
    return notes
