import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check_floors.py"


def check(includes):
    with tempfile.TemporaryDirectory() as root:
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
            ({"shared/a.h": '"app/model/b.h"'}, 'shared/a.h:1: "app/model/b.h" points up'),
            ({"gameplay/a.cpp": '"engine/b.h"'}, "must not know each other"),
            ({"app/play/a.h": '"app/game/b.h"', "app/game/b.h": '"app/play/a.h"'}, "loop: "),
            ({"shared/a.h": '"shared/../app/root/b.h"'}, "must be a path from"),
            ({"engine/a.h": "<SDL.h>"}, "too heavy"),
            ({"app/misc/a.h": "<vector>"}, "is on no floor"),
        ]
        for includes, message in cases:
            with self.subTest(message):
                result = check(includes)
                self.assertEqual(result.returncode, 1)
                self.assertIn(message, result.stdout)


if __name__ == "__main__":
    unittest.main()
