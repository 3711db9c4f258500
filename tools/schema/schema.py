"""Reads the protocol's schema into plain objects, and refuses one that could not travel."""
import re
from dataclasses import dataclass, field
from pathlib import Path

# The classes that the encoding itself defines, in the order of their ids.
FIRST_ID = 4
BUILT_IN = ["any", "bool", "sbyte", "short", "int", "long", "float", "double", "string", "list", "set", "map",
            "sortedmap"]
ARITY = {"list": 1, "set": 1, "map": 2, "sortedmap": 2}


class SchemaError(Exception):
    pass


@dataclass(frozen=True)
class Type:
    name: str
    arguments: tuple = ()
    optional: bool = False

    @property
    def dynamic(self):
        return self.optional or self.name == "any"

    def walk(self):
        yield self
        for argument in self.arguments:
            yield from argument.walk()


@dataclass
class Field:
    """A message's field or a method's parameter."""
    name: str
    type: Type
    comment: str = ""
    unordered: bool = False
    secret: bool = False


@dataclass
class Enum:
    name: str
    id: int
    comment: str
    members: list


@dataclass
class Message:
    name: str
    id: int
    comment: str
    parent: str | None
    abstract: bool
    compared: bool
    fields: list


@dataclass
class Method:
    name: str
    parameters: list
    result: Type

    @property
    def stub(self):
        return self.name[0].upper() + self.name[1:]


@dataclass
class Service:
    name: str
    alias: str
    comment: str
    methods: list


@dataclass
class Schema:
    version: int = 0
    enums: dict = field(default_factory=dict)
    messages: dict = field(default_factory=dict)
    services: dict = field(default_factory=dict)

    def messages_in(self, types):
        return sorted({part.name for type_ in types for part in type_.walk() if part.name in self.messages})

    def children(self, name):
        return [message for message in self.messages.values() if message.parent == name]

    def all_fields(self, message):
        """The fields in wire order, inherited ones first."""
        return (self.all_fields(self.messages[message.parent]) if message.parent else []) + message.fields


class Parser:
    TOKEN = re.compile(r"\w+(?:\.\.\d+)?|->|\S")

    def __init__(self, path):
        self.path = path
        self.lines = path.read_text(encoding="utf-8").splitlines()
        self.tokens = [(token, number) for number, line in enumerate(self.lines)
                       for token in self.TOKEN.findall(line.partition("#")[0])]
        self.position = 0
        self.line = 0

    def fail(self, reason):
        raise SchemaError(f"{self.path}:{self.line + 1}: {reason}")

    def take(self, pattern=r"[A-Za-z]\w*"):
        if self.position == len(self.tokens):
            self.fail("unexpected end")
        token, self.line = self.tokens[self.position]
        if not re.fullmatch(pattern, token):
            self.fail(f"unexpected `{token}`")
        self.position += 1
        return token

    def accept(self, token):
        found = self.position < len(self.tokens) and self.tokens[self.position][0] == token
        return found and bool(self.take(re.escape(token)))

    def comment_on(self, line):
        return self.lines[line].partition("#")[2].strip()

    def until(self, closing, parse, separator=None):
        items = []
        while not self.accept(closing):
            if items and separator:
                self.take(separator)
            items.append(parse())
        return items

    def block(self, parse):
        self.take("{")
        return self.until("}", parse)

    def class_id(self):
        self.take("=")
        return int(self.take(r"\d+"))

    def type(self):
        name = self.take()
        arguments = self.until(">", self.type, ",") if self.accept("<") else []
        if len(arguments) != ARITY.get(name, 0):
            self.fail(f"`{name}` takes {ARITY.get(name, 0)} type arguments")
        return Type(name, tuple(arguments), self.accept("?"))

    def field(self):
        unordered, secret, type_ = self.accept("unordered"), self.accept("secret"), self.type()
        return Field(self.take(), type_, self.comment_on(self.line), unordered, secret)

    def members(self):
        token = self.take(r"[A-Z]\w*(\.\.\d+)?")
        if run := re.fullmatch(r"(\w+_)(\d+)\.\.(\d+)", token):
            return [f"{run[1]}{number}" for number in range(int(run[2]), int(run[3]) + 1)]
        return [token]

    def method(self):
        name = self.take()
        self.take(r"\(")
        return Method(name, self.until(")", self.field, ","), self.type() if self.accept("->") else Type("any"))

    def declaration(self, schema):
        abstract, compared = self.accept("abstract"), self.accept("compared")
        keyword = self.take("version|enum|message|service")
        if keyword == "version":
            schema.version = int(self.take(r"\d+"))
            return
        comment, name = self.comment_on(self.line - 1), self.take()
        if name in schema.enums or name in schema.messages or name in schema.services:
            self.fail(f"`{name}` is declared twice")
        if keyword == "enum":
            schema.enums[name] = Enum(name, self.class_id(), comment, sum(self.block(self.members), []))
        elif keyword == "message":
            id_, parent = self.class_id(), self.take() if self.accept(":") else None
            schema.messages[name] = Message(name, id_, comment, parent, abstract, compared, self.block(self.field))
        else:
            self.take("as")
            schema.services[name] = Service(name, self.take(), comment, self.block(self.method))

    def parse_into(self, schema):
        while self.position < len(self.tokens):
            self.declaration(schema)


