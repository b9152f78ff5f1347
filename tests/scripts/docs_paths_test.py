import pathlib
import re
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
PAGES = sorted(ROOT.glob("docs/*.md")) + [ROOT / "README.md", ROOT / "CONTRIBUTING.md"]
# A path into the tree, as the pages name it: `app/liveops/views`, `app/<feature>/model` (any feature), `app/*/views`,
# and the tests, content, benchmarks and scripts beside the code.
PATH = re.compile(
    r"(?<![\w./-])((?:app|engine|gameplay|shared|server|tools|tests|content|benchmarks|scripts)/[\w./*<>@-]*[\w*>])")
PLACEHOLDER = re.compile(r"<[^>]+>")


def missing_paths(pages, root):
    """Each path into the code that a page names and the tree lacks, as page:line: path."""
    for page in pages:
        for number, line in enumerate(page.read_text().splitlines(), 1):
            for path in PATH.findall(line):
                if not any(root.glob(PLACEHOLDER.sub("*", path).rstrip("/"))):
                    yield f"{page.relative_to(root)}:{number}: {path}"


class DocsPaths(unittest.TestCase):
    def test_names_only_the_paths_that_the_tree_lacks(self):
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            (root / "app/liveops/views").mkdir(parents=True)
            page = root / "page.md"
            (root / "tests/journeys").mkdir(parents=True)
            page.write_text("`app/liveops/views` and `app/<feature>/views/`, not `app/views/liveops`.\n"
                            "The engine (engine/ui/input.h) and app/*/model.\n"
                            "`tests/journeys/` and `content/texts/en/events.json`.\n")
            self.assertEqual(list(missing_paths([page], root)),
                             ["page.md:1: app/views/liveops", "page.md:2: engine/ui/input.h", "page.md:2: app/*/model",
                              "page.md:3: content/texts/en/events.json"])

    def test_every_path_that_the_pages_name_exists(self):
        self.assertEqual(list(missing_paths(PAGES, ROOT)), [])


if __name__ == "__main__":
    unittest.main()
