#!/usr/bin/env python3
"""Every language has every English text, in the same file, with the same placeholders.

usage: translations_test.py TEXT_FOLDER...; TEXT_LANGUAGES=German,French checks only those.
Each folder holds a folder of files for each language.
"""
import json
import os
import re
import sys
import unittest
from collections import Counter
from pathlib import Path

LANGUAGES = ["Russian", "Bulgarian", "Czech", "German", "Spanish", "French", "Italian", "Dutch", "Polish",
             "SerboCroatian", "Turkish", "Slovenian", "Slovak", "Hungarian", "Portuguese", "Ukrainian", "Japanese",
             "Korean"]
if os.environ.get("TEXT_LANGUAGES"):
    LANGUAGES = os.environ["TEXT_LANGUAGES"].split(",")

# A composite-format placeholder, with its format: {0}, {1:F0}. Doubled braces are literal.
PLACEHOLDER = re.compile(r"(?<!\{)\{(\d+(?::[^{}]*)?)\}(?!\})")
ROOT = Path(__file__).resolve().parents[2]
FOLDERS = [Path(argument) for argument in sys.argv[1:]] or [ROOT / "assets" / "text", ROOT / "assets" / "sandbox" / "texts"]
del sys.argv[1:]


def placeholders(text):
    return Counter(PLACEHOLDER.findall(text))


def placeholders_of_each_form(text):
    """Those of every form of a text of forms by count ("one: {0} coin | other: {0} coins"), which each form keeps."""
    return {frozenset(placeholders(form.partition(":")[2])) for form in text.split("|")}


def braces_balance(text):
    """Single braces only as placeholders: what is left after removing them and doubled ones."""
    rest = PLACEHOLDER.sub("", text.replace("{{", "").replace("}}", ""))
    return "{" not in rest and "}" not in rest


def read(file):
    return json.loads(file.read_text(encoding="utf-8"))


class Translations(unittest.TestCase):
    def setUp(self):
        self.english = {folder: {file.name: read(file) for file in sorted((folder / "English").glob("*.json"))}
                        for folder in FOLDERS}
        for folder, texts in self.english.items():
            self.assertTrue(texts, f"{folder} has no English texts")

    def test_the_placeholder_reading_itself(self):
        self.assertEqual(placeholders("{0} of {1:F0}, {0}"), Counter({"0": 2, "1:F0": 1}))
        self.assertEqual(placeholders("{{0}} {2}"), Counter({"2": 1}))
        self.assertEqual(placeholders_of_each_form("one: {0} coin | other: {0} coins"), {frozenset({"0"})})
        self.assertEqual(len(placeholders_of_each_form("one: a coin | other: {0} coins")), 2)
        self.assertTrue(braces_balance("a {{b}} {0:D2}"))
        self.assertFalse(braces_balance("a {b"))

    def test_english_itself_formats(self):
        for files in self.english.values():
            for name, texts in files.items():
                for key, text in texts.items():
                    with self.subTest(file=name, key=key):
                        self.assertTrue(braces_balance(text), text)

    def test_every_language_has_every_key_with_its_placeholders(self):
        for root, files in self.english.items():
            for language in LANGUAGES:
                self.check(root / language, files)

    def check(self, folder, files):
        language = folder.name
        with self.subTest(language=language):
            self.assertTrue(folder.is_dir(), f"{folder} is missing")
            self.assertEqual({file.name for file in folder.glob("*.json")}, set(files), "the same files as English")
        for name, english in files.items():
            if not (folder / name).is_file():
                continue
            translated = read(folder / name)
            with self.subTest(language=language, file=name):
                self.assertEqual(set(translated) - set(english), set(), "keys that English lacks")
                self.assertEqual(set(english) - set(translated), set(), "keys left untranslated")
            for key in english.keys() & translated.keys():
                with self.subTest(language=language, key=key):
                    source, text = english[key], translated[key]
                    self.assertIsInstance(text, str)
                    self.assertTrue(text.strip() or not source.strip(), "an empty text")
                    if key.endswith(".plural"):
                        self.assertEqual(placeholders_of_each_form(text), placeholders_of_each_form(source), text)
                    else:
                        self.assertEqual(placeholders(text), placeholders(source), text)
                    self.assertTrue(braces_balance(text), text)
                    self.assertEqual(text.startswith("@"), source.startswith("@"), "a reference stays one")
                    if source.startswith("@"):
                        self.assertEqual(text, source, "a reference names the same key")


if __name__ == "__main__":
    unittest.main(verbosity=1)
