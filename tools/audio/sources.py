"""Loads the voices, recipes and scores of content/audio/sources."""

import tomllib
from contextlib import contextmanager
from pathlib import Path

from effects import Effect, Layer
from music import Score, Track
from notation import SourceError
from voice import Voice


@contextmanager
def blame(place):
    """Reports a mistake in the data as a SourceError that names its place."""
    try:
        yield
    except KeyError as error:
        raise SourceError(f"{place}: {error} is not defined") from error
    except (SourceError, TypeError, tomllib.TOMLDecodeError) as error:
        raise SourceError(f"{place}: {error}") from error


def load_voices(folder: Path) -> dict[str, Voice]:
    with blame("voices.toml"):
        return {name: Voice(**table) for name, table in _read(folder / "voices.toml").items()}


def load_clips(folder: Path) -> dict[str, Effect | Score]:
    clips = {}
    for path in sorted(folder.glob("*/*.toml")):
        with blame(path.name):
            for clip in [_score(path)] if path.parent.name == "music" else _effects(path):
                if clip.name in clips:
                    raise SourceError(f"there are two clips named '{clip.name}'")
                clips[clip.name] = clip
    return clips


def _read(path: Path) -> dict:
    return tomllib.loads(path.read_text(encoding="utf-8"))


def _inherit(tables: dict[str, dict]) -> dict[str, dict]:
    """A table with `like` takes what it does not say itself from that earlier table."""
    resolved = {}
    for name, table in tables.items():
        base = resolved[table.pop("like")] if "like" in table else {}
        resolved[name] = base | table
    return resolved


def _effects(path: Path):
    for name, recipe in _inherit(_read(path)).items():
        with blame(name):
            layers = [Layer(**layer) for layer in recipe.pop("layers")]
            series = recipe.pop("series", None)
            if series is None:
                yield Effect(name, layers, **recipe)
            else:
                yield from (Effect(f"{name}{n}", layers, rise, **recipe) for n, rise in enumerate(series, 1))


def _score(path: Path) -> Score:
    table = _read(path)
    tracks = {name: Track(**track) for name, track in table.pop("tracks").items()}
    sections = _inherit(table.pop("sections"))
    for name, section in sections.items():
        if unknown := section.keys() - tracks.keys() - {"chords"}:
            raise SourceError(f"section {name} has lines for unknown tracks: {', '.join(sorted(unknown))}")
    return Score(path.stem, tracks=tracks, sections=sections, **table)
