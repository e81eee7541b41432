#!/usr/bin/env python3
"""The tree checks find what they must and nothing else, on small trees written per case."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402

# (file, include, refused)
CASES = [
    ("engine/core/World.cpp", "game/level/GameController.h", True),
    ("engine/core/World.cpp", "engine/core/Log.h", False),
    ("game/board/Car.cpp", "app/Driver.h", True),
    ("game/economy/Value.cpp", "engine/ui/Text.h", True),
    ("game/economy/Value.cpp", "engine/core/GameObject.h", True),
    ("game/economy/Value.cpp", "game/board/Car.h", True),
    ("game/economy/Value.cpp", "engine/core/Log.h", False),
    ("game/ui/Popup.cpp", "game/level/GameController.h", True),
    ("game/persistence/GameData.cpp", "game/notifications/NotificationManager.h", True),
    ("game/board/Car.cpp", "game/level/GameController.h", False),
    ("game/level/GameController.cpp", "game/board/Car.h", False),
    ("game/scenes/LevelDump.cpp", "game/board/Car.h", False),
    ("game/sdk/Ads.cpp", "game/scenes/GameScenes.h", True),
    ("game/newfolder/Thing.cpp", "game/economy/Value.h", True),
]


class LayerCheckTest(unittest.TestCase):
    def test_cases(self):
        for file, include, refused in CASES:
            with self.subTest(file=file, include=include), tempfile.TemporaryDirectory() as root:
                path = os.path.join(root, file)
                os.makedirs(os.path.dirname(path))
                with open(path, "w") as out:
                    out.write(f'#include "{include}"\n')
                self.assertEqual(bool(check_layers.check_layers(root)), refused)

    def test_long_file_is_named(self):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "game"))
            with open(os.path.join(root, "game", "Long.cpp"), "w") as out:
                out.write("\n" * (check_layers.MAX_LINES + 1))
            self.assertEqual(len(check_layers.check_lengths(root)), 1)
            self.assertIn("game/Long.cpp", check_layers.check_lengths(root)[0])


if __name__ == "__main__":
    unittest.main()
