"""Writes a score as a standard MIDI file."""

import struct

from instruments import PROGRAMS
from score import notes_of

TICKS_PER_BEAT = 960
DRUM_CHANNEL = 9
NOTE_OFF, NOTE_ON, CONTROL, PROGRAM = 0x80, 0x90, 0xB0, 0xC0
VOLUME, PAN, REVERB = 7, 10, 91


def variable_length(value):
    data = [value & 0x7F]
    while value := value >> 7:
        data.insert(0, value & 0x7F | 0x80)
    return bytes(data)


def voice_events(score, voice, channel):
    """Pairs of a beat and a message."""
    if voice.instrument == "drums":
        channel = DRUM_CHANNEL
    else:
        yield 0, [PROGRAM | channel, PROGRAMS[voice.instrument]]
    yield 0, [CONTROL | channel, VOLUME, voice.volume]
    yield 0, [CONTROL | channel, PAN, 64 + voice.pan]
    yield 0, [CONTROL | channel, REVERB, 45]
    for note in notes_of(score, voice):
        for key in note.keys:
            yield note.start, [NOTE_ON | channel, key, note.velocity]
            yield note.start + (note.end - note.start) * voice.gate / 100, [NOTE_OFF | channel, key, 0]


def to_midi(score, tail_seconds):
    events = [(0, b"\xff\x51\x03" + round(60e6 / score.tempo).to_bytes(3, "big"))]
    for channel, voice in enumerate(score.voices):
        events += voice_events(score, voice, channel)
    events.append(((score.seconds() + tail_seconds) * score.tempo / 60, b"\xff\x2f\x00"))

    track = bytearray()
    now = 0
    for beat, message in sorted(events, key=lambda event: event[0]):
        tick = round(beat * TICKS_PER_BEAT)
        track += variable_length(tick - now) + bytes(message)
        now = tick
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS_PER_BEAT) + b"MTrk" + struct.pack(">I", len(track)) + track
