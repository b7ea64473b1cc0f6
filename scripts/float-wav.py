#!/usr/bin/env python3
"""Writes a 32-bit float WAV test input: a chord with a little noise, the same bytes on every run.
Usage: float-wav.py OUT.wav CHANNELS SECONDS [RATE]"""
import math
import random
import struct
import sys

path, channels, seconds = sys.argv[1], int(sys.argv[2]), float(sys.argv[3])
rate = int(sys.argv[4]) if len(sys.argv) > 4 else 48000
frames = int(seconds * rate)
noise = random.Random(7)
samples = []
for n in range(frames):
    t = n / rate
    for c in range(channels):
        chord = sum(level * math.sin(2 * math.pi * hz * (1 + 0.002 * c) * t)
                    for hz, level in ((110.0, 0.3), (220.0, 0.2), (329.63, 0.1)))
        samples.append(chord + noise.uniform(-0.05, 0.05))
data = struct.pack(f"<{len(samples)}f", *samples)
header = struct.pack("<4sI4s4sIHHIIHH4sI", b"RIFF", 36 + len(data), b"WAVE", b"fmt ", 16, 3, channels,
                     rate, rate * channels * 4, channels * 4, 32, b"data", len(data))
with open(path, "wb") as out:
    out.write(header + data)
