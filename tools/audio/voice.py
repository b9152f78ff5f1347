"""The synthesiser: every instrument is a few partials and a band of noise under one envelope."""

from dataclasses import dataclass

import numpy as np

import dsp

HIGHEST_PARTIAL_HZ = 11000
RING_OUT = 7  # Decay times after which a struck note is 60 dB down.
NOTE_WINDOW = 0.03


@dataclass(frozen=True)
class Voice:
    """One table of voices.toml, which explains the members."""

    partials: tuple = ()
    harmonics: tuple = ()
    noise: dict | None = None
    attack: float = 0.002
    decay: float | None = None
    damping: float = 0.0
    release: float | None = None
    swell: bool = False
    bend: tuple | None = None
    vibrato: tuple | None = None
    tremolo: tuple | None = None
    pitch: str = "C5"

    def play(self, pitches: tuple[int, ...], seconds: float, random: np.random.RandomState) -> np.ndarray:
        """One note that glides through `pitches`. Notes of all voices are equally loud, which keeps mixing simple."""
        length = self.decay * RING_OUT if self.release is None else seconds + self.release
        time = np.arange(dsp.samples(length)) / dsp.RATE
        hertz = self._frequency(pitches, seconds, time)
        sound = self._tone(hertz, time)
        if self.noise:
            sound += self._hiss(hertz, time, random, **self.noise)
        sound *= self._envelope(time)
        return sound / dsp.from_db(dsp.loudness(sound, NOTE_WINDOW))

    def _frequency(self, pitches, seconds, time):
        pitch = np.interp(time, np.linspace(0, seconds, len(pitches)), pitches)
        if self.bend:
            semitones, settle = self.bend
            pitch += semitones * np.exp(-time / settle)
        if self.vibrato:
            rate, semitones = self.vibrato
            pitch += semitones * np.sin(2 * np.pi * rate * time)
        return 440 * 2 ** ((pitch - 69) / 12)

    def _tone(self, hertz, time):
        phase = 2 * np.pi * np.cumsum(hertz) / dsp.RATE
        tone = np.zeros(len(time))
        for ratio, level in (*self.partials, *enumerate(self.harmonics, 1)):
            if ratio * hertz.max() < HIGHEST_PARTIAL_HZ:
                tone += level * np.sin(ratio * phase) * np.exp(-time * self.damping * max(ratio - 1, 0))
        return tone

    @staticmethod
    def _hiss(hertz, time, random, octaves, level=1.0, ratio=1.0, decay=np.inf):
        # The band is made at the note's highest pitch and read more slowly below it, so it follows a glide.
        top = hertz.max()
        bins = np.fft.rfftfreq(len(time), 1 / dsp.RATE).clip(1)
        band = np.exp(-2 * (np.log2(bins / (top * ratio)) / octaves) ** 2) / (1 + (bins / HIGHEST_PARTIAL_HZ) ** 8)
        hiss = np.fft.irfft(np.fft.rfft(random.randn(len(time))) * band, len(time))
        hiss = np.interp(np.cumsum(hertz / top), np.arange(len(time)), hiss / hiss.std())
        return level * hiss * np.exp(-time / decay)

    def _envelope(self, time):
        envelope = np.ones(len(time))
        if self.swell:
            envelope *= np.sin(np.pi * time / time[-1]) ** 2
        if self.decay:
            envelope *= np.exp(-time / self.decay)
        if self.tremolo:
            rate, depth = self.tremolo
            envelope *= 1 - depth * np.sin(np.pi * rate * time) ** 2
        attack = min(dsp.samples(self.attack), len(time))
        release = dsp.samples(self.release or self.decay)
        envelope[:attack] *= dsp.ramp(attack)
        envelope[-release:] *= dsp.ramp(release)[::-1]
        return envelope
