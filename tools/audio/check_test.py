"""The meters of check.py on sounds whose answer is known. Run with `python3 -m unittest` in this folder."""

import unittest

import numpy as np

import check
import dsp


def tone(hertz: float, seconds: float = 0.3, harmonics=(1,), start: float = 0.0) -> np.ndarray:
    time = np.arange(dsp.samples(seconds)) / dsp.RATE
    sound = sum(level * np.sin(2 * np.pi * hertz * ratio * time) for ratio, level in enumerate(harmonics, 1))
    return np.pad(sound * np.exp(-time / 0.2), (dsp.samples(start), 0))[:, None]


class Meters(unittest.TestCase):
    def test_pitch_is_the_fundamental_heard(self):
        cases = [
            ("a pure tone", tone(440), "A4"),
            ("a fundamental weaker than its octave", tone(220, harmonics=(0.7, 1, 0.75, 0.5)), "A3"),
            ("a third over a quiet fifth", tone(659.3) + 0.3 * tone(987.8), "E5"),
            ("a held note after a short one", np.concatenate((tone(523.3, 0.05), tone(784, 0.5))), "G5"),
        ]
        for name, sound, note in cases:
            with self.subTest(name):
                self.assertEqual(check.note_name(check.pitch(sound)), note)

    def test_attack_counts_a_late_start_and_a_slow_rise(self):
        swell = tone(440, 0.4) * np.sin(np.linspace(0, np.pi / 2, dsp.samples(0.4)))[:, None]
        self.assertLess(check.attack(tone(440)), 4)  # the meter looks back over 5 ms
        self.assertAlmostEqual(check.attack(tone(440, start=0.05)), 52, delta=2)
        self.assertGreater(check.attack(swell), 50)

    def test_a_phone_loses_the_low_notes(self):
        self.assertGreater(check.phone_loss(tone(150)), 10)
        self.assertLess(check.phone_loss(tone(150, harmonics=(1, 0.8, 0.7, 0.6, 0.5))), 6)
        self.assertLess(check.phone_loss(tone(2000)), 1)


if __name__ == "__main__":
    unittest.main()
