"""The sound effects of the level elements and the interface, one function per sound.

Each function returns (signal, sample rate), finished: no DC, click-free edges, its peak at the level
that places it among the others (a pick-up is bright, a jump barely there, a click short and quiet).
"""
import math
import random

from synth import (add_into, brown_noise, envelope_adsr, envelope_percussive, finish_one_shot, multiply,
                   one_pole_highpass, one_pole_lowpass, silence, sweep_filter, tone, white_noise)
from voices import bell

RATE = 44100


def _burst(rng, seconds, centre, q, decay, attack=0.0005):
    """A short band of noise: a tick, a scrape, a knock's contact."""
    count = int(seconds * RATE)
    band = sweep_filter(white_noise(count, rng), RATE, lambda t: centre, q)
    return multiply(band, envelope_percussive(count, RATE, attack, decay))


def _thump(start_hz, end_hz, seconds, decay):
    """A falling sine knock: the body of a thud or a clunk."""
    count = int(seconds * RATE)
    return multiply(tone(start_hz, seconds, RATE, glide_to=end_hz), envelope_percussive(count, RATE, 0.002, decay))


def dead():
    """A character meets the wrong fluid: a splash that hisses away as steam, over a sinking plop."""
    rng = random.Random(101)
    out = silence(0.95, RATE)
    count = len(out)
    splash = sweep_filter(white_noise(count, rng), RATE, lambda t: 800 + 2600 * math.exp(-t / 0.15), 1.3)
    add_into(out, multiply(splash, envelope_percussive(count, RATE, 0.004, 0.16)), gain=1.0)
    steam = one_pole_highpass(white_noise(count, rng), RATE, 3500)
    flutter = [0.75 + 0.25 * math.sin(2 * math.pi * 23 * i / RATE) for i in range(count)]
    steam_env = envelope_adsr(count, RATE, attack=0.05, decay=0.3, sustain=0.35, release=0.45)
    add_into(out, multiply(multiply(steam, steam_env), flutter), gain=0.35)
    add_into(out, _thump(420, 85, 0.3, 0.07), gain=0.8)
    return finish_one_shot(out, RATE, -4), RATE


def lever():
    """A lever thrown over half a second: three ratchet ticks, then the clunk as it lands."""
    rng = random.Random(202)
    out = silence(0.62, RATE)
    for i, at in enumerate((0.03, 0.13, 0.23)):
        add_into(out, _burst(rng, 0.03, 2400 + 300 * i, 5, 0.006), int(at * RATE), gain=0.55)
    landing = int(0.44 * RATE)
    add_into(out, _thump(170, 105, 0.16, 0.05), landing, gain=1.0)
    add_into(out, _burst(rng, 0.05, 900, 2, 0.015), landing, gain=0.6)
    return finish_one_shot(out, RATE, -6), RATE


def pusher():
    """A pressure plate going down under a foot or a box: a short click and a soft thud."""
    rng = random.Random(303)
    out = silence(0.3, RATE)
    add_into(out, _burst(rng, 0.02, 1600, 3, 0.004), 0, gain=0.5)
    add_into(out, _thump(150, 62, 0.25, 0.07), int(0.012 * RATE), gain=1.0)
    return finish_one_shot(out, RATE, -7), RATE


def gate_open():
    """An exit gate lights up for its character: an airy rising swell and a two-note chime."""
    rng = random.Random(404)
    out = silence(1.1, RATE)
    count = len(out)
    whoosh = sweep_filter(white_noise(count, rng), RATE, lambda t: 400 + 2200 * min(1.0, t / 0.5), 2.5)
    add_into(out, multiply(whoosh, envelope_adsr(count, RATE, 0.35, 0.2, 0.3, 0.5)), gain=0.35)
    add_into(out, bell(81, 0.9, RATE, decay=0.3), int(0.1 * RATE), gain=0.5)  # A5
    add_into(out, bell(88, 0.85, RATE, decay=0.35), int(0.22 * RATE), gain=0.45)  # E6
    return finish_one_shot(out, RATE, -6), RATE


def door():
    """A stone door or platform sliding: a low rumble with a grainy scrape, after a soft start thunk."""
    rng = random.Random(505)
    out = silence(1.0, RATE)
    count = len(out)
    # Above 70 Hz: the rumble must reach a phone's speaker, not only a subwoofer.
    rumble = one_pole_highpass(one_pole_lowpass(brown_noise(count, rng), RATE, 400), RATE, 70)
    add_into(out, multiply(rumble, envelope_adsr(count, RATE, 0.08, 0.2, 0.8, 0.35)), gain=1.0)
    grain = [rng.uniform(0.3, 1.0) for _ in range(count // 441 + 2)]
    jitter = [grain[i // 441] for i in range(count)]
    scrape = sweep_filter(white_noise(count, rng), RATE, lambda t: 700, 3)
    scrape_env = envelope_adsr(count, RATE, 0.1, 0.2, 0.7, 0.3)
    add_into(out, multiply(multiply(scrape, scrape_env), jitter), gain=0.3)
    add_into(out, _thump(95, 70, 0.2, 0.06), 0, gain=0.5)
    return finish_one_shot(out, RATE, -6), RATE


def jump():
    """A take-off, heard on every jump and so barely there: a short soft puff of air."""
    rng = random.Random(606)
    count = int(0.16 * RATE)
    puff = sweep_filter(white_noise(count, rng), RATE, lambda t: 600 + 1400 * t / 0.16, 1.5)
    out = multiply(puff, envelope_percussive(count, RATE, 0.015, 0.04))
    add_into(out, multiply(tone(280, 0.16, RATE, glide_to=420), envelope_percussive(count, RATE, 0.01, 0.03)),
             gain=0.08)
    return finish_one_shot(out, RATE, -20), RATE


def click():
    """A button of the interface: a short, dry tick."""
    rng = random.Random(707)
    count = int(0.045 * RATE)
    out = multiply(tone(1700, 0.045, RATE, ((1, 1.0), (1.53, 0.4))), envelope_percussive(count, RATE, 0.0008, 0.006))
    add_into(out, _burst(rng, 0.01, 4000, 2, 0.002), gain=0.2)
    return finish_one_shot(out, RATE, -12), RATE


def diamond():
    """A diamond taken: three quick rising bell notes and a little shimmer of high glints."""
    rng = random.Random(808)
    out = silence(0.62, RATE)
    for i, note in enumerate((88, 95, 100)):  # E6, B6, E7
        add_into(out, bell(note, 0.5, RATE, decay=0.16, brightness=0.8), int(i * 0.055 * RATE), gain=0.5)
    for _ in range(7):
        at = rng.uniform(0.08, 0.4)
        glint = bell(rng.choice((100, 103, 105, 107)), 0.2, RATE, decay=0.04, brightness=0.4)
        add_into(out, glint, int(at * RATE), gain=rng.uniform(0.08, 0.16))
    return finish_one_shot(out, RATE, -6), RATE
