import importlib.util
import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check_floors.py"
_spec = importlib.util.spec_from_file_location("check_floors", SCRIPT)
floors = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(floors)


def table(rows):
    """A page's table of floors, highest first, from the folders of each floor, lowest first."""
    shown = [f"| {floor} | {', '.join(f'`{folder}`' for folder in folders)} | |" for floor, folders in enumerate(rows, 1)]
    return "\n".join(["| floor | folder | holds |", "|---|---|---|", *reversed(shown)]) + "\n"


def page(floor_rows=floors.FLOORS):
    return f"# Architecture\n\n{table(floor_rows)}\nThe rules:\n\n{table([[part] for part in floors.RULES])}"


def check(includes, targets=(), architecture=None):
    with tempfile.TemporaryDirectory() as root:
        pathlib.Path(root, "docs").mkdir()
        pathlib.Path(root, floors.PAGE).write_text(architecture or page())
        for target in targets:
            pathlib.Path(root, target).mkdir(parents=True, exist_ok=True)
            pathlib.Path(root, target, "CMakeLists.txt").write_text("")
        for name, include in includes.items():
            file = pathlib.Path(root, name)
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_text(f"#include {include}\n")
        return subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True, check=False)


class CheckFloors(unittest.TestCase):
    def test_accepts_includes_that_point_down_or_sideways(self):
        result = check({"app/play/a.h": '"app/game/b.h"', "app/game/b.h": '"shared/c.h"', "shared/c.cpp": "<zlib.h>"})
        self.assertEqual(result.returncode, 0, result.stdout)

    def test_names_each_planted_fault(self):
        cases = [
            ({"shared/a.h": '"app/common/model/b.h"'}, 'shared/a.h:1: "app/common/model/b.h" points up'),
            ({"gameplay/a.cpp": '"engine/b.h"'}, "must not know each other"),
            ({"app/play/a.h": '"app/game/b.h"', "app/game/b.h": '"app/play/a.h"'}, "loop: "),
            ({"shared/a.h": '"shared/../app/root/b.h"'}, "must be a path from"),
            ({"engine/a.h": "<SDL.h>"}, "too heavy"),
            ({"app/misc/a.h": "<vector>"}, "is on no floor"),
            ({"gameplay/field/a.h": '"gameplay/board/b.h"'}, "points up from gameplay/field to gameplay/board"),
            ({"gameplay/board/a.cpp": '"gameplay/rules/b.h"'}, "points up from gameplay/board to gameplay\n"),
            ({"gameplay/c.cpp": '"gameplay/setup/d.h"'}, "points up from gameplay to gameplay/setup"),
            ({"app/shop/views/a.cpp": '"app/common/contracts/i_car_services.h"'},
             "app/shop/views/a.cpp: reaches the whole container, where"),
            ({"app/common/views/a.h": '"app/common/contracts/i_car_services.h"'}, "reaches the whole container"),
            # A header that includes the container hands it on to every view that includes that header.
            ({"app/liveops/views/a.cpp": '"app/foundation/executor.h"',
              "app/foundation/executor.h": '"app/common/contracts/i_car_services.h"'},
             "app/liveops/views/a.cpp: reaches the whole container through app/foundation/executor.h"),
        ]
        for includes, message in cases:
            with self.subTest(message):
                result = check(includes)
                self.assertEqual(result.returncode, 1)
                self.assertIn(message, result.stdout)

    def test_finds_a_loop_between_the_rules_targets(self):
        # Two folders on one floor of the rules, each its own target, that include each other.
        result = check({"gameplay/rules/a.h": '"gameplay/phases/b.h"', "gameplay/phases/b.h": '"gameplay/rules/a.h"'},
                       targets=["gameplay", "gameplay/rules", "gameplay/phases"])
        self.assertEqual(result.returncode, 1)
        self.assertIn("loop: ", result.stdout)
        self.assertIn("gameplay/rules includes gameplay/phases", result.stdout)

    def test_names_where_the_pages_table_has_drifted_from_the_floors(self):
        # The page leaves out the engine and the programs' floor, and shows a feature that no floor holds.
        drifted = [list(areas) for areas in floors.FLOORS[:-1]]
        drifted[floors.floor_of("engine")].remove("engine")
        drifted[floors.floor_of("app/game")].append("app/garage")
        result = check({"shared/a.h": "<vector>"}, architecture=page(drifted))
        self.assertEqual(result.returncode, 1)
        engine, features, top = floors.floor_of("engine") + 1, floors.floor_of("app/game") + 1, len(floors.FLOORS)
        self.assertEqual(result.stdout.splitlines(), [
            f"{floors.PAGE}: the table of FLOORS lacks engine, which FLOORS holds on floor {engine}",
            f"{floors.PAGE}: the table of FLOORS shows app/garage on floor {features}, where FLOORS does not hold it",
            f"{floors.PAGE}: the table of FLOORS has no floor {top}, where FLOORS holds "
            + ", ".join(sorted(floors.FLOORS[-1])),
        ])

if __name__ == "__main__":
    unittest.main()
