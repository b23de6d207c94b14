"""Small building blocks for synthesising the game's sounds with the standard library only.

A signal is a plain list of floats in -1..1 at a given sample rate. Everything here is deterministic:
noise comes from a random.Random the caller seeds, so running the scripts again writes the same files.
"""
import math
import struct
import wave

TAU = 2 * math.pi


def midi_hz(note):
    """Frequency in Hz of a MIDI note number (69 = A4 = 440 Hz)."""
    return 440.0 * 2 ** ((note - 69) / 12)


def db_to_gain(db):
    return 10 ** (db / 20)


def gain_to_db(gain):
    return 20 * math.log10(gain) if gain > 0 else float("-inf")


def silence(seconds, rate):
    return [0.0] * int(round(seconds * rate))


def add_into(target, source, start=0, gain=1.0, wrap=False):
    """Adds `source` into `target` from sample `start`. With `wrap`, what runs past the end continues at
    the start (how looping music keeps the tails of its last notes at its beginning); otherwise it is cut."""
    n = len(target)
    if wrap:
        for i, v in enumerate(source):
            target[(start + i) % n] += v * gain
        return
    end = min(n, start + len(source))
    for i in range(max(0, start), end):
        target[i] += source[i - start] * gain


def envelope_adsr(count, rate, attack, decay, sustain, release, hold=None):
    """Gain curve of `count` samples: a raised-cosine attack (soft, no click), an exponential-ish decay to
    `sustain`, held until `hold` seconds (default: until the release must begin), then a raised-cosine
    release that ends at exactly 0."""
    a = max(1, int(attack * rate))
    d = max(1, int(decay * rate))
    r = max(1, int(release * rate))
    hold_end = count - r if hold is None else min(count - r, int(hold * rate))
    out = [0.0] * count
    level = 0.0
    for i in range(count):
        if i < a:
            level = 0.5 - 0.5 * math.cos(math.pi * i / a)
        elif i < a + d:
            t = (i - a) / d
            level = sustain + (1 - sustain) * (1 - t) ** 2
        elif i < hold_end:
            level = sustain
        else:
            break
        out[i] = level
    start_level = level
    for i in range(max(hold_end, 0), count):
        t = (i - hold_end) / max(1, count - hold_end)
        out[i] = start_level * (0.5 + 0.5 * math.cos(math.pi * t))
    return out


def envelope_percussive(count, rate, attack, decay_time):
    """A quick raised-cosine attack and an exponential decay with time constant `decay_time` seconds.
    The last quarter of the note bends smoothly down to exactly 0, so a note cut before it has died away
    ends in a fade and not in a step."""
    a = max(1, int(attack * rate))
    tail = min(count - a, max(1, count // 4)) if count > a else 1
    out = [0.0] * count
    k = 1.0 / (decay_time * rate)
    for i in range(count):
        g = 0.5 - 0.5 * math.cos(math.pi * i / a) if i < a else math.exp(-(i - a) * k)
        if i >= count - tail:
            g *= 0.5 + 0.5 * math.cos(math.pi * (i - (count - tail)) / tail)
        out[i] = g
    return out


def tone(freq, seconds, rate, partials=((1, 1.0),), phase=0.0, vibrato=None, glide_to=None):
    """A sum of sine partials (ratio, amplitude) on a fundamental that may glide exponentially to
    `glide_to` Hz and may carry `vibrato` = (rate Hz, depth as a frequency ratio, delay s)."""
    count = int(round(seconds * rate))
    out = [0.0] * count
    phases = [phase * ratio for ratio, _ in partials]
    for i in range(count):
        t = i / rate
        f = freq
        if glide_to is not None:
            f = freq * (glide_to / freq) ** (i / max(1, count - 1))
        if vibrato is not None:
            vrate, depth, delay = vibrato
            if t > delay:
                ramp = min(1.0, (t - delay) / 0.3)
                f *= 1 + depth * ramp * math.sin(TAU * vrate * (t - delay))
        v = 0.0
        for p, (ratio, amp) in enumerate(partials):
            phases[p] += TAU * f * ratio / rate
            v += amp * math.sin(phases[p])
        out[i] = v
    return out


def multiply(signal, gains):
    return [s * g for s, g in zip(signal, gains)]


def white_noise(count, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(count)]


def brown_noise(count, rng, leak=0.995):
    """Integrated white noise: a low rumble. Leaky, so it does not wander off."""
    out = [0.0] * count
    v = 0.0
    for i in range(count):
        v = v * leak + rng.uniform(-1.0, 1.0) * 0.1
        out[i] = v
    return out


def one_pole_lowpass(signal, rate, cutoff):
    k = 1 - math.exp(-TAU * cutoff / rate)
    out = [0.0] * len(signal)
    y = 0.0
    for i, x in enumerate(signal):
        y += k * (x - y)
        out[i] = y
    return out


def one_pole_highpass(signal, rate, cutoff):
    low = one_pole_lowpass(signal, rate, cutoff)
    return [x - l for x, l in zip(signal, low)]


def sweep_filter(signal, rate, freq_at, q, mode="band"):
    """A state-variable filter whose centre follows `freq_at(t)` (Hz, t in seconds). Modes "band",
    "low" and "high". Used for swept noise: hiss, whoosh, rumble."""
    out = [0.0] * len(signal)
    low = band = 0.0
    damp = 1.0 / q
    for i, x in enumerate(signal):
        f = min(freq_at(i / rate), rate / 6)
        g = 2 * math.sin(math.pi * f / rate)
        high = x - low - damp * band
        band += g * high
        low += g * band
        out[i] = band if mode == "band" else low if mode == "low" else high
    return out


def remove_dc(signal):
    mean = sum(signal) / len(signal)
    return [s - mean for s in signal]


def fade_edges(signal, rate, fade_in=0.002, fade_out=0.01):
    """Raised-cosine fades at both ends, so a one-shot starts and stops at 0 with no click."""
    n = len(signal)
    a = min(n, max(1, int(fade_in * rate)))
    r = min(n, max(1, int(fade_out * rate)))
    out = list(signal)
    for i in range(a):
        out[i] *= 0.5 - 0.5 * math.cos(math.pi * i / a)
    for i in range(r):
        out[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / r)
    return out


def normalise(signal, peak_db):
    peak = max(abs(s) for s in signal)
    if peak == 0:
        return list(signal)
    g = db_to_gain(peak_db) / peak
    return [s * g for s in signal]


def finish_one_shot(signal, rate, peak_db):
    """What every effect goes through last: no DC, click-free edges, the peak at `peak_db` dBFS."""
    return normalise(fade_edges(remove_dc(signal), rate), peak_db)


def write_wav(path, signal, rate):
    """16-bit mono PCM. Values are rounded and clamped; the callers keep the peak below full scale."""
    frames = bytearray()
    for s in signal:
        v = int(round(s * 32767))
        frames += struct.pack("<h", max(-32768, min(32767, v)))
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(bytes(frames))


def read_wav(path):
    """(samples as floats in -1..1, sample rate) of a 16-bit mono PCM file."""
    with wave.open(str(path), "rb") as w:
        if w.getnchannels() != 1 or w.getsampwidth() != 2:
            raise ValueError(f"{path}: not 16-bit mono")
        rate = w.getframerate()
        data = w.readframes(w.getnframes())
    count = len(data) // 2
    return [v / 32768 for v in struct.unpack(f"<{count}h", data)], rate
