#!/usr/bin/env python3
"""Draws the creatures on contact sheets, family by family, each labelled with its English name.

usage: sheets.py BUILD_FOLDER OUTPUT_FOLDER

icons, silhouettes and candies show every species; ancient-ELEMENT the icons of one element in their ancient look;
families a few families stage by stage at one scale, so that their growth shows; clips every clip of two of them.
"""
import json
import subprocess
import sys
import tempfile
from pathlib import Path

ELEMENTS = ("WATER", "WIND", "FIRE", "EARTH", "DUNGEON")
GROWING = 10  # families of three stages on the sheet of growth


def model_of(build, kind):
    built_in = build / "resources/monsters/models" / f"{kind}.glb"
    return built_in if built_in.exists() else build / "bundles/creatures" / f"{kind}.glb"


class Sheets:
    def __init__(self, build, output, scratch):
        self.build, self.output, self.scratch = build, output, scratch
        self.output.mkdir(parents=True, exist_ok=True)

    def named(self, folder, name, target):
        """A link to `target` that carries the name to print under it."""
        link = self.scratch / folder / f"{name}{target.suffix}"
        link.parent.mkdir(parents=True, exist_ok=True)
        link.symlink_to(target.resolve())
        return link

    def draw(self, sheet, files, *options):
        program = self.build / "bin/art-preview"
        subprocess.run([program, "-o", self.output / f"{sheet}.png", *options, *files], check=True)


def main(build, output):
    build, output = Path(build), Path(output)
    families = json.loads(Path("assets/creatures/families.json").read_text(encoding="utf-8"))
    monsters = build / "resources/monsters"
    with tempfile.TemporaryDirectory() as scratch:
        sheets = Sheets(build, output, Path(scratch))
        species = [(family, stage) for family in families for stage in family["stages"]]

        def pictures(folder, source):
            return [sheets.named(folder, stage["name"], source / f"{stage['type']}.png") for _, stage in species]

        sheets.draw("icons", pictures("icons", monsters / "icons"), "--size", "112", "--columns", "18")
        sheets.draw("silhouettes", pictures("silhouettes", monsters / "silhouettes"), "--size", "80", "--columns", "24")
        candy = build / "resources/UI/Sprites/Candy"
        first = [family["stages"][0] for family in families]
        candies = [sheets.named("candies", stage["name"], candy / f"{stage['type']}.svg") for stage in first]
        sheets.draw("candies", candies, "--size", "80", "--columns", "20")

        icons = dict(zip((stage["type"] for _, stage in species), pictures("ancient", monsters / "icons")))
        for element in ELEMENTS:
            own = [icons[stage["type"]] for family, stage in species if family["element"] == element]
            under, over = (monsters / f"ancient/{element}_{layer}.png" for layer in ("bottom", "top"))
            sheets.draw(f"ancient-{element}", own, "--under", under, "--over", over, "--size", "96", "--columns", "15")

        grown = [family for family in families if len(family["stages"]) == 3]
        chosen = grown[:: max(1, len(grown) // GROWING)][:GROWING]
        stages = [stage for family in chosen for stage in family["stages"]]
        models = [sheets.named("models", stage["name"], model_of(build, stage["type"])) for stage in stages]
        sheets.draw("families", models, "--one-scale", "--size", "176", "--columns", "6")
        for family in (families[0], families[-1]):
            kind = family["stages"][0]["type"]
            sheets.draw(f"clips-{kind}", [model_of(build, kind)], "--clips", "all", "--size", "128", "--columns", "8")


if __name__ == "__main__":
    main(*sys.argv[1:])
