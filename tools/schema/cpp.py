"""How the schema's types and the frame of a file are written in C++."""

NUMBERS = {"bool": "bool", "sbyte": "std::int8_t", "short": "std::int16_t", "int": "int", "long": "std::int64_t",
           "float": "float", "double": "double"}
OTHERS = {"any": "WireValue", "string": "std::string", "bytes": "Bytes", "list": "std::vector", "set": "OrderedSet",
          "map": "OrderedMap", "sortedmap": "SortedMap"}
NOTICE = "// Generated from src/protocol/schema by tools/schema. Do not edit."


def spell(schema, type_, scope=""):
    """`scope` qualifies the schema's own names, for places where a method's name could hide one."""
    if type_.name in schema.messages:
        return f"Ptr<{scope}{type_.name}>"
    text = NUMBERS.get(type_.name) or OTHERS.get(type_.name) or scope + type_.name
    if type_.arguments:
        text += f"<{', '.join(spell(schema, argument, scope) for argument in type_.arguments)}>"
    return f"std::optional<{text}>" if type_.optional else text


def is_scalar(schema, type_):
    return not type_.optional and (type_.name in NUMBERS or type_.name in schema.enums)


def message_headers(names):
    return [f"protocol/messages/{name}.h" for name in names]


def source(includes, lines, namespace="KorvelithGo", top=()):
    head = [*top, NOTICE, *(["#pragma once"] if top else []), ""]
    head += [f'#include "{path}"' for path in sorted(set(includes))]
    return "\n".join([*head, "", f"namespace {namespace} {{", "", *lines, "", f"}} // namespace {namespace}", ""])


def header(purpose, includes, lines, namespace="KorvelithGo"):
    return source(includes, lines, namespace, [f"// {purpose}"])
