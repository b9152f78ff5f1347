#!/usr/bin/env python3
"""Seeds a corpus from content/ and runs one fuzz target. Findings are left in build/fuzz/findings.

usage: fuzz.py TARGET [SECONDS [LIBFUZZER_OPTION...]]

Build first, with the art that templates and the game name baked beside the program:
cmake --preset fuzz && cmake --build --preset fuzz --target carpool-fuzz data
"""
import base64
import hashlib
import json
import os
import pathlib
import re
import sqlite3
import struct
import sys
import tempfile
import zlib

ROOT = pathlib.Path(__file__).resolve().parents[1]
BUILD = ROOT / "build/fuzz"


def files(pattern):
    return sorted(ROOT.glob(pattern))


def texts(pattern):
    return [file.read_bytes() for file in files(pattern)]


def settings():
    for file in files("content/tables/*.json"):
        table = json.loads(file.read_text())
        yield json.dumps({file.stem: table[:3] if isinstance(table, list) else table}).encode()


def compressed():
    for text in settings():
        yield from (zlib.compress(text), base64.b64encode(text))


def packets():
    """The client's greeting, and commands as tests send them: whole, cut into small reads, and in the steps of a test
    that starts a level and plays it."""
    yield b"\5" + struct.pack("<4i", 16, 1, 7, 4) + b"name"
    commands = ["listAll", "listActiveOnScreen", "getArrows", "getArrow@1@1", "getArrowGroups", "getLevelIdAndSeed",
                "getEnvironment", "getSettings@Boards@0@position", "getLastError", "consoleCommand@help set",
                "checkForActiveInLocation@MapCanvas", "checkTreeLocation@3", "elementState@SettingsButton",
                "getxy@SettingsButton", "getOnScreenXY@PlayButton", "getxyOld@SettingsButton", "getMetaData@Coins"]
    for command in commands:
        yield b"\xff" + command.encode() + b"\r\n"
    yield b"\3" + "".join(command + "\r\n" for command in commands[:4]).encode()
    console = ["setCoins 500", "addCoins -20", "setLives 1", "addLives 2 false", "addInfiniteLives 30",
               "addBoost 3 POLICE", "setBoostAmount 2 CLOWN", "setFuel 3", "addFuel", "setLevel 40", "addLevel -3",
               "unlockAllLevels", "scrollMap 10", "changeSpeed 2", "DisableTutorial true", "SkipMapEntranceFlow",
               "restartGame", "setLanguage pl", "refillLife", "saveGameState", "loadGameState", "validateBoards",
               "getCoinsAmount", "getLives", "getBonusCarCount clown", "copyPlayerInfo", "startLevelById 1"]
    for line in console:
        yield b"\xff" + f"consoleCommand@{line}\r\n".encode()
    # An empty command waits a second, as long as the intro of a level takes, or a car.
    play = ["consoleCommand@DisableTutorial true", "consoleCommand@startLevel 6", "", "", "", "getCurrentCar",
            "getArrows", "", "getArrow@2@0", "", "getArrowGroups", "", "consoleCommand@getMovesLeft",
            "consoleCommand@fillGarage", "consoleCommand@win", "", "", "listActiveOnScreen", "getLevelIdAndSeed"]
    yield b"\x3f" + b"".join(f"{command}\r\n".ljust(64, "\n").encode() for command in play)
    yield b"\x3f" + b"".join(f"{command}\r\n".ljust(64, "\n").encode() for command in play[:5] + [
        "consoleCommand@failGame", "", "", "listActiveOnScreen", "consoleCommand@restartGame", "", "", ""])


def packet_words():
    """The names of the server's actions and the console's commands, and numbers at the edges of what they take."""
    sources = "".join(file.read_text() for file in files("app/dev/*/*.cpp"))
    names = [name for name in re.findall(r'\{"(\w+)", (?:\d|\[|[A-Z])', sources) if name != "clearCache"]
    return ["consoleCommand@", "@", "\r\n", *names,
            *(f" {value}" for value in ["-1", "0", "2147483647", "-2147483648", "1e38", "-1e38", "nan", "inf", "false"])]


def league():
    """Answers as the league server gives them: a season, a bucket, a profile, and a channel's messages."""
    season = {"leagueId": "StarRace", "gameId": "carpool", "active": True, "seasonNumber": 3, "start": 1767614400,
              "end": 1767615000, "nextSeasonStart": 1767615000, "seasonPeriod": "PT600S", "bucketSize": 20,
              "bucketsCount": 1, "defaultScore": 0, "maximumScore": 2147483647, "divisionCount": 1,
              "superdivisions": [{"superdivisionId": 1, "start": 0, "end": 4}]}
    player = {"playerId": "p1", "playerName": "Ann", "position": 1, "score": 100, "division": 0, "isRemoved": False,
              "isActive": True, "customData": "", "lastPosition": ""}
    bot = {**player, "playerId": "bot-3", "playerName": "Hugo", "position": 2, "score": 40}
    profile = {"playerId": "p1", "name": "Ann", "country": "PL", "isRemoved": False,
               "networkIds": json.dumps({"Facebook": "1001"}), "division": 0, "isActive": True, "data": ""}
    gift = {"name": "sorry", "category": "outage", "inf_lives": 60000, "booster_joker": 1, "booster_clown": 2,
            "coins": 500, "playerLevel": 12, "disableForceAds": True, "ingame_header": "Sorry", "ingame_text": "Here"}
    messages = [{"id": "1", "type": "Reward", "subchannel": "$Rewards", "body": gift},
                {"id": "2", "type": "LifeRequest", "subchannel": "", "body": {"from": "p2"}}]
    for answer in (season, {"currentUser": player, "list": [player, bot]}, {"currentUser": None, "list": []},
                   profile, messages, 7):
        yield json.dumps(answer).encode()


