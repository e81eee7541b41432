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
    ("game/challenges/ChallengeValue.cpp", "game/level/GameController.h", False),
    ("game/challenges/ChallengeValue.cpp", "game/board/Car.h", True),
    ("game/scenes/LevelDump.cpp", "game/board/Car.h", False),
    ("game/sdk/Ads.cpp", "game/scenes/GameScenes.h", True),
    ("game/newfolder/Thing.cpp", "game/economy/Value.h", True),
    ("game/board/Car.cpp", "<SDL2/SDL.h>", True),
    ("app/Main.cpp", "<SDL.h>", True),
    ("engine/backend/SdlBackend.cpp", "<SDL2/SDL.h>", False),
]


# (source lines, the lines refused)
LOOKUP_CASES = [
    (["    if (Board* board = Board::Instance()) board->Tick();"], [1]),
    (["    // Optional: a test world has no board.", "    if (Board* board = Board::Instance()) board->Tick();"], []),
    (["    if (Board* board = Board::Instance()) board->Tick();  // the showcase has none"], []),
    (["    if (Board* board =", "            Board::Instance())", "        board->Tick();"], [2]),
    (["    Board* board = Board::Instance();", "    if (!board) return;"], [1]),
    (["    Board* board = Board::Instance();", "    int n = 0;", "    return board ? n : 0;"], [1]),
    (["    // Optional: only a level builds them.", "    Board* board = Board::Instance();",
      "    Game* game = Game::Instance();", "    if (!board || !game) return;"], []),
    (["    Board* board = MD_REQUIRE(Board::Instance(), \"a level builds it\");", "    if (!board) return;"], []),
    (["    if (Board* board = MD_REQUIRE(Board::Instance(), \"a level builds it\")) board->Tick();"], []),
    (["    Board::Instance()->Tick();"], []),
    (["    if (Record::Instance().active) Tick();"], []),
    (["    Board* board = Board::Instance();", "    board->Tick();"], []),
    (["    Board* board = Board::Instance();", "    if (ready && board) board->Tick();"], [1]),
]


class LookupCheckTest(unittest.TestCase):
    def test_cases(self):
        for lines, refused in LOOKUP_CASES:
            with self.subTest(lines=lines):
                self.assertEqual(check_layers.silent_lookups(lines), refused)

    def test_a_file_is_named_with_its_line_unless_it_says_all_are_optional(self):
        for text, found in [("void F() {\n    if (Board* b = Board::Instance()) b->Tick();\n}\n", 1),
                            ("// " + check_layers.ALL_OPTIONAL + ".\nvoid F() {\n"
                             "    if (Board* b = Board::Instance()) b->Tick();\n}\n", 0)]:
            with tempfile.TemporaryDirectory() as root:
                os.makedirs(os.path.join(root, "game", "ui"))
                with open(os.path.join(root, "game", "ui", "Hud.cpp"), "w") as out:
                    out.write(text)
                findings = check_layers.check_lookups(root)
                self.assertEqual(len(findings), found)
                if found:
                    self.assertIn("game/ui/Hud.cpp:2", findings[0])


class LayerCheckTest(unittest.TestCase):
    def test_cases(self):
        for file, include, refused in CASES:
            with self.subTest(file=file, include=include), tempfile.TemporaryDirectory() as root:
                path = os.path.join(root, file)
                os.makedirs(os.path.dirname(path))
                with open(path, "w") as out:
                    out.write(f"#include {include}\n" if include.startswith("<") else f'#include "{include}"\n')
                self.assertEqual(bool(check_layers.check_layers(root)), refused)

    def test_long_file_is_named(self):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "game"))
            with open(os.path.join(root, "game", "Long.cpp"), "w") as out:
                out.write("\n" * (check_layers.MAX_LINES + 1))
            self.assertEqual(len(check_layers.check_lengths(root)), 1)
            self.assertIn("game/Long.cpp", check_layers.check_lengths(root)[0])

    def test_new_gameplay_edge_says_how_to_add_it(self):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "game", "challenges"))
            with open(os.path.join(root, "game", "challenges", "Stat.cpp"), "w") as out:
                out.write('#include "game/board/Car.h"\n')
            [finding] = check_layers.check_layers(root)
            self.assertIn("game/challenges includes game/board", finding)
            self.assertIn("SHARED_EDGES", finding)

    def test_every_listed_edge_is_still_used(self):
        root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
        used = set()
        for file, path in check_layers.sources(root, ["game"]):
            with open(path, encoding="utf-8") as text:
                for include in check_layers.INCLUDE.findall(text.read()):
                    if include.startswith("game/") and include.count("/") >= 2:
                        used.add((file.split("/")[1], include.split("/")[1]))
        stale = set(check_layers.SHARED_EDGES) - used
        self.assertEqual(stale, set(), "no include uses these edges any more; drop them from SHARED_EDGES")


if __name__ == "__main__":
    unittest.main()
