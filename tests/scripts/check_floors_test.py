import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check_floors.py"


def check(includes, targets=()):
    with tempfile.TemporaryDirectory() as root:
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


if __name__ == "__main__":
    unittest.main()
