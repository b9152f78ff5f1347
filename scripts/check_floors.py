#!/usr/bin/env python3
"""Checks who includes whom: no include points to a higher floor, and none closes a loop between folders, and no view
includes the game's whole container. Checks too that the tables of docs/architecture.md show the floors held here.

usage: check_floors.py [ROOT]
"""
import graphlib
import pathlib
import re
import sys

# Lowest first. Folders on one floor may include each other, as long as that makes no loop.
FEATURES = ["app/state", "app/startup", "app/analytics", "app/game", "app/play", "app/tutorial", "app/liveops", "app/shop",
            "app/social", "app/map", "app/menu", "app/content"]
FLOORS = [
    ["shared"],
    ["gameplay", "engine"],
    ["app/*/model"],
    ["app/*/contracts"],
    ["app/foundation"],
    ["app/framework"],
    ["app/assets"],
    ["app/ui"],
    FEATURES,
    ["app/*/views"],
    ["app/dev", "app/editor"],
    ["app/root", "server", "tools"],
]
# A feature keeps its records, contracts and screens in these folders of its own, which lie on their own floors; so do
# the infrastructure below the features and the common place, app/common.
PARTS = ("model", "contracts", "views")
# The rules know no screen and the engine knows no cars.
STRANGERS = {"gameplay", "engine"}
# The rules' own floors, lowest first: the level's records, the fields on the grid, the board they lie on, its rules, the
# session that plays them, the tutorials' scripts. A folder belongs to the longest of these that holds it.
RULES = ["gameplay/level", "gameplay/field", "gameplay/board", "gameplay", "gameplay/setup", "gameplay/tutorial"]
# These cost seconds for every source that sees them.
HEAVY = re.compile(r"<(nlohmann/json\.hpp|CLI/|httplib\.h|SDL|curl/|sqlite3\.h|zlib\.h|ft2build\.h)")
# The game's whole container: a view reaches the services through its feature's list, and so never includes it.
CONTAINER = "app/common/contracts/i_car_services.h"
INCLUDE = re.compile(r'\s*#\s*include\s*("[^"]+"|<[^>]+>)')
# The page that shows FLOORS in its first table with a folder column, and RULES in its second, highest floor first.
PAGE = "docs/architecture.md"
FOLDER = re.compile(r"`([^`]+)`")


def floor_of(area):
    return next(floor for floor, areas in enumerate(FLOORS) if area in areas)


def area_of(path):
    """The entry of FLOORS that holds the path (a feature's part named in full), and its floor."""
    parts = path.parts
    if len(parts) > 3 and parts[0] == "app" and parts[2] in PARTS:
        owner = "/".join(parts[:2])
        held = [floor for floor, areas in enumerate(FLOORS) if owner in areas]
        if owner == "app/common" or (held and held[0] <= floor_of("app/state")):
            return "/".join(parts[:3]), floor_of(f"app/*/{parts[2]}")
    for floor, areas in enumerate(FLOORS):
        for area in areas:
            if "*" not in area and path.is_relative_to(area):
                return area, floor
    return None, None


def rules_floor_of(path):
    """The entry of RULES that holds a path inside gameplay, and its floor."""
    held = [(part, floor) for floor, part in enumerate(RULES) if path.is_relative_to(part)]
    return max(held, key=lambda entry: len(entry[0])) if held else (None, None)


def target_of(root, path):
    """The nearest folder that is a CMake target, or the feature's part that holds the path: the records and contracts
    of every feature build into one target each, but one feature's part must not loop with another's."""
    area = area_of(path)[0]
    for folder in path.parents[:-1]:
        if (root / folder / "CMakeLists.txt").exists():
            return str(folder)
        if str(folder) == area:
            return area
    return area


def includes_of(file):
    for number, line in enumerate(file.read_text().splitlines(), 1):
        if match := INCLUDE.match(line):
            yield number, match[1]


def fault_of(path, include):
    if include.startswith("<"):
        return "is too heavy for a header" if path.suffix == ".h" and HEAVY.match(include) else None
    (area, floor), (other, other_floor) = area_of(path), area_of(pathlib.PurePath(include[1:-1]))
    if other is None or ".." in include:
        return "must be a path from the repository's root into one of the floors"
    if other_floor > floor:
        return f"points up from {area} to {other}"
    if {area, other} == STRANGERS:
        return f"joins {area} and {other}, which must not know each other"
    (part, level), (other_part, other_level) = rules_floor_of(path), rules_floor_of(pathlib.PurePath(include[1:-1]))
    if part and other_part and other_level > level:
        return f"points up from {part} to {other_part}"
    return None


