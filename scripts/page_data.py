#!/usr/bin/env python3
"""Puts the baked files that the level editor's page carries into a folder of their own, for the page to preload.

usage: page_data.py DATA LIST OUT

LIST holds patterns below DATA, one a line: "*" stands within a name, "**" for any folders. A line that starts with
"-" names files the page goes without on purpose. The baked files that are neither carried nor gone without are
named in OUT/not_carried.txt: the page logs an error when the editor asks for one of them, so that a file the editor
needs is never silently missing. A pattern that matches no baked file is an error, so the list cannot go stale.
OUT.carried, beside OUT, changes only when the carried files do, for the build to pack them again.
"""
import hashlib
import re
import shutil
import sys
from pathlib import Path

NOT_CARRIED = "not_carried.txt"


def pattern_of(glob):
    parts = []
    for piece in re.split(r"(\*\*/|\*\*|\*)", glob):
        if piece == "**/":
            parts.append("(?:.*/)?")
        elif piece == "**":
            parts.append(".*")
        elif piece == "*":
            parts.append("[^/]*")
        else:
            parts.append(re.escape(piece))
    return re.compile("".join(parts) + r"\Z")


def read_list(path):
    carried, gone_without = [], []
    for number, line in enumerate(path.read_text().splitlines(), 1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        target = gone_without if line.startswith("-") else carried
        target.append((line.lstrip("-").strip(), number))
    return carried, gone_without


def matching(files, patterns, list_path):
    chosen = set()
    for glob, number in patterns:
        pattern = pattern_of(glob)
        found = {name for name in files if pattern.match(name)}
        if not found:
            sys.exit(f"{list_path}:{number}: {glob} names no baked file")
        chosen |= found
    return chosen


def write_if_changed(path, text):
    if not path.exists() or path.read_text() != text:
        path.write_text(text)


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    data, list_path, out = Path(sys.argv[1]), Path(sys.argv[2]), Path(sys.argv[3])
    files = sorted(path.relative_to(data).as_posix() for path in data.rglob("*") if path.is_file())
    if not files:
        sys.exit(f"{data} holds no baked files")
    carried_patterns, gone_patterns = read_list(list_path)
    carried = matching(files, carried_patterns, list_path)
    gone_without = matching(files, gone_patterns, list_path) - carried
    not_carried = [name for name in files if name not in carried and name not in gone_without]

    out.mkdir(parents=True, exist_ok=True)
    stale = {path.relative_to(out).as_posix() for path in out.rglob("*") if path.is_file()}
    stale -= carried | {NOT_CARRIED}
    for name in stale:
        (out / name).unlink()
    summary = []
    for name in sorted(carried):
        source, target = data / name, out / name
        digest = hashlib.sha256(source.read_bytes()).hexdigest()
        if not target.exists() or hashlib.sha256(target.read_bytes()).hexdigest() != digest:
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(source, target)
        summary.append(f"{digest} {source.stat().st_size} {name}\n")
    write_if_changed(out / NOT_CARRIED, "".join(name + "\n" for name in not_carried))
    write_if_changed(out.parent / (out.name + ".carried"), "".join(summary))
    size = sum((data / name).stat().st_size for name in carried)
    print(f"The page carries {len(carried)} of {len(files)} baked files, {size / 1e6:.1f} MB")


if __name__ == "__main__":
    main()
