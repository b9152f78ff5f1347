"""Every `add_test` of the tree is one that ctest runs.

CMake keeps an `add_test` that comes before `enable_testing()` without a word, and ctest never sees it. The check reads
what `ctest -N` reads, the `CTestTestfile.cmake` of the build folder and of each folder that it names in `subdirs`,
without running the test programs, which `ctest -N` would do to list their tests.
"""

import pathlib
import re
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
BUILD = pathlib.Path(sys.argv.pop(1)) if len(sys.argv) > 1 else ROOT / "build/release"
DECLARED = re.compile(r"^\s*add_test\(\s*NAME\s+([^\s)]+)", re.MULTILINE)
REGISTERED = re.compile(r"^add_test\((?:\[=\[(.+?)\]=\]|\"(.+?)\"|(\S+?))\s", re.MULTILINE)
SUBDIRS = re.compile(r'^subdirs\("(.+?)"\)', re.MULTILINE)


def declared_tests(root):
    """Each test that a CMake file of the tree adds, as name: file."""
    found = {}
    for path in sorted(root.rglob("*")):
        if path.name != "CMakeLists.txt" and path.suffix != ".cmake":
            continue
        if "build" in path.relative_to(root).parts[:1]:
            continue
        for name in DECLARED.findall(path.read_text()):
            found[name] = str(path.relative_to(root))
    return found


def registered_tests(build):
    """The names of the tests that ctest lists, apart from those that the test programs list themselves."""
    names = set()
    pending = [build]
    while pending:
        folder = pending.pop()
        file = folder / "CTestTestfile.cmake"
        if not file.exists():
            continue
        text = file.read_text()
        names.update(next(part for part in match if part) for match in REGISTERED.findall(text))
        pending.extend(folder / sub for sub in SUBDIRS.findall(text))
    return names


def unregistered(root, build):
    registered = registered_tests(build)
    return sorted(f"{file}: {name}" for name, file in declared_tests(root).items() if name not in registered)


class TestsRegistered(unittest.TestCase):
    def test_names_a_test_that_ctest_does_not_list(self):
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            (root / "tools/early").mkdir(parents=True)
            (root / "tests/late").mkdir(parents=True)
            (root / "tools/early/CMakeLists.txt").write_text("add_test(NAME early.check COMMAND true)\n")
            (root / "tests/late/CMakeLists.txt").write_text("add_test(NAME late.check COMMAND true)\n")
            build = root / "build/release"
            (build / "tests/late").mkdir(parents=True)
            (build / "CTestTestfile.cmake").write_text('subdirs("tests/late")\n')
            (build / "tests/late/CTestTestfile.cmake").write_text("add_test([=[late.check]=] \"true\")\n")
            self.assertEqual(unregistered(root, build), ["tools/early/CMakeLists.txt: early.check"])

    def test_every_test_of_the_tree_is_registered(self):
        self.assertTrue((BUILD / "CTestTestfile.cmake").exists(), f"{BUILD} has not been configured with tests")
        self.assertEqual(unregistered(ROOT, BUILD), [])


if __name__ == "__main__":
    unittest.main()
