#!/usr/bin/env python3
"""The difficulty report's reading and sums on a few hand-written lines."""
import unittest

import difficulty_report as report


def line(level, result, policy="naive", seed=1, kind="plain", map_id=None, time=10.0, full=0.5, closest=0.2,
         attempt=1, revives=0, balls=50):
    return (f"Measured level {level} map {level if map_id is None else map_id}: {result}, {policy} seed {seed}, "
            f"kind {kind}, balls {balls}, {time:.1f} s, slots full {full:.3f}, closest {closest:.3f}, "
            f"attempt {attempt}, revives {revives}")


class DifficultyReportTest(unittest.TestCase):
    def test_only_a_first_try_without_a_revive_is_a_win(self):
        games = report.parse([line(0, "won"), line(0, "won", seed=2, revives=1), line(0, "won", seed=3, attempt=2),
                              line(0, "lost", seed=4), "Level 0 map 0 road Easy_1: won, balls 4"])
        self.assertEqual([g["won"] for g in games], [True, False, False, False])

    def test_levels_and_bands_sum_per_policy(self):
        games = report.parse([
            line(3, "won", time=10, full=0.2, closest=0.3), line(3, "lost", seed=2, time=30, full=0.6, closest=0.0),
            line(3, "won", seed=3, time=20, full=0.4, closest=0.1), line(12, "lost", closest=0.05),
            line(3, "won", policy="casual"),
        ])
        level3 = report.by_level(games)["naive"][3]
        self.assertEqual(level3["games"], 3)
        self.assertAlmostEqual(level3["win"], 2 / 3)
        self.assertEqual(level3["time"], 20)
        self.assertAlmostEqual(level3["full"], 0.4)
        self.assertEqual(level3["closest"], 0.0)
        bands = report.by_band(games)
        self.assertEqual(sorted(bands["naive"]), [0, 10])
        self.assertAlmostEqual(bands["naive"][0]["win"], 2 / 3)
        self.assertEqual(bands["naive"][10]["win"], 0)
        self.assertEqual(bands["casual"][0]["win"], 1)

    def test_a_park_map_played_again_is_a_return(self):
        games = report.parse([line(9, "won", kind="boss+park", map_id=3), line(45, "won", kind="conveyor"),
                              line(49, "won", kind="boss+park", map_id=3), line(50, "won", kind="park", map_id=8)])
        marks = report.level_marks(games)
        self.assertEqual(marks[9][1], {"boss"})
        self.assertEqual(marks[45][1], {"conveyor"})
        self.assertEqual(marks[49][1], {"boss", "park-return"})
        self.assertEqual(marks[50][1], set())


if __name__ == "__main__":
    unittest.main()
