"""Signal tools. A signal is an array of samples, with one column per channel when it is stereo."""

import zlib

import numpy as np
from scipy import signal

RATE = 44100


def samples(seconds: float) -> int:
    return round(seconds * RATE)


def from_db(decibels: float) -> float:
    return 10 ** (decibels / 20)


def to_db(amplitude: float) -> float:
    return 20 * np.log10(max(amplitude, 1e-9))


def peak(sound: np.ndarray) -> float:
    return to_db(np.abs(sound).max())


def generator(name: str) -> np.random.RandomState:
    """Randomness that depends on the name alone. RandomState's stream is the same in every NumPy version."""
    return np.random.RandomState(zlib.crc32(name.encode()))


def ramp(length: int) -> np.ndarray:
    """A smooth rise from 0 to 1."""
    return np.sin(np.linspace(0, np.pi / 2, length)) ** 2


def filtered(sound: np.ndarray, kind: str, hertz: float) -> np.ndarray:
    return signal.sosfilt(signal.butter(2, hertz, kind, fs=RATE, output="sos"), sound, axis=0)


def loudness(sound: np.ndarray, window: float | None = None) -> float:
    """Level in dB, weighted like the ear: of the loudest `window` seconds, or else of the whole sound."""
    # Close to the broadcast K curve: no rumble, and 4 dB more above 1.5 kHz.
    treble = signal.sosfilt(signal.butter(1, 1900, "highpass", fs=RATE, output="sos"), sound, axis=0)
    power = filtered(sound + 0.585 * treble, "highpass", 60) ** 2
    if power.ndim == 2:
        power = power.mean(axis=1)
    if window is None:
        return to_db(np.sqrt(power.mean()))
    width = samples(window)
    energy = np.cumsum(np.pad(power, width))
    return to_db(np.sqrt((energy[width:] - energy[:-width]).max() / width))


def mix(placed: list[tuple[float, np.ndarray]]) -> np.ndarray:
    """Adds up (start in seconds, sound) pairs."""
    length = max(samples(start) + len(sound) for start, sound in placed)
    total = np.zeros((length, *placed[0][1].shape[1:]))
    for start, sound in placed:
        total[samples(start):samples(start) + len(sound)] += sound
    return total


def wrap(sound: np.ndarray, length: int) -> np.ndarray:
    """Folds whatever rings past `length` back onto the start, as it would sound when the loop comes round."""
    loop = np.zeros((length, *sound.shape[1:]))
    for start in range(0, len(sound), length):
        lap = sound[start:start + length]
        loop[:len(lap)] += lap
    return loop


def echo(sound: np.ndarray, seconds: float, room: str) -> np.ndarray:
    """The reverberation alone of a mono sound, in a soft room that falls by 60 dB in `seconds`."""
    time = np.arange(samples(seconds)) / RATE
    response = filtered(filtered(generator(room).randn(len(time)), "lowpass", 4000), "highpass", 250)
    response *= 10 ** (-3 * time / seconds) * np.clip((time - 0.012) / 0.01, 0, 1)
    return signal.oaconvolve(sound, response / np.linalg.norm(response))


def pan(sound: np.ndarray, position: float) -> np.ndarray:
    """Places a mono sound between left (-1) and right (1)."""
    angle = (position + 1) * np.pi / 4
    return np.outer(sound, (np.cos(angle), np.sin(angle)))
