#!/usr/bin/env python3
"""Writes the game's sounds: short tones, jingles and two music loops synthesised here, as 16-bit
mono WAV files under content/Audio/, and the clip document beside each name under content/ that
points at its file. The output is deterministic (no randomness), so running it again changes
nothing; add a sound by giving it a recipe below and running the script."""

import math
import os
import struct
import wave

RATE = 22050
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")


def note(name):
    """The frequency of a note such as "C5" or "F#4" (A4 = 440 Hz)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    pitch, octave = name[:-1], int(name[-1])
    semitones = steps[pitch[0]] + (1 if pitch.endswith("#") else -1 if pitch.endswith("b") else 0)
    return 440.0 * 2.0 ** ((semitones + 12 * (octave - 4)) / 12.0)


def tone(out, start, seconds, freq, level, shape="sine", attack=0.005, release=0.05):
    """Adds a tone into `out` (a list of floats) from `start` seconds, with a linear attack and an
    exponential-looking release so notes never click at their edges."""
    first = int(start * RATE)
    count = int(seconds * RATE)
    if first + count > len(out):
        out.extend([0.0] * (first + count - len(out)))
    for i in range(count):
        t = i / RATE
        phase = (freq * t) % 1.0
        if shape == "square":
            wave_value = 1.0 if phase < 0.5 else -1.0
            wave_value *= 0.5
        elif shape == "triangle":
            wave_value = 4.0 * abs(phase - 0.5) - 1.0
        else:
            wave_value = math.sin(2.0 * math.pi * phase)
        envelope = min(1.0, t / attack) if attack > 0 else 1.0
        left = seconds - t
        if left < release:
            envelope *= (left / release) ** 2
        out[first + i] += wave_value * envelope * level


def click(freq, seconds):
    out = []
    tone(out, 0.0, seconds, freq, 0.6, "triangle", attack=0.002, release=seconds * 0.8)
    tone(out, 0.0, seconds * 0.5, freq * 2, 0.25, "sine", attack=0.002, release=seconds * 0.4)
    return out


def jingle(notes, step, hold, level=0.45):
    out = []
    for i, name in enumerate(notes):
        tone(out, i * step, hold if i == len(notes) - 1 else step * 1.6, note(name), level, "triangle",
             release=0.12)
        tone(out, i * step, hold if i == len(notes) - 1 else step * 1.6, note(name) * 2, level * 0.2, "sine",
             release=0.12)
    return out


def hammer(knocks, gap):
    """Knocks of a hammer: each a short low thud with a bright tick on top."""
    out = []
    for i in range(knocks):
        tone(out, i * gap, 0.09, 140.0, 0.7, "triangle", attack=0.001, release=0.08)
        tone(out, i * gap, 0.03, 1800.0, 0.25, "square", attack=0.001, release=0.025)
    return out


def loop(bars, beat, melody, bass, lead_shape):
    """Bars of four beats; `melody` and `bass` give one note name (or None) per beat. The last
    note ends before the loop's end, so the loop wraps without a click."""
    out = [0.0] * int(bars * 4 * beat * RATE)
    for i, name in enumerate(melody):
        if name:
            tone(out, i * beat, beat * 0.9, note(name), 0.22, lead_shape, release=beat * 0.3)
    for i, name in enumerate(bass):
        if name:
            tone(out, i * beat, beat * 0.95, note(name), 0.3, "sine", release=beat * 0.4)
    return out[: int(bars * 4 * beat * RATE)]


def write(name, samples):
    os.makedirs(os.path.join(ROOT, "Audio"), exist_ok=True)
    peak = max(1.0, max(abs(s) for s in samples))
    with wave.open(os.path.join(ROOT, "Audio", name + ".wav"), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(round(s / peak * 32767))) for s in samples))
    with open(os.path.join(ROOT, name + ".clip"), "w", encoding="utf-8") as clip:
        clip.write('{"wav": "Audio/%s.wav"}\n' % name)


def main():
    write("button_click", click(1200.0, 0.06))
    write("click_button", click(900.0, 0.08))
    write("btn_team_menu_select", click(660.0, 0.12))
    write("SFX_Win", jingle(["C5", "E5", "G5", "C6"], 0.12, 0.6))
    write("victory", jingle(["G4", "C5", "E5", "G5", "E5", "C6"], 0.1, 0.7))
    write("SFX_Lose", jingle(["G4", "Eb4", "C4"], 0.22, 0.6, level=0.4))
    write("SFX_Hammer", hammer(3, 0.16))
    write("lose", jingle(["E4", "D4", "C4", "B3"], 0.2, 0.6, level=0.4))
    # The leaderboard's climb: a rising run under the rank counter.
    write("sfx_leaderboard", jingle(["C5", "D5", "E5", "G5", "A5", "C6", "E6"], 0.14, 0.8, level=0.4))
    # The dice duel and tic-tac-toe.
    write("SFX_RollDice", click(300.0, 0.25))
    write("SFX_ChangeClothes", jingle(["E5", "A5"], 0.08, 0.25, level=0.35))
    write("SFX_X", click(520.0, 0.1))
    write("SFX_O", click(780.0, 0.1))
    # Four bars at 120 beats a minute in C major, and four slower ones in A minor.
    write("BGM_PlayGame", loop(4, 0.5,
                               ["C5", "E5", "G5", "E5", "F5", "A5", "G5", None,
                                "E5", "G5", "C6", "G5", "F5", "D5", "C5", None],
                               ["C3", None, "G3", None, "F3", None, "G3", None,
                                "C3", None, "A3", None, "G3", None, "C3", None],
                               "square"))
    write("BGM_Bar", loop(4, 0.75,
                          ["A4", "C5", "E5", None, "D5", "F5", "A5", None,
                           "G4", "B4", "D5", None, "E5", "C5", "A4", None],
                          ["A2", "E3", "A2", "E3", "D3", "A3", "D3", "A3",
                           "G2", "D3", "G2", "D3", "E3", "B2", "A2", None],
                          "triangle"))

    # The mini-games' sounds.
    write("SFX_NewMessage", jingle(["E5", "A5"], 0.07, 0.2, level=0.35))
    write("SFX_Typing", click(2400.0, 0.05))
    write("SFX_Baby_Cry", jingle(["A5", "G5", "A5", "F5"], 0.18, 0.3, level=0.35))
    write("SFX_MaleBaby_Happy", jingle(["C5", "G5", "C6"], 0.1, 0.3))
    write("SFX_FemaleBaby_Happy", jingle(["E5", "B5", "E6"], 0.1, 0.3))
    # The popcorn level: a short bright pop.
    write("SFX_PopCorn", click(1500.0, 0.07))

    # The dress level's cheer and sulk.
    write("SFX_Happy_Female", jingle(["G5", "B5", "D6"], 0.09, 0.3))
    write("SFX_Angry_Female", jingle(["D4", "C#4"], 0.16, 0.3, level=0.4))

    # The drag, swipe and trigger tasks.
    write("SFX_Sucker", hammer(1, 0.1) + click(180.0, 0.4))
    write("SFX_PickUpFood", click(640.0, 0.08))
    write("SFX_DropFood", click(420.0, 0.12))
    write("SFX_Clean", jingle(["G5", "C6"], 0.06, 0.18, level=0.3))
    write("SFX_TwistBulb", click(1500.0, 0.07))

if __name__ == "__main__":
    main()
