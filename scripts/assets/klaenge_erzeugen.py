#!/usr/bin/env python3
"""Writes the suite's sounds into assets/klaenge/, all synthesised, 16-bit PCM mono at
22050 Hz:
  chord.wav                          the message sound, a short major chord;
  fanfare01.wav ... fanfare15.wav    the children's edition's praise: short rising
                                     arpeggios, each with its own key, figure, pace and
                                     timbre;
  leiderfalsch01/02.wav              its "wrong" sound: a falling two-tone.
The build does not run this script; its output is committed. Run it again from the
repository root after changing it; unchanged sounds come out byte for byte the same."""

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


def schreiben(ziel, roh):
    """Normalises the samples to 70 % of full scale and writes them as a WAV file."""
    spitze = max(abs(v) for v in roh) or 1.0
    daten = b"".join(struct.pack("<h", int(round(v / spitze * 0.7 * 32767))) for v in roh)
    with wave.open(ziel, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(daten)


def halbton(grund, schritte):
    return grund * 2.0 ** (schritte / 12.0)


def klangfarbe(frequenz, t, obertoene):
    """A tone with the given weights of the 1st, 2nd, 3rd ... harmonic."""
    return sum(g * math.sin(2 * math.pi * frequenz * (k + 1) * t)
               for k, g in enumerate(obertoene))


# The fanfares: key (semitones from C5), figure (semitones from the key), step between
# the notes in seconds, how long the last note rings, and the timbre.
HELL = [1.0, 0.3, 0.12]
BLECH = [1.0, 0.55, 0.35, 0.2, 0.1]
FLOETE = [1.0, 0.08]
GLOCKE = [1.0, 0.0, 0.4, 0.0, 0.15]
FANFAREN = [
    (0, [0, 4, 7, 12], 0.11, 0.75, BLECH),
    (2, [0, 4, 7, 12, 16], 0.09, 0.70, HELL),
    (-3, [0, 7, 12], 0.14, 0.80, BLECH),
    (5, [0, 4, 7, 4, 12], 0.10, 0.70, FLOETE),
    (-5, [0, 5, 9, 12], 0.12, 0.75, GLOCKE),
    (7, [0, 4, 7], 0.12, 0.85, HELL),
    (0, [0, 2, 4, 5, 7, 12], 0.08, 0.70, FLOETE),
    (3, [0, 7, 4, 12], 0.11, 0.75, BLECH),
    (-2, [0, 4, 7, 11, 12], 0.09, 0.75, GLOCKE),
    (4, [0, 4, 7, 12, 7, 12], 0.08, 0.70, HELL),
    (-7, [0, 4, 7, 12, 16, 19], 0.08, 0.80, BLECH),
    (1, [0, 5, 9, 12, 17], 0.10, 0.70, FLOETE),
    (-4, [0, 7, 12, 19], 0.12, 0.80, GLOCKE),
    (6, [0, 4, 7, 12], 0.07, 0.90, HELL),
    (-1, [0, 4, 7, 9, 12], 0.10, 0.75, BLECH),
]
GRUNDTON = 523.25  # C5


def fanfare(tonart, figur, schritt, nachklang, obertoene):
    """Each note starts after the one before and rings on, so the arpeggio ends as a
    chord; the last note is held, then everything fades out."""
    dauer = max(1.0, min(2.0, schritt * (len(figur) - 1) + nachklang))
    n = int(RATE * dauer)
    toene = [(i * schritt, halbton(GRUNDTON, tonart + s)) for i, s in enumerate(figur)]
    roh = []
    for j in range(n):
        t = j / RATE
        summe = 0.0
        for nr, (beginn, frequenz) in enumerate(toene):
            if t < beginn:
                break
            d = t - beginn
            # The last note carries the end; the ones before it fall back quicker.
            abklingen = 1.6 if nr == len(toene) - 1 else 4.5
            summe += klangfarbe(frequenz, d, obertoene) * min(1.0, d / 0.01) * \
                math.exp(-abklingen * d)
        ende = min(1.0, (dauer - t) / 0.05)
        roh.append(summe * max(0.0, ende))
    return roh


# The two "wrong" sounds: two falling tones each, the second sagging a little at its end.
LEIDER_FALSCH = [
    ((392.00, 311.13), 0.42, 0.75, BLECH),   # G4, E-flat 4
    ((329.63, 261.63), 0.48, 0.80, FLOETE),  # E4, C4
]


def leider_falsch(toene, erster, zweiter, obertoene):
    dauer = erster + zweiter
    n = int(RATE * dauer)
    roh = []
    phase = 0.0
    for j in range(n):
        t = j / RATE
        if t < erster:
            frequenz, d, laenge = toene[0], t, erster
        else:
            d = t - erster
            # Down by up to a semitone over the second tone.
            frequenz, laenge = toene[1] * 2.0 ** (-d / zweiter / 12.0), zweiter
        phase += 2 * math.pi * frequenz / RATE
        wert = sum(g * math.sin((k + 1) * phase) for k, g in enumerate(obertoene))
        huelle_ton = min(1.0, d / 0.015) * min(1.0, (laenge - d) / 0.04) * \
            math.exp(-1.2 * d)
        roh.append(wert * max(0.0, huelle_ton))
    return roh


def main():
    ordner = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets",
                          "klaenge")
    n = int(RATE * DAUER)
    schreiben(os.path.join(ordner, "chord.wav"),
              [probe(i / RATE) * huelle(i / RATE) for i in range(n)])
    for nr, daten in enumerate(FANFAREN, start=1):
        schreiben(os.path.join(ordner, "fanfare%02d.wav" % nr), fanfare(*daten))
    for nr, daten in enumerate(LEIDER_FALSCH, start=1):
        schreiben(os.path.join(ordner, "leiderfalsch%02d.wav" % nr), leider_falsch(*daten))


if __name__ == "__main__":
    main()
