#!/usr/bin/env python3
"""Measures the sounds in content/Resources/Audio/ and fails when one would sound wrong in the game.

Usage: python3 tools/audio/check.py [--png DIR]

Checked for every file: 16-bit mono, peak below -1 dBFS (headroom for the mixer), no DC offset. One-shots
must start and end at silence (or they click). The looping music must run from its last sample into its
first as smoothly as anywhere inside it: the step and the bend across the loop point are compared with
the largest ones in the file. The whole folder stays under 4 MB.

With --png, draws each sound into DIR/<Name>.png: the waveform (red lines at -1 dBFS) above a spectrogram
(40 Hz at the bottom to the Nyquist frequency at the top on a logarithmic scale, 80 dB of range), and for a loop the 400 samples around the loop point.
"""
import argparse
import cmath
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from png_writer import write_png  # noqa: E402
from synth import gain_to_db, read_wav  # noqa: E402

AUDIO = Path(__file__).resolve().parents[2] / "content" / "Resources" / "Audio"
LOOPS = {"Music", "MenuMusic"}
MAX_PEAK_DB = -1.0
MAX_DC = 0.002  # about -54 dBFS
MAX_EDGE = 0.001  # a one-shot's first and last sample: below this it starts and ends at silence
MAX_TOTAL_BYTES = 4 * 1024 * 1024


def percentile(values, fraction):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(fraction * len(ordered)))]


def seam(samples):
    """(step across the loop point, 99.9th percentile of steps inside), and the same for the bend (the
    second difference), which shows a change of slope."""
    n = len(samples)
    steps = [abs(samples[i + 1] - samples[i]) for i in range(n - 1)]
    bends = [abs(samples[i + 1] - 2 * samples[i] + samples[i - 1]) for i in range(1, n - 1)]
    seam_step = abs(samples[0] - samples[-1])
    seam_bend = max(abs(samples[0] - 2 * samples[-1] + samples[-2]), abs(samples[1] - 2 * samples[0] + samples[-1]))
    return seam_step, percentile(steps, 0.999), seam_bend, percentile(bends, 0.999)


def measure(path):
    """The figures of one file and the list of its faults."""
    samples, rate = read_wav(path)
    name = path.stem
    peak = max(abs(s) for s in samples)
    rms = math.sqrt(sum(s * s for s in samples) / len(samples))
    dc = sum(samples) / len(samples)
    figures = {"name": name, "seconds": len(samples) / rate, "rate": rate, "peak_db": gain_to_db(peak),
               "rms_db": gain_to_db(rms), "dc": dc, "bytes": path.stat().st_size}
    faults = []
    if figures["peak_db"] >= MAX_PEAK_DB:
        faults.append(f"peak {figures['peak_db']:.2f} dBFS is not below {MAX_PEAK_DB} dBFS")
    if abs(dc) > MAX_DC:
        faults.append(f"DC offset {dc:.4f}")
    if name in LOOPS:
        step, inner_step, bend, inner_bend = seam(samples)
        figures["seam"] = f"step {step:.4f} (inside {inner_step:.4f}), bend {bend:.4f} (inside {inner_bend:.4f})"
        if step > inner_step or bend > inner_bend:
            faults.append("the loop point jumps: " + figures["seam"])
    elif abs(samples[0]) > MAX_EDGE or abs(samples[-1]) > MAX_EDGE:
        faults.append(f"does not start and end at silence ({samples[0]:.4f} ... {samples[-1]:.4f})")
    return figures, faults, samples, rate


