"""The map's scenery is not tapped, so none of it may look like one of the map's round buttons.

A button's look is a rim around a white face; on a sign or a clock that is painted on a wall it reads as part of the
building, but floating clear of every wall it reads as a badge that a player taps and that answers nothing.
"""

import json
import pathlib
import re
import unittest
import xml.etree.ElementTree as ET

ROOT = pathlib.Path(__file__).resolve().parents[2]
SVG = "{http://www.w3.org/2000/svg}"
WHITE = {"#ffffff", "#fff", "white"}


def scenery_sources():
    """The drawing behind every picture that a map segment places, by the picture's name."""
    sources = {}
    for listing in (ROOT / "content" / "art").glob("*/sprites.json"):
        for sprite in json.loads(listing.read_text())["sprites"]:
            sources[sprite["name"]] = (listing.parent / sprite["source"]).resolve()
    placed = set()
    for episode in (ROOT / "content" / "map").glob("*.json"):
        placed |= set(re.findall(r'"sprite":\s*"([^"]+)"', episode.read_text()))
    return {name: sources[name] for name in sorted(placed)}


def floating_badges(drawing):
    """The round faces of a drawing that no wall of it holds: (centre x, centre y, rim radius)."""
    root = ET.fromstring(drawing)
    discs = [
        (float(c.get("cx", 0)), float(c.get("cy", 0)), float(c.get("r")), c.get("fill"))
        for c in root.iter(SVG + "circle")
    ]
    walls = [
        (float(r.get("x", 0)), float(r.get("y", 0)), float(r.get("width")), float(r.get("height")))
        for r in root.iter(SVG + "rect")
    ]
    badges = []
    for x, y, rim, _ in discs:
        face = any(fx == x and fy == y and 0.6 * rim <= r < rim and fill in WHITE for fx, fy, r, fill in discs)
        held = any(wx <= x - rim and x + rim <= wx + w and wy <= y - rim and y + rim <= wy + h
                   for wx, wy, w, h in walls)
        if face and rim >= 20 and not held:
            badges.append((x, y, rim))
    return badges


class MapScenery(unittest.TestCase):
    def test_a_badge_clear_of_every_wall_is_found_and_a_clock_on_a_tower_is_not(self):
        ring = '<circle cx="0" cy="-100" r="40" fill="gold"/><circle cx="0" cy="-100" r="30" fill="#ffffff"/>'
        self.assertEqual(floating_badges(f'<svg xmlns="http://www.w3.org/2000/svg">{ring}</svg>'), [(0, -100, 40)])
        tower = '<rect x="-50" y="-200" width="100" height="200"/>'
        self.assertEqual(floating_badges(f'<svg xmlns="http://www.w3.org/2000/svg">{tower}{ring}</svg>'), [])
        wheel = '<circle cx="0" cy="0" r="40" fill="grey"/><circle cx="0" cy="0" r="10" fill="#ffffff"/>'
        self.assertEqual(floating_badges(f'<svg xmlns="http://www.w3.org/2000/svg">{wheel}</svg>'), [])

    def test_no_scenery_on_the_map_wears_a_badge(self):
        sources = scenery_sources()
        self.assertIn("Suburb/Landmark", sources)
        for name, source in sources.items():
            with self.subTest(name):
                self.assertEqual(floating_badges(source.read_text()), [], f"{source.relative_to(ROOT)}")


if __name__ == "__main__":
    unittest.main()
