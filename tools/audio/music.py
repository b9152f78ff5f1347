"""Plays a score into a stereo loop."""

from dataclasses import dataclass

import numpy as np

import dsp
import notation
from notation import Chord, SourceError
from voice import Voice

LOUDNESS = -22.0
CEILING = -4.0
STEPS_PER_BAR = 8
ROOM_SECONDS = 1.4
DOWNBEAT = 0.012  # The file starts just ahead of the first beat, so that the seam does not cut an attack.


@dataclass(frozen=True)
class Track:
    voice: str
    gain: float = 0.0
    pan: float = 0.0
    room: float = 0.2
    lowest: str = "C4"  # Where chords and chord tones are placed.
    gate: float = 0.9  # How much of its written length a held note sounds.
    strum: float = 0.0  # Seconds between the notes of a chord.

    def pitches(self, symbol: str, chord: Chord, voice: Voice) -> list[tuple[int, ...]]:
        lowest = notation.degree(self.lowest)
        if symbol == "c":
            return [(pitch,) for pitch in chord.voicing(lowest)]
        if symbol.isdigit():
            return [(chord.tone(int(symbol), lowest),)]
        return [notation.glide(voice.pitch if symbol == "x" else symbol)]


@dataclass(frozen=True)
class Score:
    name: str
    tempo: float
    form: list[str]
    tracks: dict[str, Track]
    sections: dict[str, dict[str, str]]
    swing: float = 0.0  # How late every second step comes, as a part of a step.

    folder = "music"

    def render(self, voices: dict[str, Voice]) -> np.ndarray:
        stems = [(track, self.stem(name, voices)) for name, track in self.tracks.items()]
        send = dsp.mix([(0, track.room * stem) for track, stem in stems])
        room = np.column_stack([dsp.echo(send, ROOM_SECONDS, side) for side in ("left", "right")]) / np.sqrt(2)
        band = dsp.mix([(0, room)] + [(0, dsp.pan(stem, track.pan)) for track, stem in stems])
        steps = sum(len(self.harmony(section)) for section in self.form)
        loop = dsp.wrap(dsp.filtered(band, "highpass", 40), dsp.samples(self._time(steps)))
        return loop * dsp.from_db(min(LOUDNESS - dsp.loudness(loop), CEILING - dsp.peak(loop)))

    def stem(self, name: str, voices: dict[str, Voice]) -> np.ndarray:
        """One track alone, dry and mono."""
        track = self.tracks[name]
        voice = voices[track.voice]
        random = dsp.generator(f"{self.name}/{name}")
        placed = []
        for step, note, chord in self.notes(name):
            pitches = [pitch for symbol in note.symbols for pitch in track.pitches(symbol, chord, voice)]
            seconds = (self._time(step + note.steps) - self._time(step)) * track.gate
            # A player leans on the beat and never strikes twice alike.
            touch = (0.85 if step % 2 else 1.0) * random.uniform(0.92, 1.08)
            start = DOWNBEAT + self._time(step) + random.uniform(0, 0.005)
            level = dsp.from_db(track.gain) * note.velocity * touch / np.sqrt(len(pitches))
            for string, pitch in enumerate(pitches):
                placed.append((start + string * track.strum, level * voice.play(pitch, seconds, random)))
        if not placed:
            raise SourceError(f"track '{name}' never plays")
        return dsp.mix(placed)

    def harmony(self, section: str) -> list[Chord]:
        """The chord of each step. The chords of one bar share it equally."""
        chords = []
        for bar in _bars(self.sections[section]["chords"]):
            chords += [Chord(bar[step * len(bar) // STEPS_PER_BAR]) for step in range(STEPS_PER_BAR)]
        return chords

    def notes(self, track: str):
        """Yields a track's (step, note, chord) through the whole form. A short line repeats to fill its section."""
        offset = 0
        for section in self.form:
            chords = self.harmony(section)
            if line := self.sections[section].get(track):
                notes, steps = notation.parse(line)
                if any(len(bar) != STEPS_PER_BAR for bar in _bars(line)) or len(chords) % steps:
                    raise SourceError(f"'{track}' does not fill the bars of section {section}")
                for lap in range(0, len(chords), steps):
                    for note in notes:
                        yield offset + lap + note.step, note, chords[lap + note.step]
            offset += len(chords)

    def _time(self, step: int) -> float:
        return (step + self.swing * (step % 2)) * 30 / self.tempo


def _bars(line: str) -> list[list[str]]:
    return [bar.split() for bar in line.split("|") if bar.strip()]
