#!/usr/bin/env python3
"""Every cause that the sandbox refuses a call with has an English text, which the client shows."""
import json
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
REFUSAL = re.compile(r'Refusal\("([A-Z0-9_]+)"')


def main():
    causes = {cause for file in (ROOT / "sandbox").rglob("*.cpp") for cause in REFUSAL.findall(file.read_text())}
    texts = {}
    for folder in (ROOT / "assets" / "text" / "English", ROOT / "assets" / "sandbox" / "texts" / "English"):
        for file in folder.glob("*.json"):
            texts |= json.loads(file.read_text(encoding="utf-8"))
    missing = sorted(cause for cause in causes if f"key.ServiceException.Cause.{cause}" not in texts)
    if not causes:
        sys.exit("no refusals found: the pattern has gone stale")
    if missing:
        sys.exit("causes without a text: " + ", ".join(missing))
    print(f"{len(causes)} causes, each with its text")


if __name__ == "__main__":
    main()
