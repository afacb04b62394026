#!/usr/bin/env python3
"""Writes the suite's message sound assets/klaenge/chord.wav: a short major chord,
synthesised, 16-bit PCM mono at 22050 Hz. The build does not run this script; its output
is committed. Run it again from the repository root after changing it."""

import math
import os
import struct
import wave

RATE = 22050
DAUER = 0.9  # seconds
# C5, E5, G5 and C6, with the upper notes a little softer.
TOENE = [(523.25, 1.0), (659.25, 0.8), (783.99, 0.7), (1046.50, 0.35)]


def huelle(t):
    """Quick attack, then an exponential fade; the last 30 ms fall to silence."""
    anstieg = min(1.0, t / 0.012)
    abklingen = math.exp(-3.2 * t)
    ende = min(1.0, (DAUER - t) / 0.03)
    return anstieg * abklingen * max(0.0, ende)


def probe(t):
    summe = 0.0
    for frequenz, staerke in TOENE:
        # A touch of the second harmonic makes it sound less like a test tone.
        summe += staerke * (math.sin(2 * math.pi * frequenz * t)
                            + 0.25 * math.sin(4 * math.pi * frequenz * t))
    return summe


def main():
    ziel = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets",
                        "klaenge", "chord.wav")
    n = int(RATE * DAUER)
    roh = [probe(i / RATE) * huelle(i / RATE) for i in range(n)]
    spitze = max(abs(v) for v in roh) or 1.0
    daten = b"".join(struct.pack("<h", int(round(v / spitze * 0.7 * 32767))) for v in roh)
    with wave.open(ziel, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(daten)


if __name__ == "__main__":
    main()
