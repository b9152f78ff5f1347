"""Turns a recipe into a one-shot effect or a short loop."""

from dataclasses import dataclass

import numpy as np

import dsp
import notation
from voice import Voice

LOUDNESS = -17.0
LOUDNESS_WINDOW = 0.1  # About as long as the ear takes to judge a short sound.
CEILING = -4.0  # Leaves a decibel for the encoder's overshoot.
ROOM_SECONDS = 0.55
TAIL_DB = -46
LEAD_IN = 0.004  # Keeps the encoder's pre-echo off the first sample.
FADE_OUT = 0.04


@dataclass(frozen=True)
class Layer:
    voice: str
    notes: str = "x"
    step: float | list[float] = 0.08
    at: float = 0.0
    gain: float = 0.0
    repeat: int = 1

    def play(self, voices: dict[str, Voice], rise: int, random) -> list[tuple[float, np.ndarray]]:
        voice = voices[self.voice]
        notes, steps = notation.parse(" ".join([self.notes] * self.repeat))
        first, last = np.broadcast_to(self.step, 2)
        times = self.at + np.concatenate(([0], np.cumsum(np.geomspace(first, last, steps))))
        placed = []
        for note in notes:
            start, end = times[note.step], times[note.step + note.steps]
            level = dsp.from_db(self.gain) * note.velocity / np.sqrt(len(note.symbols))
            for symbol in note.symbols:
                pitches = notation.glide(voice.pitch) if symbol == "x" else notation.glide(symbol, rise)
                placed.append((start, level * voice.play(pitches, end - start, random)))
        return placed


@dataclass(frozen=True)
class Effect:
    name: str
    layers: list[Layer]
    rise: int = 0  # Scale steps above the written notes: the clip's place in a series.
    level: float = 0.0
    room: float = 0.12
    loop: float | None = None

    @property
    def folder(self) -> str:
        return "loops" if self.loop else "effects"

    def render(self, voices: dict[str, Voice]) -> np.ndarray:
        random = dsp.generator(self.name)
        dry = dsp.mix([placed for layer in self.layers for placed in layer.play(voices, self.rise, random)])
        wet = dsp.mix([(0, dry), (0, self.room * dsp.echo(dry, ROOM_SECONDS, "effects"))])
        sound = dsp.filtered(wet, "highpass", 45)
        sound = _start_at_zero(dsp.wrap(sound, dsp.samples(self.loop))) if self.loop else _trim(sound)
        gain = min(LOUDNESS + self.level - dsp.loudness(sound, LOUDNESS_WINDOW), CEILING - dsp.peak(sound))
        return sound * dsp.from_db(gain)


def _trim(sound: np.ndarray) -> np.ndarray:
    audible = np.flatnonzero(np.abs(sound) > dsp.from_db(dsp.peak(sound) + TAIL_DB))
    fade = dsp.samples(FADE_OUT)
    sound = sound[:audible[-1] + fade]
    sound[-fade:] *= dsp.ramp(fade)[::-1]
    return np.pad(sound, dsp.samples(LEAD_IN))


def _start_at_zero(loop: np.ndarray) -> np.ndarray:
    """Starts a loop on the last zero crossing before its first beat, so that switching it on does not click."""
    crossings = np.flatnonzero(np.diff(np.signbit(loop[:-dsp.samples(LEAD_IN)])))
    return np.roll(loop, -crossings[-1])
