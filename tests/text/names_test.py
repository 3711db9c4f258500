#!/usr/bin/env python3
"""The English texts call each thing by one name: a variant once replaced must not come back.

usage: names_test.py TEXT_FOLDER...; each folder holds an English folder of files.
"""
import json
import re
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
FOLDERS = [Path(argument) for argument in sys.argv[1:]] or [ROOT / "assets" / "text", ROOT / "assets" / "sandbox" / "texts"]
del sys.argv[1:]

# A refused variant and the name the game uses for that thing.
REFUSED = [
    (re.compile(r"\bstardust\b", re.IGNORECASE), "Dust"),
    (re.compile(r"\bwaystones?\b", re.IGNORECASE), "stop"),
    (re.compile(r"\bcreature book\b", re.IGNORECASE), "Bestiary"),
    (re.compile(r"\bmy places\b", re.IGNORECASE), "My arenas"),
    (re.compile(r"\d(XP)\b"), "a blank before XP"),
]


class Names(unittest.TestCase):
    def test_the_variants_are_refused_only_where_they_stand(self):
        def refused(text):
            return [name for pattern, name in REFUSED if pattern.search(text)]

        self.assertEqual(refused("Stardust I"), ["Dust"])
        self.assertEqual(refused("Spin the waystone once more."), ["stop"])
        self.assertEqual(refused("+500XP"), ["a blank before XP"])
        self.assertEqual(refused("Dust to power up; Heal them; 1200 / 5000 XP; Healing Draught; My arenas"), [])

    def test_english_uses_one_name_for_each_thing(self):
        for folder in FOLDERS:
            files = sorted((folder / "English").glob("*.json"))
            self.assertTrue(files, f"{folder} has no English texts")
            for file in files:
                for key, text in json.loads(file.read_text(encoding="utf-8")).items():
                    for pattern, name in REFUSED:
                        with self.subTest(file=file.name, key=key):
                            self.assertIsNone(pattern.search(text), f"{text!r}: the game says {name}")


if __name__ == "__main__":
    unittest.main(verbosity=1)
