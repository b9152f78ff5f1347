#!/usr/bin/env python3
"""Measures what the real game's frames cost in a window, for two builds in the same run.

    scripts/install_packages.sh measure
    scripts/measure_frames.py [--before OTHER_BUILD] [--build build/release] [--window 450x800] [--shots DIR]
                              [--profiles DIR] [--level N]

Each program runs under an X server of its own, with Mesa's software OpenGL (llvmpipe), in a fresh data folder. On
five still screens (the consent dialog, the idle map, the chest's popup and the lives' popup over the map, a level at
rest) and on the map under a finger (the mouse held down on an empty spot of the idle map and moved up and down by a
few pixels at a time, so that the map follows it on every frame without reaching an end) it counts:

- presents a second and the share of a core that the process uses, over ten seconds of the program running as it is;
- instructions per frame and per window pixel, under callgrind: first over the frames that the screen shows on its
  own (its idle clips; a still screen shows none; under the finger, the map as it is dragged), then, on the still
  screens, over frames painted whole and shown one after another (the developer build's `presentEveryFrame true`,
  where a build has it), which is what a frame costs where everything moves: the first three of them on their own,
  since a build may paint on them what it then keeps for the frames after, and the twelve after those.

The empty window (`carpool-showcase --empty`) is measured the same way, and so is the floor for a level's number of
quads (`--empty --quads N`). Instructions are counted by valgrind, so they come out the same on a loaded machine; the
presents and the share of a core are real time, and vary with the load. A small library preloaded into each program
counts its presents and the quads that they paint.

`--profiles DIR` keeps each callgrind dump, for `callgrind_annotate` to tell where a frame's instructions go: the
driver's shading of pixels (code that it compiled at run time, which callgrind cannot name), its rasteriser, or the
game's own work.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from measure_process import Automation, Display, Program, cpu_seconds, kill_started, still, wait_for  # noqa: E402

COUNTER = r"""
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

/* presents, quads painted */
static volatile uint64_t* counts;