def store():
    """The price list, a receipt as the store hands it over, and a preferences file with a purchase not finished."""
    yield json.dumps(json.loads((ROOT / "content/config/framework.json").read_text())["PurchasesConfig"]).encode()
    order = json.dumps({"orderId": "SIM.1", "productId": "coins_1000", "purchaseTime": 1767614400000,
                        "purchaseState": 0})
    payload = json.dumps({"json": order, "signature": hashlib.sha256(order.encode()).hexdigest()})
    yield json.dumps({"Store": "Simulated", "TransactionID": "SIM.1", "Payload": payload}).encode()
    with tempfile.TemporaryDirectory() as folder:
        file = pathlib.Path(folder) / "prefs.sqlite"
        with sqlite3.connect(file) as database:
            database.execute("CREATE TABLE prefs (key TEXT PRIMARY KEY, value TEXT NOT NULL)")
            database.executemany("INSERT INTO prefs VALUES (?, ?)", [
                ("ZEBStoreUnfinished_SIM.1", "coins_1000"), ("ZEBStoreOwned_promo_no_ads", "SIM.2"),
                ("install_version", "1.0.0")])
        database.close()
        yield file.read_bytes()


def graph():
    """The player, and pages of friends and of requests, as the social graph answers."""
    picture = {"data": {"url": "https://graph.test/1001.png"}}
    yield json.dumps({"id": "1001", "name": "Ann", "picture": picture, "email": "ann@mail.test", "locale": "pl_PL",
                      "gender": ""}).encode()
    yield json.dumps({"data": [{"id": "1002", "name": "Ben", "picture": picture}],
                      "paging": {"cursors": {"before": "a", "after": "b"}, "next": "https://graph.test/next"}}).encode()
    yield json.dumps({"data": [{"created_time": "2026-01-05T12:00:00+0000", "data": "life", "message": "A life",
                                "from": {"name": "Ben", "id": "1002"}, "to": {"name": "Ann", "id": "1001"},
                                "id": "77_1001"}]}).encode()


def boards():
    """The storage's answers to loads of the levels' boards, and of a board that is not there."""
    for file in files("content/levels/[0-9]*.json")[:40]:
        contents = json.loads(file.read_text())["contents"]
        yield json.dumps({"id": file.stem.lstrip("0"), "data": json.dumps(contents)}).encode()
    yield b"null"


SEEDS = {
    "level": lambda: texts("content/levels/[0-9]*.json"),
    "settings": settings,
    "state": lambda: texts("tests/fuzz/saved_state.json"),
    "compressed": compressed,
    "template": lambda: texts("content/templates/**/*.json"),
    "packets": packets,
    "league": league,
    "store": store,
    "graph": graph,
    "board": boards,
}

if len(sys.argv) < 2 or sys.argv[1] not in SEEDS:
    sys.exit(f"{__doc__}\ntargets: {' '.join(SEEDS)}")
target, seconds = sys.argv[1], (sys.argv[2:] or ["300"])[0]
corpus = BUILD / "corpus" / target
for folder in (corpus, BUILD / "findings"):
    folder.mkdir(parents=True, exist_ok=True)
for number, seed in enumerate([*SEEDS[target](), *texts(f"tests/fuzz/regressions/{target}/*")]):
    (corpus / f"seed-{number}").write_bytes(seed)
if target in ("template", "packets") and not (BUILD / "data").is_dir():
    sys.exit("build/fuzz/data is missing: cmake --build --preset fuzz --target data")

options = []
if target == "packets":
    dictionary = BUILD / "packets.dict"
    escaped = (''.join(c if c.isprintable() and c not in '"\\' else f"\\x{ord(c):02x}" for c in w) for w in packet_words())
    dictionary.write_text("".join(f'"{word}"\n' for word in escaped))
    options.append(f"-dict={dictionary}")

os.environ["CARPOOL_FUZZ_TARGET"] = target
os.environ.setdefault("UBSAN_OPTIONS", "print_stacktrace=1")
program = BUILD / "bin/carpool-fuzz"
os.execv(program, [program, f"-max_total_time={seconds}", "-timeout=20", "-max_len=16384", "-print_final_stats=1",
                   f"-artifact_prefix={BUILD}/findings/{target}-", *options, *sys.argv[3:], corpus])
