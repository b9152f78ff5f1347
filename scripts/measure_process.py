#!/usr/bin/env python3
"""Measures the real game in a window: its start-up times and its peak memory, beside an empty window's.

    scripts/install_packages.sh measure
    scripts/measure_process.py [--build build/release] [--window 450x800] [--shots DIR] [--display N] [--no-events]

Each program runs under its own Xvfb, with software OpenGL, in a fresh data folder. The peak is VmHWM of
/proc/<pid>/status: the most that the process ever held in memory, mapped files such as the driver included.
"""

import argparse
import json
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import time
from pathlib import Path


def status(pid):
    fields = {}
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        name, _, value = line.partition(":")
        if value.strip().endswith("kB"):
            fields[name] = int(value.split()[0]) / 1024
    return fields


def cpu_seconds(pid):
    """The processor time that a process has had so far, all its threads together."""
    fields = Path(f"/proc/{pid}/stat").read_text().rpartition(")")[2].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


# Whatever is still running when the script stops, on a failure too.
STARTED = []


def kill_started():
    for process in reversed(STARTED):
        if process.poll() is None:
            process.kill()
            process.wait()


class Display:
    """An X server of its own, as large as the window, on the given display number or else on a free one."""

    def __init__(self, width, height, number=None):
        read, write = os.pipe()
        where = [f":{number}", "-displayfd", str(write)] if number is not None else ["-displayfd", str(write)]
        self.server = subprocess.Popen(
            ["Xvfb", *where, "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp", "-br"],
            pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        STARTED.append(self.server)
        os.close(write)
        with os.fdopen(read) as answer:
            self.name = ":" + answer.readline().strip()
        self.env = dict(os.environ, DISPLAY=self.name)
        self.env.pop("SDL_VIDEODRIVER", None)

    def shot(self, path=None):
        """The screen's pixels, and a PNG of them where a path is given."""
        dump = subprocess.run(["xwd", "-root", "-silent", "-display", self.name], capture_output=True, check=True).stdout
        header = int.from_bytes(dump[0:4], "big")
        colours = int.from_bytes(dump[76:80], "big")
        if path:
            subprocess.run(["convert", "xwd:-", str(path)], input=dump, check=True)
        return dump[header + colours * 12:]

    def click(self, x, y):
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], env=self.env, check=True)

    def key(self, name):
        subprocess.run(["xdotool", "key", name], env=self.env, check=True)

    def close(self):
        self.server.terminate()
        self.server.wait()


class Program:
    def __init__(self, display, command):
        self.log = tempfile.TemporaryFile()
        self.started = time.monotonic()
        self.command = command
        self.process = subprocess.Popen(command, env=display.env, stdout=self.log, stderr=subprocess.STDOUT)
        STARTED.append(self.process)

    def output(self):
        self.log.seek(0)
        return self.log.read().decode(errors="replace")

    def peak(self):
        return status(self.process.pid)

    def seconds(self):
        return time.monotonic() - self.started

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.process.kill()
            raise


class Automation:
    """The developer build's socket: one command, one reply ending in CR LF. It shows first the token that the game
    wrote into its data folder; a build from before the token wrote none, and asks for none."""

    def __init__(self, program):
        port = wait_for("the automation port", lambda: re.search(r"Automation server on 127\.0\.0\.1:(\d+)\n",
                                                                 program.output()))
        token = Path(program.command[program.command.index("--data-dir") + 1]) / "automation.token"
        self.socket = socket.create_connection(("127.0.0.1", int(port.group(1))))
        self.buffer = b""
        if token.exists() and (reply := self.ask("token@" + token.read_text().strip())) != "Token accepted":
            raise ConnectionError(f"The game refused the automation token: {reply}")

    def ask(self, command):
        self.socket.sendall(command.encode() + b"\r\n")
        while b"\r\n" not in self.buffer:
            received = self.socket.recv(1 << 16)
            if not received:
                raise ConnectionError(f"The game closed its automation socket before answering {command!r}")
            self.buffer += received
        reply, _, self.buffer = self.buffer.partition(b"\r\n")
        return reply.decode()

    def console(self, line):
        return self.ask("consoleCommand@" + line)

    def on_screen(self, name, within=""):
        """Where the first button or clickable of that name shows, as fractions from the bottom left; of those inside
        an object whose name begins with `within`, where it is given, as when many icons each hold a "Button"."""
        for item in json.loads(self.ask("listActiveOnScreen")):
            if item["Object name"] == name and f"/{within}" in item["Object path"]:
                place = json.loads(self.ask("getOnScreenXY@" + item["Object path"]))
                if isinstance(place, list):
                    return [float(part) for part in place[0]["position"].split(",")]
        return None


