#!/usr/bin/env python3
"""Two virtual hours of play, after two hours that fill every cache: the growth of memory and of live objects.

Each round catches a creature, looks at it in the storage, opens the bag, fights a wild creature and rests a few
minutes. The driver's clock is virtual, so the four hours take a minute or two.
usage: bench-soak [BUILD_FOLDER]
"""
import json
import subprocess
import sys
import tempfile
from pathlib import Path

ROUND = """sandbox give MAGIC_BALL_SIMPLE 3
catch MONSTER_FIRE_1
expect Ball
wait 3
sandbox next-throw caught
drag Ball 0,700 0.12
expect GotchaOk
tap GotchaOk
wait 3
to-map
tap MainMenuButton
tap MainMenuDialog/Creatures
expect Storage/CreatureTile
tap Storage/CreatureTile[1]
expect CreatureDetailsPanel
wait 2
to-map
tap MainMenuButton
tap Bag
wait 1
to-map
sandbox encounter MONSTER_WATER_1 3
battle encounter
expect CountDown
wait 4
""" + "tap 540,1200\nwait 0.5\n" * 40 + """wait 5
to-map
wait 180
"""
# A round lasts at least five and a half minutes of the game's clock: 22 of them, two hours.
ROUNDS_PER_HALF = 22
FRAMES_PER_SECOND = 60


def play(driver, script):
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder, "soak.journey")
        path.write_text(script, encoding="utf-8")
        run = subprocess.run([str(driver), "--shots", folder, str(path)], capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit("the play failed:\n" + run.stdout[-3000:] + run.stderr[-3000:])
    return [json.loads(line) for line in run.stdout.splitlines() if line.startswith("{")]


def report(what, measured, target, unit):
    met = "met" if measured <= target else "MISSED"
    print(f"{what:<66} {measured:>10.5g} {unit:<10} target <= {target:<7g} {met}")


def main():
    build = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent
    driver = build / "bin" / "korvelith-drive"
    script = "sandbox player\nstart\ntap Ok\nwait 5\n" + (ROUND + "stats\n") * (2 * ROUNDS_PER_HALF)
    stats = play(driver, script)
    first, second = stats[:ROUNDS_PER_HALF], stats[ROUNDS_PER_HALF:]
    warm, end = first[-1], second[-1]
    hours = sum(entry["frames"] for entry in second) / FRAMES_PER_SECOND / 3600
    print(f"{'play measured, virtual hours':<66} {hours:>10.3g}")
    report("two virtual hours of play, growth of memory", 100 * (end["memoryMiB"] / warm["memoryMiB"] - 1), 5, "%")
    report("two virtual hours of play, growth of live objects", 100 * (end["objects"] / warm["objects"] - 1), 5, "%")


if __name__ == "__main__":
    main()
