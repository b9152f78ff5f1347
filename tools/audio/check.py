"""Measures the Ogg files as the game will decode them."""

from dataclasses import dataclass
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
# A phone's speaker gives next to nothing below about 500 Hz, where no clip may have much more of its weight than most.
PHONE_HZ = 500
PHONE_LOSS = (-ANY, 5)
# The lowest and highest value allowed for each figure, by folder. All but the seconds and the attack's milliseconds
# are decibels.
LIMITS = {
    "effects": {"seconds": (0.03, 8), "peak": PEAK, "loudness": EFFECT_LOUDNESS, "ends": (-ANY, -54),
                "phone": PHONE_LOSS},
    "loops": {"seconds": (0.5, 8), "peak": PEAK, "loudness": EFFECT_LOUDNESS, "start": (-ANY, -36), "seam": SEAM,
              "phone": PHONE_LOSS},
    "music": {"seconds": (40, ANY), "peak": PEAK, "loudness": (music.LOUDNESS - 1, music.LOUDNESS + 1),
              "seam": SEAM},
}
MAX_BYTES = 7_000_000
END_SAMPLES = 16
SEAM_SURROUNDINGS = 0.008  # Short enough to leave out the attack of the first beat, which would hide a click.
# Sounds that mark a moment, so they must be at full level (within 3 dB of their loudest) as soon as they start.
IMPACTS = {"sprayer_hit", "smog_on", "popup_in", "star_1", "star_2", "star_3", "heli"}
ATTACK = (-ANY, 10)
ATTACK_WINDOW = 0.005
ATTACK_DB = -3


@dataclass(frozen=True)
class Climb:
    """Clips heard one after another, each pitched higher than the one before and, if `louder` is set, louder by that
    many dB."""

    names: list[str]
    louder: float | None = None


CLIMBS = [
    # The bigger matches, above the highest of the three-matches that chain through a move.
    Climb(["match3_9", "match4", "match5"]),
    # The cheers for a combo of 2 to 6.
    Climb(["beep", "honk", "vroom", "whoosh", "zing"], louder=0.5),
]
SEMITONE = 2 ** (1 / 12)
PITCH_WINDOW = 0.06
PITCH_HOP = 0.01
PITCH_FFT = 1 << 15
PITCH_QUIET_DB = -20  # moments this far below the loudest are left out
PITCH_RANGE = (60, 3000)
PITCH_HARMONICS = 6


def seam(loop: np.ndarray) -> float:
    """How far the sharpest kink at the join stands above the sharpest one around it. A click is well above 0 dB."""
    reach = dsp.samples(SEAM_SURROUNDINGS)
    kinks = np.diff(np.concatenate((loop[-reach:], loop[:reach])), 2, axis=0)
    join = [reach - 2, reach - 1]
    return dsp.peak(kinks[join]) - dsp.peak(np.delete(kinks, join, axis=0))


def attack(sound: np.ndarray) -> float:
    """Milliseconds from the first sample until the level over the last ATTACK_WINDOW comes near its highest."""
    level = _moving_power(sound, dsp.samples(ATTACK_WINDOW))
    return 1000 * np.flatnonzero(level >= level.max() * dsp.from_db(ATTACK_DB) ** 2)[0] / dsp.RATE


def phone_loss(sound: np.ndarray) -> float:
    """How many dB quieter the sound is through a phone's speaker, modelled as a high-pass at PHONE_HZ."""
    window = effects.LOUDNESS_WINDOW
    return dsp.loudness(sound, window) - dsp.loudness(dsp.filtered(sound, "highpass", PHONE_HZ), window)


def pitch(sound: np.ndarray) -> float:
    """The pitch in Hz that the sound dwells on: the median of its moments' fundamentals, each counted by its power."""
    width = dsp.samples(PITCH_WINDOW)
    mono = np.pad(sound.mean(axis=1), (0, width))
    frames = np.lib.stride_tricks.sliding_window_view(mono, width)[::dsp.samples(PITCH_HOP)]
    power = (frames ** 2).mean(axis=1)
    loud = power >= power.max() * dsp.from_db(PITCH_QUIET_DB)
    spectra = np.abs(np.fft.rfft(frames[loud] * np.hanning(width), PITCH_FFT))
    # Quarter tones from the lowest candidate to the highest one's top harmonic.
    steps = 4 * 12 * np.log2(PITCH_RANGE[1] * PITCH_HARMONICS / PITCH_RANGE[0])
    grid = PITCH_RANGE[0] * SEMITONE ** (np.arange(int(steps) + 1) / 4)
    levels = spectra[:, np.round(grid * PITCH_FFT / dsp.RATE).astype(int)]
    candidates = int(4 * 12 * np.log2(PITCH_RANGE[1] / PITCH_RANGE[0])) + 1
    scores = np.zeros((len(levels), candidates))
    for harmonic in range(1, PITCH_HARMONICS + 1):
        offset = round(4 * 12 * np.log2(harmonic))
        scores += levels[:, offset:offset + candidates] / harmonic
    fundamentals = grid[np.argmax(scores, axis=1)]
    order = np.argsort(fundamentals)
    weight = np.cumsum(power[loud][order])
    return fundamentals[order][np.searchsorted(weight, weight[-1] / 2)]


