#!/usr/bin/env python3
"""The schema refuses what could not travel, before any C++ is generated from it."""
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "schema"))
import schema  # noqa: E402


def load(fields, more=""):
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "test.schema").write_text(
            f"version 1\nmessage A = 17 {{\n{fields}\n}}\nmessage B = 18 {{\n    int x\n}}\n{more}", encoding="utf-8")
        return schema.load(folder)


class Refusals(unittest.TestCase):
    def test_forms_that_the_encoding_has(self):
        for fields in ["list<B?> a", "list<any> a", "list<int?> a", "list<int>? a", "map<B, int>? a", "bytes a",
                       "map<int, bytes> a", "map<int, list<B?>> a", "sortedmap<float, list<any>> a",
                       "unordered list<B>? a", "B? a", "any a"]:
            with self.subTest(fields):
                load(fields)

    def test_nesting_that_it_has_not(self):
        for fields in ["map<string, any> a", "map<B?, int> a", "set<B?> a", "list<B?>? a", "list<list<int>> a",
                       "map<int, list<int>> a", "map<int, list<B?>?> a", "map<int, set<any>> a"]:
            with self.subTest(fields), self.assertRaisesRegex(schema.SchemaError, "no form of the encoding"):
                load(fields)

    def test_other_mistakes(self):
        cases = {
            "int b\n    int a": "in the order of their names",
            "unordered int a": "only a collection",
            "C a": "unknown type `C`",
            "list<int, int> a": "takes 1 type arguments",
        }
        for fields, reason in cases.items():
            with self.subTest(fields), self.assertRaisesRegex(schema.SchemaError, reason):
                load(fields)
        with self.assertRaisesRegex(schema.SchemaError, "without gaps"):
            load("int a", "message C = 20 {\n}\n")
        with self.assertRaisesRegex(schema.SchemaError, "holds itself: A > C > A"):
            load("C? a", "message C = 19 {\n    A? a\n}\n")


if __name__ == "__main__":
    unittest.main()
