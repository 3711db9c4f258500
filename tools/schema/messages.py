"""Generates the enumerations, the messages' bases with their readers and writers, and the registry of classes."""
import cpp
from schema import BUILT_IN, FIRST_ID


def enums_header(schema):
    lines = []
    for enum in schema.enums.values():
        lines += [f"/// {enum.comment}", f"enum class {enum.name} {{", *(f"    {name}," for name in enum.members), "};",
                  "template <>", f"struct EnumTraits<{enum.name}> {{",
                  f"    static constexpr ClassId classId{{{enum.id}}};",
                  f"    static constexpr int count = {len(enum.members)};", "};", ""]
    return cpp.header("The enumerations of the protocol.", ["protocol/EnumTraits.h"], lines)


def forward_header(schema):
    return cpp.header("Declares every message, for headers that only pass them on.",
                      ["protocol/Enums.h", "protocol/Ptr.h"], [f"class {name};" for name in sorted(schema.messages)])


def field_declaration(schema, field):
    initial = "{}" if cpp.is_scalar(schema, field.type) else ""
    notes = [field.comment] if field.comment else []
    if field.type.optional and field.type.name in schema.messages:
        notes.append("may be absent")
    comment = f" ///< {'; '.join(notes)}" if notes else ""
    return f"    {cpp.spell(schema, field.type)} {field.name}{initial};{comment}"


def field_visitor(schema, message):
    return ["", "    /// Calls `visit(name, field)` for each wire field, those of the parent too.",
            "    void Fields(auto&& visit) {",
            *(f'        visit("{field.name}", {field.name});' for field in schema.all_fields(message)), "    }"]


def base_header(schema, message):
    types = [field.type for field in message.fields]
    includes = ["protocol/Collections.h", "protocol/Enums.h", "protocol/FObject.h"]
    includes += cpp.message_headers(schema.messages_in(types) + ([message.parent] if message.parent else []))
    if any(part.name == "any" for type_ in types for part in type_.walk()):
        includes.append("protocol/WireValue.h")

    lines = [f"class {message.name}Base : public {message.parent or 'FObject'} {{", "public:",
             f"    static constexpr ClassId classId{{{message.id}}};", "",
             *(field_declaration(schema, field) for field in message.fields), ""]
    if not message.abstract:
        lines += ["    ClassId GetClassId() const override { return classId; }",
                  "    Ptr<FObject> Clone() const override;"]
    if message.fields:
        lines += ["    void ReadExternal(FInputStream& stream) override;",
                  "    void WriteExternal(FOutputStream& stream) const override;",
                  "    void ListFields(std::vector<NamedValue>& fields) const override;"]
    if message.compared:
        lines += ["    bool Equals(const FObject& other) const override;",
                  "    std::size_t GetHashCode() const override;"]
    if message.fields:
        lines += field_visitor(schema, message)
    lines += ["", "protected:", f"    {message.name}Base() = default;", "};"]
    return cpp.header(f"The wire fields of {message.name}.", includes, lines, "KorvelithGo::Gen")


def plain_header(schema, message):
    final = "" if schema.children(message.name) else " final"
    return cpp.header(message.comment, [f"protocol/gen/{message.name}Base.h"],
                      [f"class {message.name}{final} : public Gen::{message.name}Base {{}};"])


def form(type_):
    if type_.dynamic:
        return "Dynamic"
    return "DynamicElements" if type_.name == "list" and type_.arguments[0].dynamic else "Static"


def over_fields(schema, signature, inherited, statement):
    """One member function of every message that has fields: the parent's part, then a statement for each field."""
    lines = []
    for message in schema.messages.values():
        if message.fields:
            parent = [f"    {message.parent}::{inherited};"] if message.parent else []
            lines += [f"void {message.name}Base::{signature} {{", *parent,
                      *(f"    {statement(field)};" for field in message.fields), "}", ""]
    return lines


def readers(schema):
    return over_fields(schema, "ReadExternal(FInputStream& stream)", "ReadExternal(stream)",
                       lambda field: f"stream.Read{form(field.type)}({field.name})")