def _moving_power(sound: np.ndarray, width: int) -> np.ndarray:
    """The mean power of the `width` frames up to each one."""
    power = (sound ** 2).mean(axis=1)
    energy = np.cumsum(np.pad(power, (width, 0)))
    return (energy[width:] - energy[:-width]) / width


def limits(path: Path) -> dict[str, tuple[float, float]]:
    return LIMITS[path.parent.name] | ({"attack": ATTACK} if path.stem in IMPACTS else {})


def measure(sound: np.ndarray, folder: str, figures) -> dict[str, float]:
    meters = {
        "seconds": lambda: len(sound) / dsp.RATE,
        "peak": lambda: dsp.peak(sound),
        "loudness": lambda: dsp.loudness(sound, None if folder == "music" else effects.LOUDNESS_WINDOW),
        "ends": lambda: max(dsp.peak(sound[:END_SAMPLES]), dsp.peak(sound[-END_SAMPLES:])),
        "start": lambda: dsp.peak(sound[:1]),
        "seam": lambda: seam(sound),
        "phone": lambda: phone_loss(sound),
        "attack": lambda: attack(sound),
    }
    return {figure: meters[figure]() for figure in figures}


def check_file(path: Path) -> list[str]:
    """Prints a file's figures and gives its faults."""
    folder = path.parent.name
    name = f"{folder}/{path.name}"
    if not path.exists():
        return [f"{name} has not been rendered"]
    allowed = limits(path)
    figures = measure(ogg.read(path), folder, allowed)
    print(f"{name:42}" + "".join(f"  {figure} {value:7.2f}" for figure, value in figures.items()))
    return [f"{name}: {figure} {figures[figure]:.2f} is outside {low} to {high}"
            for figure, (low, high) in allowed.items() if not low <= figures[figure] <= high]


def check_climbs(audio: Path) -> list[str]:
    """Prints the pitch and loudness of each climb's clips and gives where one does not climb."""
    faults = []
    for climb in CLIMBS:
        paths = [audio / "effects" / f"{name}.ogg" for name in climb.names]
        if missing := [path.stem for path in paths if not path.exists()]:
            faults.append(f"the climb of {', '.join(climb.names)} lacks {', '.join(missing)}")
            continue
        steps = [(path.stem, pitch(sound), dsp.loudness(sound, effects.LOUDNESS_WINDOW))
                 for path, sound in ((path, ogg.read(path)) for path in paths)]
        print("climb  " + "  ".join(f"{name} {note_name(hertz)} {level:.1f}" for name, hertz, level in steps))
        for (low, low_hertz, low_level), (high, high_hertz, high_level) in zip(steps, steps[1:]):
            if high_hertz < low_hertz * SEMITONE ** 0.75:  # the pitch is read in quarter tones
                faults.append(f"{high} ({note_name(high_hertz)}) is not higher than {low} ({note_name(low_hertz)})")
            if climb.louder is not None and high_level < low_level + climb.louder:
                faults.append(f"{high} ({high_level:.1f} dB) is not {climb.louder} dB louder than {low} "
                              f"({low_level:.1f} dB)")
    return faults


def note_name(hertz: float) -> str:
    key = round(69 + 12 * np.log2(hertz / 440))
    return f"{('C', 'C#', 'D', 'D#', 'E', 'F', 'F#', 'G', 'G#', 'A', 'A#', 'B')[key % 12]}{key // 12 - 1}"


def check_folder(audio: Path, expected: set[Path]) -> list[str]:
    """Prints the total size and gives the faults of the collection as a whole."""
    files = set(audio.rglob("*.ogg"))
    size = sum(path.stat().st_size for path in files)
    print(f"{len(files)} files, {size:,} bytes")
    faults = [f"{path.relative_to(audio)} has no source" for path in sorted(files - expected)]
    if size > MAX_BYTES:
        faults.append(f"the files take more than {MAX_BYTES:,} bytes")
    return faults
