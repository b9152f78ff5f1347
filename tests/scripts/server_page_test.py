import json
import pathlib
import re
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
PAGE = ROOT / "docs/server.md"
PROGRAM = re.compile(r"build/release/bin/([\w-]+)")
BUILD = re.compile(r"cmake --build [^#\n]*--target ((?:[\w-]+ ?)+)")
BOARD_ID = re.compile(r'"id": "(-?[0-9]+)"')


def section(text, title):
    """The text of the section under that heading, to the next heading of its level."""
    start = text.index(f"\n## {title}")
    end = text.find("\n## ", start + 1)
    return text[start:end if end >= 0 else len(text)]


class ServerPage(unittest.TestCase):
    """The operator's page is followed as it stands, so what it runs must be there."""

    def test_every_program_that_it_runs_is_built_by_one_of_its_steps(self):
        text = PAGE.read_text()
        built = {target for match in BUILD.finditer(text) for target in match.group(1).split()}
        self.assertEqual(set(PROGRAM.findall(text)) - built, set())

    def test_its_example_boards_are_boards_of_the_game(self):
        boards = {json.loads(level.read_text())["header"]["Id"] for level in (ROOT / "content/levels").glob("*.json")}
        ids = {int(found) for found in BOARD_ID.findall(section(PAGE.read_text(), "Level editor boards"))}
        self.assertTrue(ids)
        self.assertEqual(ids - boards, set())


if __name__ == "__main__":
    unittest.main()