def container_chains(root):
    """For each file, the chain of includes by which it reaches the whole container, or None: a header that includes
    it hands it to whoever includes that header."""
    chains = {CONTAINER: [CONTAINER]}

    def chain_of(path, visiting):
        if path in chains:
            return chains[path]
        file = root / path
        chains[path] = None  # a loop of includes reaches nothing new
        if path in visiting or not file.exists():
            return None
        for _, include in includes_of(file):
            if include.startswith('"'):
                if (found := chain_of(include[1:-1], visiting | {path})) is not None:
                    chains[path] = [path] + found
                    break
        return chains[path]

    return lambda path: chain_of(str(path), frozenset())


def tables_of(page):
    """Each table of the page that has a folder column, as {floor: the folders in its row}."""
    tables, column = [], None
    for line in page.splitlines():
        if not line.startswith("|"):
            column = None
            continue
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if column is None:
            column = cells.index("folder") if "folder" in cells else -1
            if column >= 0:
                tables.append({})
        elif column >= 0 and cells[0].isdigit():
            tables[-1][int(cells[0])] = set(FOLDER.findall(cells[column]))
    return tables


def drift_of(name, held, shown):
    """What differs between the floors held here, lowest first, and a table of the page."""
    held = {floor: set(areas) for floor, areas in enumerate(held, 1)}
    for floor in sorted(held.keys() | shown.keys()):
        if floor not in shown:
            yield f"{PAGE}: the table of {name} has no floor {floor}, where {name} holds {', '.join(sorted(held[floor]))}"
        elif floor not in held:
            yield f"{PAGE}: the table of {name} shows a floor {floor} ({', '.join(sorted(shown[floor]))}), which {name} lacks"
        elif held[floor] != shown[floor]:
            for folder in sorted(shown[floor] - held[floor]):
                yield f"{PAGE}: the table of {name} shows {folder} on floor {floor}, where {name} does not hold it"
            for folder in sorted(held[floor] - shown[floor]):
                yield f"{PAGE}: the table of {name} lacks {folder}, which {name} holds on floor {floor}"


def page_faults(root):
    page = root / PAGE
    if not page.exists():
        yield f"{PAGE}: is missing; its tables show the floors"
        return
    tables = tables_of(page.read_text())
    if len(tables) < 2:
        yield f"{PAGE}: shows {len(tables)} tables with a folder column, where it should show FLOORS and RULES"
        return
    yield from drift_of("FLOORS", FLOORS, tables[0])
    yield from drift_of("RULES", [[part] for part in RULES], tables[1])


def faults(root):
    yield from page_faults(root)
    uses = {}
    reaches_container = container_chains(root)
    tops = sorted({area.split("/")[0] for areas in FLOORS for area in areas})
    for file in sorted(f for top in tops for f in (root / top).rglob("*") if f.suffix in (".h", ".cpp")):
        path = file.relative_to(root)
        if area_of(path)[0] is None:
            yield f"{path}: is on no floor"
            continue
        if area_of(path)[1] == floor_of("app/*/views") and (chain := reaches_container(path)):
            through = "" if len(chain) == 2 else " through " + ", ".join(chain[1:-1])
            yield (f"{path}: reaches the whole container{through}, where a view reaches the services only through its "
                   "feature's list")
        for number, include in includes_of(file):
            if fault := fault_of(path, include):
                yield f"{path}:{number}: {include} {fault}"
            elif include.startswith('"'):
                user, used = target_of(root, path), target_of(root, pathlib.PurePath(include[1:-1]))
                if user != used:
                    uses.setdefault(user, {}).setdefault(used, f"{path}:{number}")
    try:
        graphlib.TopologicalSorter(uses).prepare()
    except graphlib.CycleError as error:
        loop = error.args[1][::-1]
        yield "loop: " + ", ".join(f"{a} includes {b} ({uses[a][b]})" for a, b in zip(loop, loop[1:]))


if __name__ == "__main__":
    found = list(faults(pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[1]))
    print("\n".join(found) or "The floors hold.")
    sys.exit(bool(found))