def writers(schema):
    return over_fields(schema, "WriteExternal(FOutputStream& stream) const", "WriteExternal(stream)",
                       lambda field: f"stream.Write{form(field.type)}({field.name})")


def field_lists(schema):
    helper = ["template <class T>",
              "[[gnu::noinline]] static void Add(std::vector<NamedValue>& fields, const char* name, const T& value) {",
              "    fields.push_back({name, value});", "}", ""]
    return helper + over_fields(schema, "ListFields(std::vector<NamedValue>& fields) const", "ListFields(fields)",
                                lambda field: f'Add(fields, "{field.name}", {field.name})')


def copies_and_comparisons(schema):
    lines = []
    for message in schema.messages.values():
        name, fields = message.name, schema.all_fields(message)
        if not message.abstract:
            lines += [f"Ptr<FObject> {name}Base::Clone() const {{",
                      f"    return New<{name}>(static_cast<const {name}&>(*this));", "}", ""]
        if message.compared:
            tests = [f"{'SameInAnyOrder' if each.unordered else 'SameValue'}({each.name}, that.{each.name})"
                     for each in fields]
            lines += [f"bool {name}Base::Equals(const FObject& other) const {{",
                      "    if (other.GetClassId() != GetClassId()) return false;",
                      f"    const auto& that = static_cast<const {name}Base&>(other);",
                      "    return " + " &&\n           ".join(tests) + ";", "}", "",
                      f"std::size_t {name}Base::GetHashCode() const {{",
                      f"    return HashOfAll({', '.join(each.name for each in fields)});", "}", ""]
    return lines


def registry(schema):
    lines = ["template <class T>", "static Ptr<FObject> Create() {", "    return New<T>();", "}", ""]
    rows = {id_: f'"{name}"' for id_, name in enumerate(BUILT_IN, FIRST_ID)}
    for enum in schema.enums.values():
        lines += [f"constexpr std::string_view membersOf{enum.name}[] = {{",
                  *(f'    "{member}",' for member in enum.members), "};", ""]
        rows[enum.id] = f'"{enum.name}", membersOf{enum.name}'
    for message in schema.messages.values():
        create = "nullptr" if message.abstract else f"Create<{message.name}>"
        parent = f", {message.parent}::classId" if message.parent else ""
        rows[message.id] = f'"{message.name}", {{}}, {create}{parent}'
    return lines + ["constexpr ClassInfo classes[] = {",
                    *(f"    {{ClassId{{{id_}}}, {row}}}," for id_, row in sorted(rows.items())), "};", "",
                    "constinit const std::span<const ClassInfo> FGameObjects::CLASSES = classes;"]


def files(schema, hand_written):
    """The text of each file by its path. `hand_written` names the messages that have a header of their own."""
    def with_all_messages(include, lines, namespace="KorvelithGo::Gen"):
        return cpp.source([include, *cpp.message_headers(schema.messages)], lines, namespace)

    result = {
        "protocol/Enums.h": enums_header(schema),
        "protocol/Forward.h": forward_header(schema),
        "protocol/Version.h": cpp.header("The version of the schema.", [],
                                         [f"inline constexpr unsigned schemaVersion = {schema.version};"],
                                         "KorvelithGo::Gen"),
        "protocol/Readers.cpp": with_all_messages("protocol/encoding/FInputStream.h", readers(schema)),
        "protocol/Writers.cpp": with_all_messages("protocol/encoding/FOutputStream.h", writers(schema)),
        "protocol/FieldLists.cpp": with_all_messages("protocol/WireValue.h", field_lists(schema)),
        "protocol/Copies.cpp": with_all_messages("protocol/Equality.h", copies_and_comparisons(schema)),
        "protocol/Registry.cpp": with_all_messages("protocol/encoding/FGameObjects.h", registry(schema), "KorvelithGo"),
    }
    for message in schema.messages.values():
        result[f"protocol/gen/{message.name}Base.h"] = base_header(schema, message)
        if message.name not in hand_written:
            result[f"protocol/messages/{message.name}.h"] = plain_header(schema, message)
    return result
