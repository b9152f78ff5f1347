"""Ogg Vorbis files, through oggenc and oggdec."""

import io
import subprocess
import wave
from pathlib import Path

import numpy as np

import dsp

QUALITY = "5"
FULL_SCALE = 32767


def write(path: Path, sound: np.ndarray) -> None:
    path.parent.mkdir(parents=True, exist_ok=True)
    channels = sound.size // len(sound)
    # The stream's serial number is random unless given, and would change the file on every run.
    command = ["oggenc", "--quiet", "--raw", f"--raw-chan={channels}", f"--raw-rate={dsp.RATE}",
               f"--quality={QUALITY}", "--serial=1", f"--output={path}", "-"]
    subprocess.run(command, input=np.round(sound * FULL_SCALE).astype("<i2").tobytes(), check=True)


def read(path: Path) -> np.ndarray:
    """Gives one column per channel."""
    decoded = subprocess.run(["oggdec", "--quiet", "--output", "-", path], stdout=subprocess.PIPE, check=True).stdout
    with wave.open(io.BytesIO(decoded)) as file:
        frames = np.frombuffer(file.readframes(file.getnframes()), "<i2")
        return frames.reshape(-1, file.getnchannels()) / FULL_SCALE