def wait_for(what, condition, limit=180):
    give_up = time.monotonic() + limit
    while not (result := condition()):
        if time.monotonic() > give_up:
            raise SystemExit(f"Gave up waiting for {what}")
        time.sleep(0.01)
    return result


def still(place):
    """The place, once it is the same twice a moment apart: a dialog eases in after it is shown."""
    first = place()
    time.sleep(0.5)
    return first if first is not None and first == place() else None


def first_frame(display, program):
    wait_for("the first frame", lambda: any(display.shot()))
    return program.seconds()


def tap(display, x, y):
    """Taps until the screen changes: a tap can come while the dialog still eases in."""
    before = display.shot()
    for _ in range(5):
        display.click(x, y)
        time.sleep(2)
        if display.shot() != before:
            return
    raise SystemExit("The tap changed nothing on the screen")


def settle(seconds=4):
    time.sleep(seconds)


def close_greetings(display, automation, width, height):
    """Closes what greets a returning player on the map (an event's intro, its rules) until nothing more comes."""
    settle()
    for _ in range(10):
        if not (close := still(lambda: automation.on_screen("Close"))):
            return
        tap(display, round(close[0] * width), round((1 - close[1]) * height))
        settle(3)


def start_level(display, automation, level):
    """Starts a level through the console, which refuses while a popup is over the map: the back key closes it."""
    give_up = time.monotonic() + 180
    while not automation.console(f"startLevel {level}").endswith("executed"):
        if time.monotonic() > give_up:
            raise SystemExit(f"Gave up waiting for level {level}")
        display.key("Escape")
        time.sleep(2)
    wait_for("the board to rest", lambda: "type: " in automation.console("getCurrentCar"), 60)
    settle(2)


