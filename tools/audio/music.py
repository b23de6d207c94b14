"""The game's looping music: a calm tune in F major, written as a score and rendered so its end runs
into its start without a seam.

Seamless loop: every note is laid into a buffer exactly one loop long, and what rings past the end
continues at the start (the tails of the last bar sound under the first, as they do when the loop
repeats). The reverb runs over two passes of the loop and keeps the second, so its tail wraps the same
way. The result is one period of an endless signal: its last sample leads into its first like any other
two neighbours.

Four voices, all with soft attacks: a pad holding the chords, a round bass, a quiet mallet arpeggio and
an ocarina-like lead. The lead holds one long note through every fourth bar, which gives the tune room
to breathe and keeps the loop from nagging.
"""
from synth import add_into, remove_dc, normalise, one_pole_lowpass
from voices import bass, bell, flute, mallet, pad

RATE = 22050
BPM = 90
SAMPLES_PER_BEAT = RATE * 60 // BPM  # 14700: every beat starts on a whole sample
BEAT = SAMPLES_PER_BEAT / RATE
BEATS_PER_BAR = 4

# Chord voicings (MIDI notes) kept close together so the pad moves smoothly, and each chord's bass root.
CHORDS = {
    "F": ((53, 57, 60, 64), 41),  # Fmaj7
    "Dm": ((53, 57, 60, 62), 38),  # Dm7
    "Bb": ((53, 57, 58, 62), 46),  # Bbmaj7
    "C": ((52, 55, 60, 62), 48),  # Cadd9
    "Csus": ((53, 55, 60, 62), 48),  # Csus4 with the ninth
    "Gm": ((53, 55, 58, 62), 43),  # Gm7
    "Am": ((52, 55, 57, 60), 45),  # Am7
}

# The lead, bar by bar: (beat in the bar, length in beats, MIDI note).
MAIN_MELODY = (
    ((0, 1.5, 72), (1.5, 0.5, 74), (2, 2, 69)),
    ((0, 1, 69), (1, 1, 72), (2, 1.5, 74), (3.5, 0.5, 72)),
    ((0, 1.5, 74), (1.5, 0.5, 72), (2, 1, 70), (3, 1, 69)),
    ((0, 3, 67),),
    ((0, 1.5, 72), (1.5, 0.5, 74), (2, 1, 77), (3, 1, 76)),
    ((0, 2, 74), (2, 1, 72), (3, 1, 69)),
    ((0, 1.5, 70), (1.5, 0.5, 72), (2, 2, 74)),
    ((0, 1, 74), (1, 2.5, 72)),
    ((0, 1.5, 70), (1.5, 0.5, 69), (2, 2, 67)),
    ((0, 1.5, 72), (1.5, 0.5, 74), (2, 2, 76)),
    ((0, 1, 77), (1, 1, 74), (2, 1, 72), (3, 1, 70)),
    ((0, 3.5, 67),),
    ((0, 1.5, 69), (1.5, 0.5, 72), (2, 2, 74)),
    ((0, 1, 76), (1, 1, 74), (2, 2, 72)),
    ((0, 1.5, 70), (1.5, 0.5, 69), (2, 1, 67), (3, 1, 70)),
    ((0, 2.5, 67),),
)

MAIN = {
    "chords": ("F", "Dm", "Bb", "C", "F", "Dm", "Bb", "C", "Gm", "Am", "Bb", "C", "Dm", "Am", "Bb", "Csus"),
    "melody": MAIN_MELODY,
    "lead": "flute",
    # Arpeggio density per bar: 1 = every eighth, 2 = every quarter, 0 = none.
    "arpeggio": (2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2),
    "levels": {"pad": 0.10, "bass": 0.22, "arpeggio": 0.085, "lead": 0.2},
}

# The menus: the first eight bars' chords, no bass drive, a sparse bell motif instead of the lead.
MENU = {
    "chords": ("F", "Dm", "Bb", "C", "Gm", "Am", "Bb", "Csus"),
    "melody": (
        ((0, 2, 72), (2, 2, 69)),
        ((0, 4, 74),),
        ((0, 2, 70), (2, 2, 69)),
        ((0, 4, 67),),
        ((0, 2, 70), (2, 2, 74)),
        ((0, 4, 72),),
        ((0, 2, 74), (2, 2, 77)),
        ((0, 4, 76),),
    ),
    "lead": "bell",
    "arpeggio": (1, 1, 1, 1, 1, 1, 1, 2),
    "levels": {"pad": 0.11, "bass": 0.12, "arpeggio": 0.08, "lead": 0.16},
}

