"""Reads the step notation that effects and music share. docs/audio.md describes it."""

import re
from dataclasses import dataclass

LETTERS = "CDEFGAB"
SEMITONES = (0, 2, 4, 5, 7, 9, 11)
ACCENTS = {"!": 1.4, "?": 0.55}


class SourceError(Exception):
    """A mistake in a recipe or a score."""


@dataclass
class Note:
    step: int
    steps: int
    symbols: list[str]  # Several for a chord.
    velocity: float


def parse(line: str) -> tuple[list[Note], int]:
    """Gives the notes of a line and its length in steps."""
    tokens = line.replace("|", " ").split()
    notes = []
    for step, token in enumerate(tokens):
        if token == "-":
            if not notes or notes[-1].step + notes[-1].steps != step:
                raise SourceError(f"'-' at step {step + 1} has no note to hold")
            notes[-1].steps += 1
        elif token != ".":
            notes.append(Note(step, 1, token.rstrip("!?").split("+"), ACCENTS.get(token[-1], 1.0)))
    return notes, len(tokens)


def degree(name: str) -> int:
    """Counts scale steps from C0. There are no sharps or flats, so nothing can leave the game's key."""
    if not re.fullmatch(r"[A-G]\d", name):
        raise SourceError(f"'{name}' is not a note of C major")
    return LETTERS.index(name[0]) + 7 * int(name[1])


def midi(scale_degree: int) -> int:
    octave, letter = divmod(scale_degree, 7)
    return 12 * (octave + 1) + SEMITONES[letter]


def glide(symbol: str, rise: int = 0) -> tuple[int, ...]:
    """Gives the pitches that "C4" or "C4>G4>E4" passes through, `rise` scale steps higher."""
    return tuple(midi(degree(name) + rise) for name in symbol.split(">"))


class Chord:
    """A triad or seventh chord of the key, such as "C", "Am", "G7" or "Fmaj7"."""

    NAMES = {
        "C": 3, "Dm": 3, "Em": 3, "F": 3, "G": 3, "Am": 3,
        "Cmaj7": 4, "Dm7": 4, "Em7": 4, "Fmaj7": 4, "G7": 4, "Am7": 4,
    }

    def __init__(self, name: str):
        if name not in self.NAMES:
            raise SourceError(f"'{name}' is not a chord of C major")
        self.root = LETTERS.index(name[0])
        self.size = self.NAMES[name]

    def tone(self, interval: int, lowest: int) -> int:
        """The pitch of an interval (1 is the root, 8 its octave) over the first root from degree `lowest` up."""
        return midi(lowest + (self.root - lowest) % 7 + interval - 1)

    def voicing(self, lowest: int) -> list[int]:
        """Three pitches within the octave from degree `lowest`, so that voices move little between chords.

        A seventh chord leaves its root to the bass.
        """
        letters = [self.root + 2 * third for third in range(self.size)][-3:]
        return sorted(midi(lowest + (letter - lowest) % 7) for letter in letters)
