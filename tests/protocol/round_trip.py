#!/usr/bin/env python3
"""Encodes random values of every class of the schema, sharing no code with the client's encoding.

    round_trip.py check KORVELITH_WIRE   each must be encoded again to the same bytes, and print the expected JSON
    round_trip.py corpus FOLDER          writes them out as the fuzzer's seeds
"""
import json
import math
import random
import struct
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "schema"))
from schema import BUILT_IN, FIRST_ID, Type, load

SCHEMA = load(ROOT / "src" / "protocol" / "schema")
IDS = {name: id_ for id_, name in enumerate(BUILT_IN, FIRST_ID)}
IDS |= {name: declared.id for name, declared in (SCHEMA.enums | SCHEMA.messages).items()}
INTEGERS = {"sbyte": 1, "short": 2, "int": 4, "long": 8}
TEXTS = ["a", "key.item", "\0", "\n", '"', "\\", "é", "€", "😀", "\ud83d!", "!\ude00"]
SAMPLES_OF_EACH = 8
UNTYPED_SAMPLES = 64  # as call arguments and the arguments of errors travel
rng = random.Random(1)

# Each of the functions below makes a value, and returns its bytes with what its JSON should hold.


def text():
    value = "".join(rng.choices(TEXTS, k=rng.randrange(4)))
    utf16 = value.encode("utf-16-be", "surrogatepass")
    units = struct.unpack(f">{len(utf16) // 2}H", utf16)
    data = b"".join(chr(unit).encode("utf-8", "surrogatepass") if unit else b"\xc0\x80" for unit in units)
    return struct.pack(">H", len(data)) + data, value


def real(code):
    value = rng.choice([rng.randrange(-4000, 4000) / 8] * 6 + [math.nan, math.inf, -math.inf, -0.0])
    return struct.pack(code, value), value if math.isfinite(value) else json.dumps(value)


def counted(elements):
    return struct.pack(">H", len(elements)) + b"".join(data for data, _ in elements), [each for _, each in elements]


def several(type_):
    return [field(type_) for _ in range(rng.randrange(4))]


def distinct(type_):
    return list(dict(several(type_)).items())


def entries(type_):
    keys = distinct(type_.arguments[0])
    if type_.name == "sortedmap":
        keys = sorted((key for key in keys if not isinstance(key[1], str)), key=lambda key: key[1])
    pairs = [(key, field(type_.arguments[1])) for key in keys]
    return counted([(key[0] + value[0], [key[1], value[1]]) for key, value in pairs])


def static(type_):
    name = type_.name
    if name in SCHEMA.messages:
        fields = {each.name: field(each.type) for each in SCHEMA.all_fields(SCHEMA.messages[name])}
        return (b"".join(data for data, _ in fields.values()),
                {"$type": name} | {key: value for key, (_, value) in fields.items()})
    if name in SCHEMA.enums:
        ordinal, member = rng.choice(list(enumerate(SCHEMA.enums[name].members)))
        return struct.pack(">h", ordinal), member
    if name in INTEGERS:
        data = rng.randbytes(INTEGERS[name])
        return data, int.from_bytes(data, "big", signed=True)
    return {
        "bool": lambda: rng.choice([(b"\0", False), (b"\1", True)]),
        "float": lambda: real(">f"),
        "double": lambda: real(">d"),
        "string": text,
        "bytes": lambda: counted(several(Type("sbyte"))),
        "list": lambda: counted(several(type_.arguments[0])),
        "set": lambda: counted(distinct(type_.arguments[0])),
        "map": lambda: entries(type_),
        "sortedmap": lambda: entries(type_),
    }[name]()


# The primitive arrays by their id, with the static form of their elements.
PRIMITIVE_ARRAYS = {1: "sbyte", 2: "short", 3: "int", 4: "long", 5: "float", 6: "double", 7: "bool"}


def untyped(depth=0):
    """A value of a class that only its bytes name, as the arguments of an error carry them, nested a little."""
    def some(make):
        return [make() for _ in range(rng.randrange(4))]

    def element():
        return (b"\0", None) if rng.random() < 0.3 else untyped(depth + 1)

    def keys(name):
        return list(dict(some(lambda: dynamic(Type(name)))).items())

    kind = rng.choice([*INTEGERS, "bool", "double", "string", "ItemType", "GeoCoords"]
                      + (["list", "objects", "set", "map", "sortedmap", "array"] if depth < 2 else []))
    if kind in ("list", "objects"):
        data, value = counted(some(element))
        return (b"\x0d" if kind == "list" else b"\x02\x04") + data, value
    if kind == "set":
        data, value = counted(keys("int"))
    elif kind in ("map", "sortedmap"):
        entries = [(key, element()) for key in keys("long" if kind == "sortedmap" else "string")]
        if kind == "sortedmap":
            entries.sort(key=lambda entry: entry[0][1])
        data, value = counted([(key[0] + each[0], [key[1], each[1]]) for key, each in entries])
    elif kind == "array":
        primitive = rng.choice(list(PRIMITIVE_ARRAYS))
        data, value = counted(some(lambda: static(Type(PRIMITIVE_ARRAYS[primitive]))))
        return bytes([3, primitive]) + data, value
    else:
        return dynamic(Type(kind))
    return bytes([IDS[kind]]) + data, value


def dynamic(type_):
    if type_.name == "any":
        return untyped()
    if type_.name in SCHEMA.messages and SCHEMA.messages[type_.name].abstract:
        type_ = Type(rng.choice(SCHEMA.children(type_.name)).name)
    data, value = static(type_)
    return bytes([IDS[type_.name]]) + data, value


def field(type_):
    if not type_.dynamic:
        return static(type_)
    return (b"\0", None) if rng.random() < 0.3 else dynamic(type_)


def samples():
    for enum in SCHEMA.enums.values():
        for ordinal, member in enumerate(enum.members):
            yield struct.pack(">Bh", enum.id, ordinal), member
    for message in SCHEMA.messages.values():
        for _ in range(0 if message.abstract else SAMPLES_OF_EACH):
            yield dynamic(Type(message.name))
    for _ in range(UNTYPED_SAMPLES):
        yield untyped()


def check(program):
    cases = list(samples())

    def run(command):
        lines = ["not hex", *(data.hex() for data, _ in cases)]
        printed = subprocess.run([program, command], input="\n".join(lines), capture_output=True, check=True,
                                 encoding="utf-8").stdout.splitlines()
        assert printed[0].startswith("error: "), printed[0]
        return printed[1:]

    for (data, value), recoded, decoded in zip(cases, run("recode"), run("decode"), strict=True):
        assert recoded == data.hex(), f"{data.hex()} came back as {recoded}"
        # Compared as texts, since 1 equals 1.0 and True, and objects are equal in any order.
        assert json.dumps(json.loads(decoded)) == json.dumps(value), f"{decoded} is not {json.dumps(value)}"
    print(f"{len(cases)} values round-trip")


def corpus(folder):
    Path(folder).mkdir(exist_ok=True)
    for number, (data, _) in enumerate(samples()):
        (Path(folder) / f"class-{data[0]}-{number}").write_bytes(data)


if __name__ == "__main__":
    {"check": check, "corpus": corpus}[sys.argv[1]](sys.argv[2])
