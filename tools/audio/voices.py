"""The instruments the game's sounds are played on: each returns one note as a signal.

All of them start softly and end at exactly 0, so notes can be laid over each other without clicks.
"""
from synth import envelope_adsr, envelope_percussive, midi_hz, multiply, tone


def bell(note, seconds, rate, decay=0.4, brightness=1.0):
    """A glassy bell: a few near-harmonic partials, the upper ones dying faster (a sparkle, a chime)."""
    f = midi_hz(note)
    count = int(seconds * rate)
    body = multiply(tone(f, seconds, rate, ((1, 1.0), (2.0, 0.25 * brightness))),
                    envelope_percussive(count, rate, 0.002, decay))
    shine = multiply(tone(f, seconds, rate, ((3.01, 0.12 * brightness), (4.2, 0.06 * brightness))),
                     envelope_percussive(count, rate, 0.001, decay * 0.35))
    return [a + b for a, b in zip(body, shine)]


def mallet(note, seconds, rate, decay=0.35):
    """A soft wooden mallet (the plucked arpeggio of the music, the falling phrase): a rounded
    fundamental with an octave partial that fades almost at once."""
    f = midi_hz(note)
    count = int(seconds * rate)
    body = multiply(tone(f, seconds, rate, ((1, 1.0), (2, 0.12))),
                    envelope_percussive(count, rate, 0.006, decay))
    knock = multiply(tone(f, seconds, rate, ((4.0, 0.18),)), envelope_percussive(count, rate, 0.002, 0.03))
    return [a + b for a, b in zip(body, knock)]


def flute(note, seconds, rate, release=0.18):
    """A breathy ocarina-like lead: nearly a sine, slow attack, a gentle vibrato that comes in late."""
    f = midi_hz(note)
    total = seconds + release
    count = int(total * rate)
    sound = tone(f, total, rate, ((1, 1.0), (2, 0.12), (3, 0.04)), vibrato=(4.8, 0.004, 0.35))
    env = envelope_adsr(count, rate, attack=0.07, decay=0.25, sustain=0.75, release=release)
    return multiply(sound, env)


def pad(note, seconds, rate, attack=0.6, release=0.9):
    """A warm pad note: two slightly detuned soft partial stacks, slow to swell and slow to fade."""
    f = midi_hz(note)
    total = seconds + release
    count = int(total * rate)
    stack = ((1, 1.0), (2, 0.18), (3, 0.06))
    a = tone(f * 0.9985, total, rate, stack)
    b = tone(f * 1.0015, total, rate, stack, phase=1.3)
    env = envelope_adsr(count, rate, attack=attack, decay=0.5, sustain=0.85, release=release)
    return [(x + y) * 0.5 * e for x, y, e in zip(a, b, env)]


def bass(note, seconds, rate, release=0.12):
    """A round bass: a sine with some second harmonic so small speakers still carry it."""
    f = midi_hz(note)
    total = seconds + release
    count = int(total * rate)
    sound = tone(f, total, rate, ((1, 1.0), (2, 0.35), (3, 0.08)))
    env = envelope_adsr(count, rate, attack=0.02, decay=0.4, sustain=0.6, release=release)
    return multiply(sound, env)
