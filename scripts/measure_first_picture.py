#!/usr/bin/env python3
"""Times programs from exec to their first picture and to the screen that takes a tap, in rounds, alternating them.
With --rest, also what each takes of the processor on that screen afterwards, and its peak memory.

    scripts/measure_first_picture.py --rounds 5 [--window 540x960] [--seconds 15] [--rest 10] \\
        --program 'Carpool=build/release/bin/carpool --window 540x960 --data-dir {data}' --box Carpool=150,600,390,660 \\
        --program 'Same Game=/usr/games/sgt-samegame' --box 'Same Game=10,30,180,200'

Each program runs under an X server of its own with software OpenGL, in a fresh home folder ({data} is a fresh folder
too), and the screen is taken as often as it can be for `--seconds`. The first picture is the first screen that is not
black. The screen that takes a tap is the moment from which the box (the button to be tapped, in the screen's pixels
from the top left) shows what it shows at the end, and keeps it: a title screen's background may move behind it.
With --rest, the screen is left alone for that long afterwards, and the program's processor time over it (all its
threads) is its share of a core at rest; the peak is the program's VmHWM at the end.
"""

import argparse
import os
import shutil
import statistics
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from measure_process import Display, Program, cpu_seconds, kill_started, status  # noqa: E402

# The mean difference of a box's bytes from its last picture under which it counts as the same: a button that breathes
# or a shadow that a moving background shows through stays within it.
SAME = 6.0


def crop(pixels, width, box):
    """The box's bytes of a screen taken by Display.shot, four bytes a pixel."""
    left, top, right, bottom = box
    return b"".join(pixels[(y * width + left) * 4:(y * width + right) * 4] for y in range(top, bottom))


def difference(one, other):
    return sum(abs(a - b) for a, b in zip(one[::7], other[::7])) / max(1, len(one[::7]))


def measure(command, width, height, box, seconds, rest):
    home = Path(tempfile.mkdtemp(prefix="first-picture-"))
    display = Display(width, height)
    display.env.update(HOME=str(home), XDG_CONFIG_HOME=str(home / "config"), XDG_DATA_HOME=str(home / "data"),
                       XDG_CACHE_HOME=str(home / "cache"))
    program = Program(display, [part.replace("{data}", str(home / "game")) for part in command.split()])
    first, boxes = None, []
    try:
        while program.seconds() < seconds:
            pixels = display.shot()
            taken = program.seconds()
            if first is None and any(pixels):
                first = taken
            if first is not None and box:
                boxes.append((taken, crop(pixels, width, box)))
        # Left alone: no picture of the screen is taken meanwhile, so what the program spends is its own.
        share = None
        if rest:
            begin, started = cpu_seconds(program.process.pid), time.monotonic()
            time.sleep(rest)
            share = (cpu_seconds(program.process.pid) - begin) / (time.monotonic() - started) * 100
        peak = status(program.process.pid)["VmHWM"]
    finally:
        program.stop()
        display.close()
        shutil.rmtree(home, ignore_errors=True)
    ready = None
    if boxes:
        last = boxes[-1][1]
        for taken, seen in reversed(boxes):
            if difference(seen, last) > SAME:
                break
            ready = taken
    return first, ready, share, peak


def seconds(value):
    return "-" if value is None else f"{value:.3f} s"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", action="append", required=True, help="NAME=COMMAND")
    parser.add_argument("--box", action="append", default=[], help="NAME=LEFT,TOP,RIGHT,BOTTOM")
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--window", default="540x960")
    parser.add_argument("--seconds", type=float, default=15)
    parser.add_argument("--rest", type=float, default=0, help="seconds left alone after --seconds, for the processor")
    arguments = parser.parse_args()
    width, height = (int(side) for side in arguments.window.split("x"))
    programs = dict(entry.split("=", 1) for entry in arguments.program)
    boxes = {name: tuple(int(part) for part in place.split(",")) for name, place in
             (entry.split("=", 1) for entry in arguments.box)}
    results = {name: ([], [], [], []) for name in programs}
    try:
        for round_number in range(arguments.rounds):
            load = os.getloadavg()[0]
            for name, command in programs.items():
                measured = measure(command, width, height, boxes.get(name), arguments.seconds, arguments.rest)
                for values, value in zip(results[name], measured):
                    values.append(value)
                first, ready, share, peak = measured
                at_rest = "" if share is None else f", at rest {share:.1f} % of a core"
                print(f"round {round_number + 1}, load {load:.0f}: {name}: first picture {seconds(first)}, "
                      f"takes a tap {seconds(ready)}{at_rest}, peak {peak:.0f} MB", flush=True)
    finally:
        kill_started()

    def cells(values):
        values = [value for value in values if value is not None]
        if not values:
            return ["", ""]
        return [f"{statistics.median(values):.2f} s", f"{min(values):.2f}-{max(values):.2f} s"]

    def spread(values, unit):
        values = [value for value in values if value is not None]
        return f"{min(values):.1f}-{max(values):.1f} {unit}" if values else ""

    print("\n| | First picture, median | Range | A screen that takes a tap, median | Range | At rest, share of a core "
          "| Peak |\n|---|---|---|---|---|---|---|")
    for name, (firsts, readies, shares, peaks) in results.items():
        row = [name, *cells(firsts), *cells(readies), spread(shares, "%"), spread(peaks, "MB")]
        print("| " + " | ".join(row) + " |")

if __name__ == "__main__":
    sys.exit(main())
