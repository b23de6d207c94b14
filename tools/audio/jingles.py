"""The two short phrases that end a level: a bright rising one for the finish, a falling one for a death.

Each function returns (signal, sample rate), finished like the effects.
"""
import random

from synth import add_into, finish_one_shot, silence
from voices import bell, mallet, pad

RATE = 44100


def level_success():
    """C major rising up to the octave in quick steps, then the whole chord rings with a few glints."""
    rng = random.Random(909)
    out = silence(2.3, RATE)
    step = 0.1
    for i, note in enumerate((72, 76, 79, 84)):  # C5 E5 G5 C6
        add_into(out, bell(note, 0.6, RATE, decay=0.18), int(i * step * RATE), gain=0.45)
    chord_at = int(4 * step * RATE)
    for note in (72, 76, 79, 84, 88):  # the chord, with E6 on top
        add_into(out, bell(note, 1.85, RATE, decay=0.45, brightness=0.7), chord_at, gain=0.22)
    for note in (48, 60):  # C3 and C4 under it, so it is full and not thin
        add_into(out, pad(note, 0.6, RATE, attack=0.02, release=0.9), chord_at, gain=0.12)
    for _ in range(6):
        at = rng.uniform(0.45, 1.2)
        add_into(out, bell(rng.choice((96, 100, 103)), 0.25, RATE, decay=0.05, brightness=0.4), int(at * RATE),
                 gain=rng.uniform(0.05, 0.1))
    return finish_one_shot(out, RATE, -3), RATE


def level_failed():
    """C minor stepping down from G to C, the last note left to ring over a low open fifth."""
    out = silence(2.4, RATE)
    step = 0.2
    for i, note in enumerate((67, 65, 63, 62)):  # G4 F4 Eb4 D4
        add_into(out, mallet(note, 0.6, RATE, decay=0.25), int(i * step * RATE), gain=0.5 - 0.04 * i)
    last_at = int(4 * step * RATE)
    add_into(out, mallet(60, 1.55, RATE, decay=0.45), last_at, gain=0.45)  # C4
    for note in (48, 55):  # C3 G3: an open fifth, neither happy nor harsh
        add_into(out, pad(note, 0.5, RATE, attack=0.05, release=1.0), last_at, gain=0.12)
    return finish_one_shot(out, RATE, -3), RATE
