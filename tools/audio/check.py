"""Measures the Ogg files as the game will decode them."""

from pathlib import Path

import numpy as np

import dsp
import effects
import music
import ogg

ANY = float("inf")
PEAK = (-ANY, -3.0)
SEAM = (-ANY, 6)  # The encoder alone leaves up to 3 dB.
EFFECT_LOUDNESS = (effects.LOUDNESS - 5, effects.LOUDNESS + 2)
# The lowest and highest value allowed for each figure, by folder. All but the seconds are decibels.
LIMITS = {
    "effects": {"seconds": (0.03, 8), "peak": PEAK, "loudness": EFFECT_LOUDNESS, "ends": (-ANY, -54)},
    "loops": {"seconds": (0.5, 8), "peak": PEAK, "loudness": EFFECT_LOUDNESS, "start": (-ANY, -36), "seam": SEAM},
    "music": {"seconds": (40, ANY), "peak": PEAK, "loudness": (music.LOUDNESS - 1, music.LOUDNESS + 1),
              "seam": SEAM},
}
MAX_BYTES = 7_000_000
END_SAMPLES = 16
SEAM_SURROUNDINGS = 0.008  # Short enough to leave out the attack of the first beat, which would hide a click.


def seam(loop: np.ndarray) -> float:
    """How far the sharpest kink at the join stands above the sharpest one around it. A click is well above 0 dB."""
    reach = dsp.samples(SEAM_SURROUNDINGS)
    kinks = np.diff(np.concatenate((loop[-reach:], loop[:reach])), 2, axis=0)
    join = [reach - 2, reach - 1]
    return dsp.peak(kinks[join]) - dsp.peak(np.delete(kinks, join, axis=0))


def measure(sound: np.ndarray, folder: str) -> dict[str, float]:
    meters = {
        "seconds": lambda: len(sound) / dsp.RATE,
        "peak": lambda: dsp.peak(sound),
        "loudness": lambda: dsp.loudness(sound, None if folder == "music" else effects.LOUDNESS_WINDOW),
        "ends": lambda: max(dsp.peak(sound[:END_SAMPLES]), dsp.peak(sound[-END_SAMPLES:])),
        "start": lambda: dsp.peak(sound[:1]),
        "seam": lambda: seam(sound),
    }
    return {figure: meters[figure]() for figure in LIMITS[folder]}


def check_file(path: Path) -> list[str]:
    """Prints a file's figures and gives its faults."""
    folder = path.parent.name
    name = f"{folder}/{path.name}"
    if not path.exists():
        return [f"{name} has not been rendered"]
    figures = measure(ogg.read(path), folder)
    print(f"{name:42}" + "".join(f"  {figure} {value:7.2f}" for figure, value in figures.items()))
    return [f"{name}: {figure} {figures[figure]:.2f} is outside {low} to {high}"
            for figure, (low, high) in LIMITS[folder].items() if not low <= figures[figure] <= high]


def check_folder(audio: Path, expected: set[Path]) -> list[str]:
    """Prints the total size and gives the faults of the collection as a whole."""
    files = set(audio.rglob("*.ogg"))
    size = sum(path.stat().st_size for path in files)
    print(f"{len(files)} files, {size:,} bytes")
    faults = [f"{path.relative_to(audio)} has no source" for path in sorted(files - expected)]
    if size > MAX_BYTES:
        faults.append(f"the files take more than {MAX_BYTES:,} bytes")
    return faults
