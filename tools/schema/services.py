"""Generates the typed descriptions of the remote methods, and the client's stubs that call them."""
import cpp

SCOPE = "KorvelithGo::"


def mask(method, marked):
    return sum(1 << position for position, parameter in enumerate(method.parameters) if marked(parameter))


def methods_header(schema):
    lines = []
    for service in schema.services.values():
        lines += [f"/// {service.comment}", f"namespace {service.name} {{"]
        for method in service.methods:
            parameters = ", ".join(f"{cpp.spell(schema, each.type, SCOPE)} {each.name}" for each in method.parameters)
            optional = mask(method, lambda each: each.type.dynamic)
            secret = mask(method, lambda each: each.secret)
            result = cpp.spell(schema, method.result, SCOPE)
            lines += [f"inline constexpr Method<{result}({parameters})> {method.stub}{{",
                      f'    {{"{service.name}", "{method.name}", {optional:#b}, {secret:#b}}}}};']
        lines += [f"}} // namespace {service.name}", ""]
    includes = ["protocol/Forward.h", "protocol/Method.h", "protocol/WireValue.h"]
    return cpp.header("Every remote method with its types.", includes, lines, "KorvelithGo::Methods")


def methods_source(schema):
    rows = [f"    Methods::{service.name}::{method.stub}," for service in schema.services.values()
            for method in service.methods]
    lines = ["constexpr MethodInfo methods[] = {", *rows, "};", "",
             "std::span<const MethodInfo> AllMethods() {", "    return methods;", "}"]
    return cpp.source(["protocol/Methods.h"], lines)


def stub_signature(schema, method, owner=""):
    def parameter(each):
        spelled = cpp.spell(schema, each.type, SCOPE)
        return f"{spelled} {each.name}" if cpp.is_scalar(schema, each.type) else f"const {spelled}& {each.name}"

    parameters = ", ".join(parameter(each) for each in method.parameters)
    return f"Async<{cpp.spell(schema, method.result, SCOPE)}> {owner}{method.stub}({parameters}) const"


def stubs_header(schema):
    lines = ["namespace Gen {", ""]
    for service in schema.services.values():
        lines += [f"/// {service.comment}", f"class {service.name} {{", "public:",
                  *(f"    {stub_signature(schema, method)};" for method in service.methods), "};", ""]
    lines += ["} // namespace Gen", "", "namespace Services {",
              *(f"inline constexpr Gen::{service.name} {service.alias};" for service in schema.services.values()),
              "} // namespace Services"]
    return cpp.header("The stubs of the server's services. Each method queues its call at once.",
                      ["protocol/Forward.h", "protocol/WireValue.h", "service/Async.h"], lines)


def stubs_source(schema):
    lines = ["template <class Result, class... Parameters>",
             "static Async<Result> Call(const Method<Result(Parameters...)>& method, bool mayBeAbsent,",
             "                          const Parameters&... arguments) {",
             "    CallArguments boxed{{WireValue(arguments)...}, method.secretArguments};",
             "    return Async<Result>(std::string(method.service), std::string(method.name), std::move(boxed),",
             "                         mayBeAbsent);",
             "}", ""]
    types = []
    for service in schema.services.values():
        for method in service.methods:
            types += [method.result, *(each.type for each in method.parameters)]
            may_be_absent = "true" if method.result.optional else "false"
            arguments = [f"Methods::{service.name}::{method.stub}", may_be_absent,
                         *(each.name for each in method.parameters)]
            lines += [f"{stub_signature(schema, method, service.name + '::')} {{",
                      f"    return Call({', '.join(arguments)});", "}", ""]
    includes = ["protocol/CallArguments.h", "protocol/Methods.h", "service/Stubs.h"]
    return cpp.source(includes + cpp.message_headers(schema.messages_in(types)), lines, "KorvelithGo::Gen")


def files(schema):
    return {
        "protocol/Methods.h": methods_header(schema),
        "protocol/Methods.cpp": methods_source(schema),
        "service/Stubs.h": stubs_header(schema),
        "service/Stubs.cpp": stubs_source(schema),
    }