ARPEGGIO_ORDER = (0, 2, 1, 3, 4, 3, 2, 1)  # indices into the chord tones and the octave above the root
ARPEGGIO_ACCENT = (1.0, 0.55, 0.75, 0.55, 0.9, 0.55, 0.75, 0.55)


def _at(bar, beat):
    return int(round((bar * BEATS_PER_BAR + beat) * SAMPLES_PER_BEAT))


def _pads(out, score, gain):
    bar_seconds = BEATS_PER_BAR * BEAT
    for bar, name in enumerate(score["chords"]):
        for note in CHORDS[name][0]:
            add_into(out, pad(note, bar_seconds - 0.2, RATE), _at(bar, 0), gain, wrap=True)


def _bass(out, score, gain):
    for bar, name in enumerate(score["chords"]):
        root = CHORDS[name][1]
        add_into(out, bass(root, 2.6 * BEAT, RATE), _at(bar, 0), gain, wrap=True)
        add_into(out, bass(root + 7, 0.8 * BEAT, RATE), _at(bar, 3), gain * 0.7, wrap=True)


def _arpeggio(out, score, gain):
    for bar, name in enumerate(score["chords"]):
        density = score["arpeggio"][bar]
        if density == 0:
            continue
        tones = sorted(CHORDS[name][0]) + [CHORDS[name][0][0] + 12]
        for step in range(0, 8, density):
            note = tones[ARPEGGIO_ORDER[step]] + 12
            add_into(out, mallet(note, 1.2, RATE, decay=0.3), _at(bar, step / 2), gain * ARPEGGIO_ACCENT[step],
                     wrap=True)


def _lead(out, score, gain):
    for bar, notes in enumerate(score["melody"]):
        for beat, length, note in notes:
            if score["lead"] == "flute":
                sound = flute(note, length * BEAT - 0.05, RATE)
            else:
                sound = bell(note, length * BEAT + 1.0, RATE, decay=0.9, brightness=0.5)
            add_into(out, sound, _at(bar, beat), gain, wrap=True)


class _Comb:
    """A feedback comb with a damped loop: the body of the reverb."""

    def __init__(self, delay, feedback, damping):
        self.buffer = [0.0] * delay
        self.index = 0
        self.feedback = feedback
        self.damping = damping
        self.store = 0.0


def _reverb(dry, wet_gain=0.22):
    """A small room (four damped combs into two all-passes), run over the loop twice so the tail that
    rings past the end comes back in at the start; the second pass is kept."""
    scale = RATE / 44100
    combs = [_Comb(int(d * scale), 0.8, 0.3) for d in (1116, 1188, 1277, 1356)]
    allpasses = [[0.0] * int(d * scale) for d in (556, 441)]
    ap_index = [0, 0]
    n = len(dry)
    wet = [0.0] * n
    for i in range(2 * n):
        x = dry[i % n] * 0.3
        acc = 0.0
        for c in combs:
            y = c.buffer[c.index]
            c.store = y * (1 - c.damping) + c.store * c.damping
            c.buffer[c.index] = x + c.store * c.feedback
            c.index = (c.index + 1) % len(c.buffer)
            acc += y
        for k, buf in enumerate(allpasses):
            b = buf[ap_index[k]]
            buf[ap_index[k]] = acc + b * 0.5
            acc = b - acc
            ap_index[k] = (ap_index[k] + 1) % len(buf)
        if i >= n:
            wet[i - n] = acc
    return [d + w * wet_gain for d, w in zip(dry, wet)]


def render(score, peak_db=-9.0):
    """One loop of `score` as (signal, sample rate). The peak sits well below the effects' so the music
    stays behind them at equal volume settings (its average level is about that of the effects)."""
    length = len(score["chords"]) * BEATS_PER_BAR * SAMPLES_PER_BEAT
    levels = score["levels"]
    out = [0.0] * length
    _pads(out, score, levels["pad"])
    _bass(out, score, levels["bass"])
    _arpeggio(out, score, levels["arpeggio"])
    _lead(out, score, levels["lead"])
    mixed = _reverb(out)
    # A gentle top cut: nothing in a calm tune needs the last octave, and the loop repeats for hours.
    # The low-pass is run over two passes for the same reason as the reverb.
    smooth = one_pole_lowpass(mixed + mixed, RATE, 7000)[length:]
    return normalise(remove_dc(smooth), peak_db), RATE


def music():
    return render(MAIN)


def menu_music():
    return render(MENU)