def row(name, megabytes, base=None):
    above = f"{megabytes - base:.0f} MB" if base is not None else ""
    return f"| {name} | {megabytes:.0f} MB | {above} |"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default="build/release", type=Path)
    parser.add_argument("--window", default="450x800")
    parser.add_argument("--shots", type=Path, help="keep a screenshot of each moment measured here")
    parser.add_argument("--display", type=int, help="the X display number to use, one after another (else free ones)")
    parser.add_argument("--no-events", action="store_true",
                        help="leave out the map with every event, for a build without the demo content")
    arguments = parser.parse_args()
    width, height = (int(side) for side in arguments.window.split("x"))
    bin_folder = arguments.build.resolve() / "bin"
    shots = arguments.shots
    if shots:
        shots.mkdir(parents=True, exist_ok=True)
    data = Path(tempfile.mkdtemp(prefix="carpool-measure-"))
    results, times = [], []

    def shot(display, name):
        if shots:
            display.shot(shots / f"{name}.png")

    def measure_game(folder, time_name, moments):
        """Starts the game itself. Each moment does its part, and then its peak and a screenshot are taken."""
        display = Display(width, height, arguments.display)
        game = Program(display, [bin_folder / "carpool", "--window", arguments.window, "--data-dir", data / folder])
        times.append((time_name, first_frame(display, game)))
        for act, name, picture in moments:
            act(display)
            results.append(row(name, game.peak()["VmHWM"], base))
            shot(display, picture)
        game.stop()
        display.close()

    def measure_events_map(command):
        """The same player on the demo content, where every event is live: the console's choice restarts the game on
        it and is kept, so the next launch opens on the map with all the events' icons, after their intros."""
        display = Display(width, height, arguments.display)
        dev = Program(display, command)
        automation = Automation(dev)
        wait_for("the map", lambda: automation.on_screen("MapButton"), 60)
        automation.console("useDemoContent")
        settle(8)
        wait_for("the map on the demo content", lambda: automation.on_screen("MapButton"), 60)
        dev.stop()
        display.close()

        display = Display(width, height, arguments.display)
        dev = Program(display, command)
        automation = Automation(dev)
        wait_for("the map", lambda: automation.on_screen("MapButton"), 60)
        close_greetings(display, automation, width, height)
        settle()
        results.append(row("The map with every event, in carpool-dev", dev.peak()["VmHWM"], base))
        shot(display, "events")
        dev.stop()
        display.close()

    try:
        # The baseline: the same window, context and driver, cleared every frame and nothing else.
        display = Display(width, height, arguments.display)
        empty = Program(display, [bin_folder / "carpool-showcase", "--empty", "--window", arguments.window])
        times.append(("An empty window, to its first frame", first_frame(display, empty)))
        settle()
        base = empty.peak()["VmHWM"]
        results.append(row("A window that is only cleared", base))
        shot(display, "empty")
        empty.stop()
        display.close()

        # The developer build finds the consent button, and leaves a player at level 6 to come back to.
        display = Display(width, height, arguments.display)
        dev_command = [bin_folder / "carpool-dev", "--window", arguments.window, "--data-dir", data / "back",
                       "--automation-port", "0"]
        dev = Program(display, dev_command)
        automation = Automation(dev)
        wait_for("the consent dialog", lambda: automation.on_screen("PrimaryButton"), 60)
        times.append(("A new player, to the consent dialog, in carpool-dev", dev.seconds()))
        consent = wait_for("the dialog to stand still", lambda: still(lambda: automation.on_screen("PrimaryButton")))
        display.click(round(consent[0] * width), round((1 - consent[1]) * height))
        wait_for("the first level", lambda: "type: " in automation.console("getCurrentCar"), 60)
        automation.console("setLevel 6")
        dev.stop()
        display.close()
        shutil.copytree(data / "back", data / "events")

        # The game itself, for a new player: the loading screen, the consent dialog, then the first level by itself.
        def into_level(display):
            tap(display, round(consent[0] * width), round((1 - consent[1]) * height))
            settle(8)

        measure_game("new", "A new player, to the first frame", [
            (lambda display: settle(), "The consent dialog", "consent"),
            (into_level, "The first level, with its tutorial", "level")])
        # A returning player: the map comes straight after loading.
        measure_game("back", "A returning player, to the first frame", [
            (lambda display: settle(), "The map, for a returning player", "map")])

        # The same player in the developer build: when the map can be used, then three levels through the console.
        display = Display(width, height, arguments.display)
        dev = Program(display, dev_command)
        automation = Automation(dev)
        wait_for("the map", lambda: automation.on_screen("MapButton"), 60)
        times.append(("A returning player, to the map, in carpool-dev", dev.seconds()))
        close_greetings(display, automation, width, height)
        for level in (2, 6, 11):
            start_level(display, automation, level)
        results.append(row("The map and three levels, in carpool-dev", dev.peak()["VmHWM"], base))
        shot(display, "levels")
        dev.stop()
        display.close()

        # The same player: the map, the lives' popup over it (which the map always has), and then level 6.
        display = Display(width, height, arguments.display)
        dev = Program(display, dev_command)
        automation = Automation(dev)
        wait_for("the map", lambda: automation.on_screen("MapButton"), 60)
        close_greetings(display, automation, width, height)
        lives = wait_for("the lives' button", lambda: still(lambda: automation.on_screen("AddButton")), 60)
        tap(display, round(lives[0] * width), round((1 - lives[1]) * height))
        settle()
        start_level(display, automation, 6)
        results.append(row("The map, the lives' popup and level 6, in carpool-dev", dev.peak()["VmHWM"], base))
        shot(display, "popup-level")
        dev.stop()
        display.close()

        # A session as a player has it: each level is won, and its popup closed, back to the map.
        display = Display(width, height, arguments.display)
        dev = Program(display, dev_command)
        automation = Automation(dev)
        wait_for("the map", lambda: automation.on_screen("MapButton"), 60)
        close_greetings(display, automation, width, height)
        for level in (6, 11, 5, 7):
            start_level(display, automation, level)
            automation.console("win")
            close = wait_for("the won popup", lambda: still(lambda: automation.on_screen("Close")), 60)
            tap(display, round(close[0] * width), round((1 - close[1]) * height))
            settle(2)
            close_greetings(display, automation, width, height)
        results.append(row("Four levels, each won and back to the map, in carpool-dev", dev.peak()["VmHWM"], base))
        shot(display, "session")
        dev.stop()
        display.close()

        if not arguments.no_events:
            measure_events_map(dev_command[:-4] + ["--data-dir", data / "events", "--automation-port", "0"])
    finally:
        kill_started()
        shutil.rmtree(data, ignore_errors=True)

    print("| | Peak | Above the empty window |\n|---|---|---|")
    print("\n".join(results))
    print()
    for name, seconds in times:
        print(f"{name}: {seconds * 1000:.0f} ms")


if __name__ == "__main__":
    sys.exit(main())
