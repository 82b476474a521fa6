#!/usr/bin/env python3
"""Renders the scores in assets/audio/scores/ to the Ogg files that the game plays, and measures the results."""

import argparse
import array
import re
import subprocess
import sys
import tempfile
from pathlib import Path

import midi
import score as scores

AUDIO = Path(__file__).resolve().parents[2] / "assets" / "audio"
SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
RATE = 44100
RAW = ["-t", "f32", "-r", str(RATE), "-c", "2"]
TAIL_SECONDS = 4
SHORTEST_LOOP_SECONDS = 30

# Loudness is the RMS level in dB after a filter that roughly follows the ear's sensitivity.
EAR_FILTER = ["highpass", "38", "treble", "+4", "1500"]
MUSIC_LOUDNESS = -22
EFFECT_PEAK = -7
HIGHEST_PEAK = -1


def run(*command):
    return subprocess.run([str(word) for word in command], check=True, capture_output=True)


def level(source, statistic, effects=()):
    report = run("sox", *source, "-n", *effects, "stats").stderr.decode()
    return float(re.search(statistic + r" lev dB\s+(\S+)", report)[1])


def peak(source):
    return level(source, "Pk")


def loudness(source):
    return level(source, "RMS", EAR_FILTER)


def close_loop(raw, seconds):
    """Lays what still rings after the last bar over the first, so that the end runs into the start."""
    samples = array.array("f", raw.read_bytes())
    length = 2 * round(seconds * RATE)
    for index in range(length, len(samples)):
        samples[index - length] += samples[index]
    raw.write_bytes(samples[:length].tobytes())


def render(score, is_music, target, folder):
    song, raw, wave = folder / "song.mid", folder / "song.raw", folder / "song.wav"
    song.write_bytes(midi.to_midi(score, TAIL_SECONDS))
    run("fluidsynth", "-ni", "-C0", "-R1" if is_music else "-R0", "-g0.3", "-r", RATE, "-T", "raw", "-O", "float",
        "-F", raw, SOUND_FONT, song)
    if is_music:
        close_loop(raw, score.seconds())
        effects = ["gain", MUSIC_LOUDNESS - loudness([*RAW, raw])]
    else:
        length = score.seconds()
        effects = ["remix", "-", "fade", "h", 0.002, length, length / 3, "gain", "-n", EFFECT_PEAK + score.level]
    run("sox", "-D", *RAW, raw, "-b", 16, wave, *effects)
    run("oggenc", "--quality", 0 if is_music else 3, "--serial", 1, "--output", target, wave)


def seam(clip):
    """The jump from a loop's last sample to its first, as a share of the largest jump within the loop."""
    left = array.array("h", run("sox", clip, "-t", "s16", "-", "remix", 1).stdout)
    return abs(left[0] - left[-1]) / max(abs(after - before) for before, after in zip(left, left[1:]))


def measure(clip, is_music):
    """Prints the clip's figures, and tells whether they are acceptable."""
    seconds = float(run("sox", "--info", "-D", clip).stdout)
    loud, top = loudness([clip]), peak([clip])
    good = top <= HIGHEST_PEAK
    line = f"{clip.stem:18} {seconds:5.2f} s {clip.stat().st_size // 1024:4} KiB  loudness {loud:5.1f}  peak {top:5.1f}"
    if is_music:
        jump = seam(clip)
        good = good and seconds >= SHORTEST_LOOP_SECONDS and abs(loud - MUSIC_LOUDNESS) <= 1 and jump < 0.5
        line += f"  seam {jump:.2f}"
    print(line + ("" if good else "  OUT OF RANGE"))
    return good


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", help="only the scores whose names start so")
    parser.add_argument("--measure", action="store_true", help="only measure the files that are there")
    arguments = parser.parse_args()

    good = True
    for path in sorted(AUDIO.glob("scores/*/*.score")):
        if not path.stem.startswith(tuple(arguments.names) or ""):
            continue
        is_music = path.parent.name == "music"
        clip = AUDIO / path.parent.name / f"{path.stem}.ogg"
        if not arguments.measure:
            clip.parent.mkdir(exist_ok=True)
            try:
                with tempfile.TemporaryDirectory() as folder:
                    render(scores.parse(path.read_text()), is_music, clip, Path(folder))
            except (scores.ScoreError, KeyError) as error:
                sys.exit(f"{path}: {error}")
        good &= measure(clip, is_music)
    sys.exit(0 if good else 1)


if __name__ == "__main__":
    main()
