#!/usr/bin/env python3
"""Writes the game's sounds into content/Resources/Audio/ as 16-bit mono WAV files.

Usage: python3 tools/audio/generate.py [NAME ...]   (no names: all of them)

The files are committed, so builds need nothing from here; run it again after changing a sound. The
output is the same on every run (fixed seeds, no clock), so an unchanged sound gives an unchanged file.
Afterwards, `python3 tools/audio/check.py` measures the files and can draw them.
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import effects  # noqa: E402
import jingles  # noqa: E402
import music  # noqa: E402
from synth import write_wav  # noqa: E402

OUT = Path(__file__).resolve().parents[2] / "content" / "Resources" / "Audio"

# Resource name -> the function that makes it.
SOUNDS = {
    "Music": music.music,
    "MenuMusic": music.menu_music,
    "Dead": effects.dead,
    "LevelFailed": jingles.level_failed,
    "LevelSuccess": jingles.level_success,
    "Diamond": effects.diamond,
    "Lever": effects.lever,
    "Pusher": effects.pusher,
    "GateOpen": effects.gate_open,
    "Door": effects.door,
    "Jump": effects.jump,
    "Click": effects.click,
}


def main(names):
    unknown = [n for n in names if n not in SOUNDS]
    if unknown:
        print(f"unknown sound(s): {', '.join(unknown)}; known: {', '.join(SOUNDS)}", file=sys.stderr)
        return 2
    OUT.mkdir(parents=True, exist_ok=True)
    for name in names or SOUNDS:
        signal, rate = SOUNDS[name]()
        path = OUT / f"{name}.wav"
        write_wav(path, signal, rate)
        print(f"{path.relative_to(OUT.parents[2])}: {len(signal) / rate:.2f} s at {rate} Hz")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
