#!/usr/bin/python3
"""Renders the game's sounds and music from content/audio/sources, or measures the rendered files."""

import argparse
import sys
from fnmatch import fnmatchcase
from pathlib import Path

import check
import ogg
import sources
from notation import SourceError

AUDIO = Path(__file__).resolve().parents[2] / "content" / "audio"


def output(clip) -> Path:
    return AUDIO / clip.folder / f"{clip.name}.ogg"


def select(clips: dict, patterns: list[str]) -> list:
    for pattern in patterns:
        if not any(fnmatchcase(name, pattern) for name in clips):
            raise SourceError(f"no clip is named '{pattern}'")
    return [clip for name, clip in clips.items() if any(fnmatchcase(name, pattern) for pattern in patterns)]


def render(clips: list) -> None:
    voices = sources.load_voices(AUDIO / "sources")
    for clip in clips:
        with sources.blame(clip.name):
            sound = clip.render(voices)
        ogg.write(output(clip), sound)


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", default=["*"], help="clip names or patterns, such as 'match*'")
    parser.add_argument("--check", action="store_true", help="only measure the files; write nothing")
    arguments = parser.parse_args()
    try:
        clips = sources.load_clips(AUDIO / "sources")
        chosen = select(clips, arguments.names)
        if not arguments.check:
            render(chosen)
        faults = [fault for clip in chosen for fault in check.check_file(output(clip))]
        faults += check.check_folder(AUDIO, {output(clip) for clip in clips.values()})
        faults += check.check_climbs(AUDIO)
    except SourceError as error:
        faults = [str(error)]
    for fault in faults:
        print(f"error: {fault}", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