static void open_counts(void) {
    int file = open(getenv("FRAME_COUNTS"), O_RDWR | O_CREAT, 0600);
    if (ftruncate(file, 16) != 0) abort();
    counts = mmap(0, 16, PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
    close(file);
}

void SDL_GL_SwapWindow(void* window) {
    static void (*real)(void*);
    if (!real) real = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
    if (!counts) open_counts();
    ++counts[0];
    real(window);
}

/* Where EGL can be told what a frame changed, the game presents through it rather than through SDL. */
typedef unsigned (*SwapWithDamage)(void*, void*, const int*, int);
static SwapWithDamage real_damage;

static unsigned counted_damage(void* display, void* surface, const int* rectangles, int count) {
    if (!counts) open_counts();
    ++counts[0];
    return real_damage(display, surface, rectangles, count);
}

void* eglGetProcAddress(const char* name) {
    static void* (*real)(const char*);
    if (!real) real = (void* (*)(const char*))dlsym(RTLD_NEXT, "eglGetProcAddress");
    void* found = real(name);
    if (found && strncmp(name, "eglSwapBuffersWithDamage", 24) == 0) {
        real_damage = (SwapWithDamage)found;
        return (void*)counted_damage;
    }
    return found;
}

/* Where GLX copies the changed part of a frame into the window, the game presents through that, one copy for each
   rectangle that changed: a frame's first copy after quads were painted is its present. */
typedef void (*CopySubBuffer)(void*, unsigned long, int, int, int, int);
static CopySubBuffer real_copy;
static uint64_t quads_at_copy = ~(uint64_t)0;

static void counted_copy(void* display, unsigned long drawable, int x, int y, int width, int height) {
    if (!counts) open_counts();
    if (counts[1] != quads_at_copy) ++counts[0];
    quads_at_copy = counts[1];
    real_copy(display, drawable, x, y, width, height);
}

void* SDL_GL_GetProcAddress(const char* name) {
    static void* (*real)(const char*);
    if (!real) real = (void* (*)(const char*))dlsym(RTLD_NEXT, "SDL_GL_GetProcAddress");
    void* found = real(name);
    if (found && strcmp(name, "glXCopySubBufferMESA") == 0) {
        real_copy = (CopySubBuffer)found;
        return (void*)counted_copy;
    }
    return found;
}

void glDrawElements(unsigned mode, int count, unsigned type, const void* indices) {
    static void (*real)(unsigned, int, unsigned, const void*);
    if (!real) real = (void (*)(unsigned, int, unsigned, const void*))dlsym(RTLD_NEXT, "glDrawElements");
    if (!counts) open_counts();
    counts[1] += count / 6;
    real(mode, count, type, indices);
}
"""

SOFTWARE = {"LIBGL_ALWAYS_SOFTWARE": "1", "GALLIUM_DRIVER": "llvmpipe"}


class Counts:
    def __init__(self, folder, name):
        self.path = folder / f"{name}.counts"
        self.path.write_bytes(bytes(16))

    def read(self):
        data = self.path.read_bytes()
        return int.from_bytes(data[0:8], "little"), int.from_bytes(data[8:16], "little")


class Run:
    """One program in a window of its own, natively or under callgrind."""

    def __init__(self, tools, name, command, callgrind):
        self.display = Display(*tools.window)
        self.counts = Counts(tools.scratch, name)
        self.display.env.update(SOFTWARE, LD_PRELOAD=str(tools.counter), FRAME_COUNTS=str(self.counts.path))
        # The driver's drawing threads are as many as the game asks for, as a player's would be.
        self.display.env.pop("LP_NUM_THREADS", None)
        self.callgrind = callgrind
        self.out = tools.scratch / f"{name}.callgrind"
        if callgrind:
            # The driver paints on the program's own thread, so that valgrind need not take turns among many.
            self.display.env["LP_NUM_THREADS"] = "0"
            command = ["valgrind", "--tool=callgrind", "--instr-atstart=no", f"--callgrind-out-file={self.out}",
                       *map(str, command)]
        self.program = Program(self.display, command)
        self.pid = self.program.process.pid

    def rates(self, seconds=10):
        """Presents a second, and the share of one core, while the program runs as it will."""
        presents, _ = self.counts.read()
        cpu, started = cpu_seconds(self.pid), time.monotonic()
        time.sleep(seconds)
        elapsed = time.monotonic() - started
        return (self.counts.read()[0] - presents) / elapsed, (cpu_seconds(self.pid) - cpu) / elapsed

    def instructions(self, frames=12, keep=None, limit=1800):
        """Instructions and quads for each of the next frames shown, or None where none was shown within the limit."""
        control = ["callgrind_control"]
        subprocess.run([*control, "--zero", str(self.pid)], check=True, capture_output=True)
        subprocess.run([*control, "--instr=on", str(self.pid)], check=True, capture_output=True)
        presents, quads = self.counts.read()
        started = time.monotonic()
        try:
            wait_for("frames under callgrind", lambda: self.counts.read()[0] >= presents + frames, limit)
        except SystemExit:
            pass
        subprocess.run([*control, "--instr=off", str(self.pid)], check=True, capture_output=True)
        shown, painted = (now - before for now, before in zip(self.counts.read(), (presents, quads)))
        self.seconds_a_frame = (time.monotonic() - started) / max(shown, 1)
        if shown == 0:
            return None
        for dump in self.out.parent.glob(self.out.name + ".*"):
            dump.unlink()
        subprocess.run([*control, "--dump", str(self.pid)], check=True, capture_output=True)
        totals = wait_for("the dump", lambda: self.totals(), 600)
        if keep:
            shutil.copy(self.dump(), keep)
        return totals / shown, painted / shown

    def dump(self):
        """Of the program itself, not of a child that it started."""
        for dump in self.out.parent.glob(self.out.name + ".*"):
            if f"\npid: {self.pid}\n" in dump.read_text():
                return dump
        return None

    def totals(self):
        dump = self.dump()
        totals = dump and re.search(r"^totals: (\d+)", dump.read_text(), re.M)
        return int(totals.group(1)) if totals else None

    def shot(self, path):
        if path:
            self.display.shot(path)

    def stop(self):
        self.program.stop()
        self.display.close()


class Tools:
    def __init__(self, window):
        self.window = window
        self.scratch = Path(tempfile.mkdtemp(prefix="carpool-frames-"))
        self.counter = self.scratch / "count_frames.so"
        source = self.scratch / "count_frames.c"
        source.write_text(COUNTER)
        subprocess.run(["cc", "-shared", "-fPIC", "-O2", "-o", self.counter, source, "-ldl"], check=True)


def shares(dump):
    """Where a dump's instructions went: the shaders that the driver compiled (which callgrind cannot name, and which
    shade the pixels), the rest of the driver (vertices, triangles, state), the C library (copies to the window) and
    the game."""
    listing = subprocess.run(["callgrind_annotate", "--threshold=100", str(dump)], capture_output=True, text=True,
                             check=True).stdout
    total, parts = 0, {}
    for line in listing.splitlines():
        if not (found := re.match(r"\s*([\d,]+) \([^)]*\)\s+(.*)$", line)):
            continue
        count, name = int(found.group(1).replace(",", "")), found.group(2)
        if "PROGRAM TOTALS" in name:
            total = count
            continue
        if name.startswith("???:0x") and name.endswith("[???]"):
            part = "compiled shaders"
        elif any(library in name for library in ("swrast_dri", "libgallium", "libLLVM")):
            part = "the rest of the driver"
        elif "libc.so" in name:
            part = "the C library"
        elif "carpool" in name:
            part = "the game"
        else:
            part = "other"
        parts[part] = parts.get(part, 0) + count
    return ", ".join(f"{part} {count / total * 100:.0f} %" for part, count in sorted(parts.items(), key=lambda p: -p[1]))


# The popups measured over the map: the episode's chest, which tells what it holds (the button of its icon, among the
# icons of the left column that each hold one), and the lives' popup, whose rays turn behind its heart.
POPUPS = (("The chest's popup over the map", "IconKeyWindow", "Button", "Continue"),
          ("The lives' popup over the map", "", "AddButton", "Close"))
SCREENS = ("The consent dialog", "The idle map", "The map under a finger", *(popup[0] for popup in POPUPS),
           "A level at rest")
DRAGGED = "The map under a finger"


class Finger:
    """The mouse held down at a spot and moved up and down by whole steps, on a thread of its own, while it lasts:
    `step` pixels every `pause` seconds, `turn` steps one way from the spot and back, then as many the other way.
    Before it lets go, it goes back to the spot and rests there, so that it throws nothing."""

    held = None  # the one held down now

    def __init__(self, display, spot, step, pause, turn, rest):
        self.display, self.spot, self.step, self.pause, self.turn, self.rest = display, spot, step, pause, turn, rest
        self.stop = threading.Event()
        self.thread = threading.Thread(target=self.move)
        self.travelled, self.started = 0, time.monotonic()

    def speed(self):
        """Pixels a second, as it has gone so far."""
        return self.travelled / (time.monotonic() - self.started)

    def xdotool(self, *command):
        subprocess.run(["xdotool", *map(str, command)], env=self.display.env, check=True)

    def move(self):
        # Where it is, in steps from the spot: 0, 1 .. turn .. 0 .. -turn .. 0, and again.
        at, way = 0, 1
        while not self.stop.wait(self.pause):
            if abs(at + way) > self.turn:
                way = -way
            at += way
            self.xdotool("mousemove_relative", "--", 0, way * self.step)
            self.travelled += self.step
        self.xdotool("mousemove", *self.spot)

    def __enter__(self):
        self.xdotool("mousemove", *self.spot, "mousedown", 1)
        self.thread.start()
        Finger.held = self
        return self

    def __exit__(self, *_):
        Finger.held = None
        self.stop.set()
        self.thread.join()
        time.sleep(self.rest)
        self.xdotool("mouseup", 1)


def place(automation, name, within=""):
    """Where a button shows, or None, also when it goes while it is being asked about."""
    try:
        return automation.on_screen(name, within)
    except ValueError:
        return None


def settle(automation, seconds):
    """Waits out what eases in, and lets the frame loop come to rest."""
    automation.console("help")
    time.sleep(seconds)


def screens(automation, display, width, height, slow, map_only):
    """Drives a returning player from the map to the popups and a level, yielding at each still screen."""
    wait_for("the map", lambda: place(automation, "MapButton"), 60 * slow)
    settle(automation, 3 * slow)
    # A player far enough along meets the events' intros first.
    while close := still(lambda: place(automation, "Close")):
        display.click(round(close[0] * width), round((1 - close[1]) * height))
        settle(automation, 3 * slow)
    yield "The idle map"
    # Between the road and the right edge, a little below the middle, where a tap opens nothing on the map of level 6
    # or of 120. Natively the map moves some 5 pixels a frame; under callgrind, where a frame takes most of a second,
    # it moves by the steps that came since the last one, some 20 pixels a second. It swings 120 pixels each way of
    # where it was, short of the map's ends.
    with Finger(display, (round(width * 0.95), round(height * 0.55)), 5, 0.01 * slow, 24, 3 * slow):
        settle(automation, 1 * slow)
        yield DRAGGED
    settle(automation, 3 * slow)
    if map_only:
        return
    for popup, holder, opener, closer in POPUPS:
        button = wait_for(opener, lambda: still(lambda: place(automation, opener, holder)), 60 * slow)
        display.click(round(button[0] * width), round((1 - button[1]) * height))
        try:
            wait_for(popup, lambda: place(automation, closer), 30 * slow)
        except SystemExit as missing:
            print(missing, f"- {holder or opener} opened another screen", flush=True)
            if close := still(lambda: place(automation, "Close")):
                display.click(round(close[0] * width), round((1 - close[1]) * height))
                settle(automation, 3 * slow)
            continue
        settle(automation, 3 * slow)
        yield popup
        close = wait_for("its button", lambda: still(lambda: place(automation, closer)), 60 * slow)
        display.click(round(close[0] * width), round((1 - close[1]) * height))
        wait_for("the popup to close", lambda: not place(automation, closer), 60 * slow)
        settle(automation, 1 * slow)
    wait_for("level 6", lambda: automation.console("startLevel 6").endswith("executed"), 60 * slow)
    wait_for("the board to rest", lambda: "type: " in automation.console("getCurrentCar"), 120 * slow)
    settle(automation, 4 * slow)
    yield "A level at rest"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default="build/release", type=Path, help="the build measured, with bin/ and data/")
    parser.add_argument("--before", type=Path, help="the build to compare it with")
    parser.add_argument("--window", default="450x800")
    parser.add_argument("--shots", type=Path, help="keep a screenshot of each still screen here")
    parser.add_argument("--skip-callgrind", action="store_true", help="only the presents and the share of a core")
    parser.add_argument("--profiles", type=Path, help="keep each callgrind dump here")
    parser.add_argument("--level", type=int, default=6,
                        help="the returning player's level; another than 6 measures only the idle map and the map "
                        "under a finger, where from 120 the events' icons stand in its left column, without the empty "
                        "window and the floor")
    arguments = parser.parse_args()
    width, height = (int(side) for side in arguments.window.split("x"))
    tools = Tools((width, height))
    for folder in (arguments.shots, arguments.profiles):
        if folder:
            folder.mkdir(parents=True, exist_ok=True)
    builds = {"before": arguments.before.resolve()} if arguments.before else {}
    builds["after"] = arguments.build.resolve()
    rates, costs, quads, own, first = {}, {}, {}, {}, {}

    def game(build, player, callgrind):
        data = tools.scratch / f"{build}-{player}-{'callgrind' if callgrind else 'native'}"
        if player == "back":
            shutil.copytree(tools.scratch / f"{build}-player", data)
        command = [builds[build] / "bin/carpool-dev", "--window", arguments.window, "--data-dir", data,
                   "--automation-port", "0", "--mute"]
        return Run(tools, data.name, command, callgrind)

    def profile(build, screen):
        return arguments.profiles and arguments.profiles / f"{build}-{screen.lower().replace(' ', '-')}.callgrind"

    def measure(run, automation, build, screen):
        if run.callgrind:
            # What the screen shows on its own first: a still screen shows nothing, which a few minutes tell.
            own[build, screen] = run.instructions(limit=300, keep=screen == DRAGGED and profile(build, screen))
            if own[build, screen]:
                print(f"{build}, {screen}, its own frames: {own[build, screen][0]:.0f} instructions and "
                      f"{own[build, screen][1]:.0f} quads a frame", flush=True)
            else:
                print(f"{build}, {screen}: shows no frame of its own", flush=True)
            if screen == DRAGGED:
                if own[build, screen]:
                    print(f"{build}, {screen}: {run.seconds_a_frame:.2f} s a frame, while the finger went "
                          f"{Finger.held.speed():.0f} pixels a second", flush=True)
                    if arguments.profiles:
                        print(f"{build}, {screen}: {shares(profile(build, screen))}", flush=True)
                return
            every = automation.console("presentEveryFrame true")
            first[build, screen] = (run.instructions(frames=3) or (float("nan"),))[0]
            print(f"{build}, {screen}, the first three frames painted whole: {first[build, screen]:.0f} instructions "
                  "a frame", flush=True)
            costs[build, screen], quads[build, screen] = run.instructions(keep=profile(build, screen))
            print(f"{build}, {screen}: {costs[build, screen]:.0f} instructions and {quads[build, screen]:.0f} quads "
                  "a frame", flush=True)
            if arguments.profiles:
                print(f"{build}, {screen}: {shares(profile(build, screen))}", flush=True)
            if "executed" in every:
                automation.console("presentEveryFrame false")
        else:
            rates[build, screen] = run.rates()
            print(f"{build}, {screen}: {rates[build, screen][0]:.1f} presents a second, "
                  f"{rates[build, screen][1] * 100:.1f} % of a core", flush=True)
            if screen == DRAGGED:
                print(f"{build}, {screen}: the finger went {Finger.held.speed():.0f} pixels a second", flush=True)
            if arguments.shots:
                run.shot(arguments.shots / f"{build}-{screen.lower().replace(' ', '-')}.png")
            if build == "after":
                print(f"{build}, {screen}: {automation.console('frameStats')}", flush=True)

    try:
        for build in builds:
            # A player who has passed the consent dialog and the first level, to come back to the map.
            run = game(build, "new", False)
            automation = Automation(run.program)
            consent = wait_for("the consent dialog", lambda: still(lambda: place(automation, "PrimaryButton")))
            settle(automation, 3)
            measure(run, automation, build, "The consent dialog")
            run.display.click(round(consent[0] * width), round((1 - consent[1]) * height))
            wait_for("the first level", lambda: "type: " in automation.console("getCurrentCar"), 60)
            automation.console(f"setLevel {arguments.level}")
            run.stop()
            shutil.copytree(tools.scratch / f"{build}-new-native", tools.scratch / f"{build}-player")
            modes = [False] if arguments.skip_callgrind else [False, True]
            for callgrind in modes:
                slow = 20 if callgrind else 1
                run = game(build, "back", callgrind)
                automation = Automation(run.program)
                for screen in screens(automation, run.display, width, height, slow, arguments.level != 6):
                    measure(run, automation, build, screen)
                run.stop()
                if callgrind and arguments.level == 6:
                    run = game(build, "new", True)
                    automation = Automation(run.program)
                    wait_for("the consent dialog", lambda: still(lambda: place(automation, "PrimaryButton")),
                             60 * slow)
                    settle(automation, 3 * slow)
                    measure(run, automation, build, "The consent dialog")
                    run.stop()
            print(f"{build} done", flush=True)

        level_quads = round(quads.get(("after", "A level at rest"), 0))
        empty = {}
        if not arguments.skip_callgrind and arguments.level == 6:
            for name, extra in (("The empty window", []), (f"The floor: {level_quads} small quads",
                                                           ["--quads", str(level_quads)])):
                command = [builds["after"] / "bin/carpool-showcase", "--empty", "--window", arguments.window, *extra]
                run = Run(tools, name.split(":")[0].lower().replace(" ", "-"), command, True)
                wait_for("the first frames", lambda: run.counts.read()[0] > 2, 600)
                empty[name] = run.instructions(keep=profile("after", name.split(":")[0]))[0]
                print(f"{name}: {empty[name]:.0f} instructions a frame", flush=True)
                run.stop()
    finally:
        kill_started()
        shutil.rmtree(tools.scratch, ignore_errors=True)

    pixels = width * height
    print(f"\nWindow {width} x {height}, Mesa llvmpipe.\n")
    print("| Screen | Presents a second, before / after | Share of a core, before / after |\n|---|---|---|")
    nothing = (float("nan"), float("nan"))
    for screen in SCREENS:
        if ("after", screen) not in rates:
            continue
        before, after = rates.get(("before", screen), nothing), rates[("after", screen)]
        print(f"| {screen} | {before[0]:.0f} / {after[0]:.1f} | {before[1] * 100:.0f} % / {after[1] * 100:.1f} % |")
    if own:
        print("\n| The frames that it shows on its own | Instructions, before / after | Per window pixel, before / after |"
              "\n|---|---|---|")
        for screen in SCREENS:
            if ("after", screen) not in own:
                continue
            before, after = own.get(("before", screen)), own[("after", screen)]
            cells = [f"{cost[0] / 1e6:.1f} M" if cost else "none" for cost in (before, after)]
            pixel = [f"{cost[0] / pixels:.0f}" if cost else "" for cost in (before, after)]
            print(f"| {screen} | {cells[0]} / {cells[1]} | {pixel[0]} / {pixel[1]} |")
    def instructions(values, screen):
        """A screen's instructions a frame and a window pixel in both builds, as two cells."""
        before, after = values.get(("before", screen), nothing[0]), values[("after", screen)]
        return f"{before / 1e6:.1f} M / {after / 1e6:.1f} M | {before / pixels:.0f} / {after / pixels:.0f}"

    if costs:
        print("\n| Frames painted whole | Instructions, before / after | Per window pixel, before / after | "
              "Quads, before / after |\n|---|---|---|---|")
        for screen in (screen for screen in SCREENS if ("after", screen) in costs):
            print(f"| {screen} | {instructions(costs, screen)} | {quads.get(('before', screen), nothing[0]):.0f} / "
                  f"{quads[('after', screen)]:.0f} |")
        for name, cost in empty.items():
            print(f"| {name} | {cost / 1e6:.1f} M | {cost / pixels:.0f} | |")
        print("\n| The first three frames painted whole | Instructions, before / after | Per window pixel, before / after "
              "|\n|---|---|---|")
        for screen in (screen for screen in SCREENS if ("after", screen) in first):
            print(f"| {screen} | {instructions(first, screen)} |")


if __name__ == "__main__":
    sys.exit(main())