def check_ids(schema):
    ids = sorted(declared.id for declared in [*schema.enums.values(), *schema.messages.values()])
    for expected, id_ in enumerate(ids, FIRST_ID + len(BUILT_IN)):
        if id_ != expected or id_ > 255:
            raise SchemaError(f"class ids must fill a byte's range without gaps or repeats: {id_} for {expected}")


def check_names(schema, owner, types):
    for part in (part for type_ in types for part in type_.walk()):
        if part.name not in [*BUILT_IN, "bytes", *schema.enums, *schema.messages]:
            raise SchemaError(f"{owner}: unknown type `{part.name}`")


def is_collection(type_):
    return type_.name in ARITY


def check_form(owner, type_):
    """The forms that our reader and writer handle: static, dynamic, a static collection, an optional one, and a list of
    dynamic elements, which may also be a map's value. Anything else would not compile, or would travel in a form that
    the server does not expect."""
    def plain(part):
        return not part.dynamic and not is_collection(part)

    def dynamic_element(part):
        return part.dynamic and not is_collection(part)

    if type_.name == "list" and not type_.optional and type_.arguments[0].dynamic:
        elements_fit = dynamic_element(type_.arguments[0])
    elif is_collection(type_):
        *keys, last = type_.arguments
        nested_list = (type_.name in ("map", "sortedmap") and last.name == "list" and not last.optional
                       and dynamic_element(last.arguments[0]))
        elements_fit = all(map(plain, keys)) and (plain(last) or nested_list)
    else:
        elements_fit = True
    if not elements_fit:
        raise SchemaError(f"{owner}: no form of the encoding is made for `{spell_type(type_)}`")


def spell_type(type_):
    arguments = f"<{', '.join(map(spell_type, type_.arguments))}>" if type_.arguments else ""
    return type_.name + arguments + ("?" if type_.optional else "")


def check_message(schema, message):
    if message.parent and message.parent not in schema.messages:
        raise SchemaError(f"{message.name}: unknown parent `{message.parent}`")
    check_names(schema, message.name, [each.type for each in message.fields])
    for each in message.fields:
        check_form(f"{message.name}.{each.name}", each.type)
        if each.unordered and not is_collection(each.type):
            raise SchemaError(f"{message.name}.{each.name}: only a collection can be `unordered`")
    names = [each.name for each in message.fields]
    if names != sorted(set(names)):
        raise SchemaError(f"{message.name}: fields travel in the order of their names, so write them in that order")


def check_no_recursion(schema, name, path=()):
    """The decoder bounds only the depth of `any` values, so no message may hold itself in another way."""
    if name in path:
        raise SchemaError(f"a message holds itself: {' > '.join([*path, name])}")
    message = schema.messages[name]
    for held in schema.messages_in(each.type for each in schema.all_fields(message)):
        check_no_recursion(schema, held, (*path, name))
    for child in schema.children(name):
        check_no_recursion(schema, child.name, (*path, name))


def load(folder):
    schema = Schema()
    for path in sorted(Path(folder).glob("*.schema")):
        Parser(path).parse_into(schema)
    check_ids(schema)
    for message in schema.messages.values():
        check_message(schema, message)
    for name in schema.messages:
        check_no_recursion(schema, name)
    for service in schema.services.values():
        for method in service.methods:
            check_names(schema, method.name, [method.result, *(each.type for each in method.parameters)])
    return schema