def fft(values):
    """Radix-2 FFT of a list of complex numbers whose length is a power of two."""
    n = len(values)
    a = list(values)
    j = 0
    for i in range(1, n):
        bit = n >> 1
        while j & bit:
            j ^= bit
            bit >>= 1
        j |= bit
        if i < j:
            a[i], a[j] = a[j], a[i]
    size = 2
    while size <= n:
        w_step = cmath.exp(-2j * math.pi / size)
        for start in range(0, n, size):
            w = 1
            for k in range(size // 2):
                u = a[start + k]
                v = a[start + k + size // 2] * w
                a[start + k] = u + v
                a[start + k + size // 2] = u - v
                w *= w_step
        size *= 2
    return a


def colour(level):
    """Dark blue (quiet) through magenta and orange to pale yellow (loud); `level` in 0..1."""
    stops = ((0.0, (8, 8, 32)), (0.35, (90, 20, 130)), (0.65, (220, 80, 60)), (0.85, (250, 180, 40)),
             (1.0, (255, 250, 200)))
    for (p0, c0), (p1, c1) in zip(stops, stops[1:]):
        if level <= p1:
            t = (level - p0) / (p1 - p0)
            return tuple(int(a + (b - a) * t) for a, b in zip(c0, c1))
    return stops[-1][1]


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = bytearray([16, 16, 20] * width * height)

    def put(self, x, y, rgb):
        if 0 <= x < self.width and 0 <= y < self.height:
            i = (y * self.width + x) * 3
            self.pixels[i:i + 3] = bytes(rgb)

    def vline(self, x, y0, y1, rgb):
        for y in range(min(y0, y1), max(y0, y1) + 1):
            self.put(x, y, rgb)


def draw_waveform(canvas, samples, top, height, rgb=(120, 200, 255)):
    width = canvas.width
    middle = top + height // 2
    for x in range(width):
        canvas.put(x, middle, (60, 60, 70))
        for level in (-1, 1):  # the -1 dBFS lines
            canvas.put(x, middle - int(level * 0.891 * height / 2), (120, 40, 40))
    per = max(1, len(samples) // width)
    for x in range(width):
        chunk = samples[x * per:(x + 1) * per] or [0.0]
        lo, hi = min(chunk), max(chunk)
        canvas.vline(x, middle - int(hi * height / 2), middle - int(lo * height / 2), rgb)


def draw_spectrogram(canvas, samples, rate, top, height, size=1024, lowest_hz=40):
    width = canvas.width
    nyquist = rate / 2
    # Rows on a logarithmic frequency scale, as the ear hears pitch.
    rows = [min(size // 2 - 1, int(lowest_hz * (nyquist / lowest_hz) ** (y / height) / nyquist * (size // 2)))
            for y in range(height)]
    window = [0.5 - 0.5 * math.cos(2 * math.pi * i / (size - 1)) for i in range(size)]
    hop = max(1, (len(samples) - size) // width) if len(samples) > size else 1
    padded = samples + [0.0] * size
    for x in range(width):
        start = x * hop
        frame = [padded[start + i] * window[i] for i in range(size)]
        spectrum = fft(frame)[:size // 2]
        for y in range(height):
            magnitude = abs(spectrum[rows[y]]) / (size / 4)
            level = min(1.0, max(0.0, (gain_to_db(magnitude) + 80) / 80)) if magnitude > 0 else 0.0
            canvas.put(x, top + height - 1 - y, colour(level))


def draw(path, samples, rate, looped):
    width = 1000 if len(samples) > 20000 else 600
    wave_height, spec_height, seam_height = 160, 256, 160 if looped else 0
    canvas = Canvas(width, wave_height + spec_height + seam_height + 8)
    draw_waveform(canvas, samples, 0, wave_height)
    draw_spectrogram(canvas, samples, rate, wave_height + 4, spec_height)
    if looped:
        # The end of the loop, then its start, each sample a pixel wide (the loop point in the middle).
        around = samples[-width // 2:] + samples[:width // 2]
        draw_waveform(canvas, around, wave_height + spec_height + 8, seam_height, (140, 255, 160))
        canvas.vline(width // 2, wave_height + spec_height + 8, canvas.height - 1, (255, 255, 255))
    write_png(path, canvas.width, canvas.height, canvas.pixels)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--png", type=Path, help="folder to draw each sound into")
    args = parser.parse_args()
    files = sorted(AUDIO.glob("*.wav"))
    if not files:
        print(f"no sounds in {AUDIO}; run tools/audio/generate.py", file=sys.stderr)
        return 1
    if args.png:
        args.png.mkdir(parents=True, exist_ok=True)
    failed = False
    total = 0
    print(f"{'sound':<14}{'length':>8}{'rate':>7}{'peak':>10}{'rms':>10}{'dc':>9}{'size':>10}")
    for path in files:
        try:
            figures, faults, samples, rate = measure(path)
        except (ValueError, OSError, EOFError) as error:
            print(f"{path.name}: cannot be read: {error}", file=sys.stderr)
            failed = True
            continue
        total += figures["bytes"]
        print(f"{figures['name']:<14}{figures['seconds']:>7.2f}s{figures['rate']:>7}{figures['peak_db']:>6.1f} dBFS"
              f"{figures['rms_db']:>6.1f} dB{figures['dc']:>9.5f}{figures['bytes'] / 1024:>7.0f} KB")
        if "seam" in figures:
            print(f"{'':<14}loop point: {figures['seam']}")
        for fault in faults:
            print(f"{path.name}: {fault}", file=sys.stderr)
        failed |= bool(faults)
        if args.png:
            draw(args.png / f"{figures['name']}.png", samples, rate, figures["name"] in LOOPS)
    print(f"total {total / 1024 / 1024:.2f} MB in {len(files)} files")
    if total > MAX_TOTAL_BYTES:
        print(f"the sounds take {total} bytes, more than {MAX_TOTAL_BYTES}", file=sys.stderr)
        failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
