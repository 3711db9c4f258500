#!/usr/bin/env python3
"""Every cause that the sandbox refuses a call with has an English text, which the client shows."""
import json
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
REFUSAL = re.compile(r"\bRefusal\(")
CAUSE = re.compile(r'"([A-Z0-9_]+)"')


def first_argument(source, start):
    """The text of the call's first argument, from just after its opening bracket."""
    depth = 0
    quoted = False
    for end in range(start, len(source)):
        char = source[end]
        if quoted:
            quoted = char != '"' or source[end - 1] == "\\"
        elif char == '"':
            quoted = True
        elif char in "([{":
            depth += 1
        elif char in ")]}" and depth:
            depth -= 1
        elif char in ",)" and not depth:
            return source[start:end]
    return source[start:]


def refusals():
    """Each cause named in a refusal, and the refusals whose cause this cannot read."""
    causes, unread = set(), []
    for file in sorted(path for path in (ROOT / "sandbox").rglob("*") if path.suffix in (".cpp", ".h")):
        source = file.read_text()
        for found in REFUSAL.finditer(source):
            argument = first_argument(source, found.end())
            if argument.startswith("const "):
                continue  # the constructor's own declaration
            named = CAUSE.findall(argument)
            causes |= set(named)
            if not named:
                unread.append(f"{file.relative_to(ROOT)}: Refusal({argument.strip()})")
    return causes, unread


def main():
    causes, unread = refusals()
    texts = {}
    for folder in (ROOT / "assets" / "text" / "English", ROOT / "assets" / "sandbox" / "texts" / "English"):
        for file in folder.glob("*.json"):
            texts |= json.loads(file.read_text(encoding="utf-8"))
    missing = sorted(cause for cause in causes if f"key.ServiceException.Cause.{cause}" not in texts)
    if not causes:
        sys.exit("no refusals found: the pattern has gone stale")
    if unread:
        sys.exit("refusals whose cause is not written out: " + "; ".join(unread))
    if missing:
        sys.exit("causes without a text: " + ", ".join(missing))
    print(f"{len(causes)} causes, each with its text")


if __name__ == "__main__":
    main()
