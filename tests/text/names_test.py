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
    (re.compile(r"\bpotions?\b", re.IGNORECASE), "draught"),
    (re.compile(r"\borbs?\b", re.IGNORECASE), "ball"),
    (re.compile(r"\b(Tide|Gale|Ember|Stone|Shadow|Star) rune\b"), "the rune's own name, as Tide Rune"),
]

# Things that several texts name alone, each of which every language must name in one way too.
NAMES = ["Artifacts", "Bag", "Bestiary", "Bonus machine", "Contest", "Creatures", "Dust", "Experience", "Incubators",
         "Journal", "My arenas", "Ratings", "Runes", "Shop"]


class Names(unittest.TestCase):
    def test_the_variants_are_refused_only_where_they_stand(self):
        def refused(text):
            return [name for pattern, name in REFUSED if pattern.search(text)]

        self.assertEqual(refused("Stardust I"), ["Dust"])
        self.assertEqual(refused("Spin the waystone once more."), ["stop"])
        self.assertEqual(refused("+500XP"), ["a blank before XP"])
        self.assertEqual(refused("You have no healing potions."), ["draught"])
        self.assertEqual(refused("Stone rune, then Shadow Rune"), ["the rune's own name, as Tide Rune"])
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

    def test_every_language_names_each_thing_one_way(self):
        def texts(language):
            found = {}
            for file in sorted((FOLDERS[0] / language).glob("*.json")):
                found.update(json.loads(file.read_text(encoding="utf-8")))
            return found

        english = texts("English")
        for language in sorted(folder.name for folder in FOLDERS[0].iterdir() if folder.name != "English"):
            translated = texts(language)
            for name in NAMES:
                keys = [key for key, text in english.items() if text == name]
                self.assertGreater(len(keys), 1, f"{name} no longer names several texts")
                with self.subTest(language=language, name=name):
                    self.assertEqual(len({translated.get(key) for key in keys}), 1,
                                     {key: translated.get(key) for key in keys})


if __name__ == "__main__":
    unittest.main(verbosity=1)
