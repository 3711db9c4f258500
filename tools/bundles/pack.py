#!/usr/bin/env python3
"""Packs the art that is not shipped with the client into bundles, and writes the client's list of them.

usage: pack.py BUILD_FOLDER FAMILIES_JSON

Each creature family makes one bundle, and so does each other folder of BUILD_FOLDER/bundles. They go to
bundles/Android, for the sandbox to serve. src/engine/storage/Bundle.h describes the format.
"""
import hashlib
import json
import shutil
import struct
import sys
from pathlib import Path

PLATFORM = "Android"


def measured(data):
    return struct.pack(">I", len(data)) + data


def pack(files):
    entries = (measured(file.stem.encode()) + measured(file.read_bytes()) for file in files)
    return b"KVB1" + struct.pack(">I", len(files)) + b"".join(entries)


def groups(source, families):
    for family in families:
        files = [source / "creatures" / f"{stage['type']}.glb" for stage in family["stages"]]
        if not family.get("builtIn"):
            yield files[0].stem.lower(), files
    for folder in sorted(source.iterdir()):
        if folder.name not in ("creatures", PLATFORM):
            yield folder.name, sorted(folder.iterdir())


def main(build, families):
    source = Path(build) / "bundles"
    target = source / PLATFORM
    shutil.rmtree(target, ignore_errors=True)
    target.mkdir(parents=True)

    mapping = {}
    for label, files in groups(source, json.loads(Path(families).read_text(encoding="utf-8"))):
        content = pack(files)
        name = f"{label}_{hashlib.md5(content).hexdigest()}"  # a new version is a new name
        (target / name).write_bytes(content)
        mapping.update({file.stem: name for file in files})
    (Path(build) / "resources" / f"{PLATFORM}.json").write_text(json.dumps(mapping, indent=1) + "\n")


if __name__ == "__main__":
    main(*sys.argv[1:])
