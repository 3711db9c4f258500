"""Merges each language's files of texts into one, filling its gaps from English.

usage: merge.py SOURCE_FOLDER OUTPUT_FOLDER LANGUAGE...
"""
import json
import sys
from pathlib import Path


class TextError(Exception):
    pass


def read_language(folder):
    """The texts of every file in the folder. A key may stand only once in all of them."""
    texts, homes = {}, {}
    for file in sorted(folder.glob("*.json")):
        try:
            members = json.loads(file.read_text(encoding="utf-8"), object_pairs_hook=tuple)
        except ValueError as error:
            raise TextError(f"{file}: {error}") from error
        if not isinstance(members, tuple):
            raise TextError(f"{file}: not a JSON object")
        for key, text in members:
            if key in texts:
                raise TextError(f'{file}: duplicate key "{key}", also in {homes[key].name}')
            if not isinstance(text, str):
                raise TextError(f'{file}: "{key}" is not a text')
            texts[key], homes[key] = text, file
    return texts


def merge(source, output, languages):
    for folder in source.iterdir():
        if folder.is_dir() and folder.name not in languages:
            raise TextError(f"{folder}: not a supported language")
    english = read_language(source / "English")
    output.mkdir(parents=True, exist_ok=True)
    for language in languages:
        merged = json.dumps(english | read_language(source / language), ensure_ascii=False, indent=0)
        (output / f"{language}.json").write_text(merged + "\n", encoding="utf-8")


if __name__ == "__main__":
    try:
        merge(Path(sys.argv[1]), Path(sys.argv[2]), sys.argv[3:])
    except TextError as fault:
        sys.exit(str(fault))
