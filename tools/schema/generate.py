#!/usr/bin/env python3
"""Generates the protocol's C++ code from its schema."""
import argparse
import sys
from pathlib import Path

import messages
import schema
import services


def synchronize(folder, files):
    """Makes `folder` hold exactly `files`, touching none that is right already, so that little is compiled again."""
    for stale in [path for path in folder.rglob("*.*") if path.relative_to(folder).as_posix() not in files]:
        stale.unlink()
    for name, text in files.items():
        path = folder / name
        if not path.exists() or path.read_text(encoding="utf-8") != text:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("protocol", type=Path, help="the folder with schema/ and the hand-written messages/")
    parser.add_argument("output", type=Path, help="a folder of its own: other files in it are deleted")
    arguments = parser.parse_args()
    try:
        loaded = schema.load(arguments.protocol / "schema")
    except schema.SchemaError as error:
        sys.exit(str(error))
    hand_written = {path.stem for path in (arguments.protocol / "messages").glob("*.h")}
    synchronize(arguments.output, messages.files(loaded, hand_written) | services.files(loaded))


if __name__ == "__main__":
    main()
