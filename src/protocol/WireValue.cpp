/*
 * Builds, compares, hashes and prints values whose class is known only at run time. The
 * constructors put each value into one alternative of the variant, and the other methods visit
 * that alternative to choose their behaviour. Arrays and collections sit behind a `Ptr`, which
 * gives them an identity that equality and hashing rely on. Failed conversions end in one function
 * that throws a `WireError` naming both classes.
 */
#include "protocol/WireValue.h"

#include "protocol/Overloaded.h"
#include "protocol/encoding/FGameObjects.h"

#include <fmt/format.h>

namespace KorvelithGo {
namespace {

std::string_view NameOf(ClassId id) {
    // These three ids get fixed names here and are never looked up among the registered classes.
    switch (id) {
    case ClassId::Null: return "null";
    case ClassId::ObjectArray: return "object array";
    case ClassId::PrimitiveArray: return "primitive array";
    default: return FGameObjects::FindClassById(id).name;
    }
}

} // namespace

void ThrowInvalidCast(ClassId found, ClassId expected) {
    throw WireError(fmt::format("invalid cast from {} to {}", NameOf(found), NameOf(expected)));
}

WireValue::WireValue() = default;
WireValue::WireValue(const WireValue&) = default;
WireValue::WireValue(WireValue&&) noexcept = default;
WireValue& WireValue::operator=(const WireValue&) = default;
WireValue& WireValue::operator=(WireValue&&) noexcept = default;
WireValue::~WireValue() = default;

WireValue::WireValue(std::string text) : _content(std::move(text)) {}
WireValue::WireValue(EnumMember member) : _content(member) {}
WireValue::WireValue(Bytes bytes) : _content(New<Bytes>(std::move(bytes))) {}
WireValue::WireValue(WireCollection collection) : _content(New<WireCollection>(std::move(collection))) {}

// An absent message leaves the content at `monostate`, so it counts as null. The visitors below
// dereference the pointer unchecked and depend on this.
WireValue::WireValue(Ptr<FObject> message) {
    if (message) _content = std::move(message);
}

ClassId WireValue::GetClassId() const {
    return std::visit(Overloaded{
                          [](EnumMember member) { return member.enumeration; },
                          [](const Ptr<FObject>& message) { return message->GetClassId(); },
                          [](const Ptr<Bytes>&) { return ClassId::PrimitiveArray; },
                          [](const Ptr<WireCollection>& collection) { return collection->id; },
                          []<class T>(const T&) { return ClassIdOf<T>(); },
                      },
                      _content);
}

const std::vector<WireValue>& WireValue::Items(ClassId collection) const {
    const auto* held = std::get_if<Ptr<WireCollection>>(&_content);
    // The first test guards the dereference in the second. Asking a set for its items as a `List`
    // throws, even though both hold a plain vector.
    if (!held || (*held)->id != collection) ThrowInvalidCast(GetClassId(), collection);
    return (*held)->items;
}

bool WireValue::Equals(const WireValue& other) const {
    // Equal indexes make the `std::get` below succeed. The class is compared too, since members of
    // two enumerations share one alternative: ordinal 1 of one must not equal ordinal 1 of
    // another.
    if (_content.index() != other._content.index() || GetClassId() != other.GetClassId()) return false;
    return std::visit(
        [&]<class T>(const T& mine) {
            const T& theirs = std::get<T>(other._content);
            if constexpr (std::same_as<T, EnumMember>) {
                return mine.ordinal == theirs.ordinal;
            } else if constexpr (std::same_as<T, Ptr<Bytes>> || std::same_as<T, Ptr<WireCollection>>) {
                return mine == theirs;
            } else {
                return SameValue(mine, theirs);
            }
        },
        _content);
}

// Must agree with `Equals`: arrays and collections hash by address, because they are compared by
// identity there.
std::size_t WireValue::GetHashCode() const {
    return std::visit(Overloaded{
                          [](EnumMember member) { return HashOfAll(member.enumeration, member.ordinal); },
                          [](const Ptr<Bytes>& bytes) { return HashOf(bytes.Get()); },
                          [](const Ptr<WireCollection>& collection) { return HashOf(collection.Get()); },
                          [](const auto& value) { return HashOf(value); },
                      },
                      _content);
}

std::string WireValue::ToString() const {
    return std::visit(Overloaded{
                          [](std::monostate) { return std::string(); },
                          [](bool truth) { return std::string(truth ? "True" : "False"); },
                          [](const std::string& text) { return text; },
                          [](EnumMember member) { return std::string(MemberName(member.enumeration, member.ordinal)); },
                          [](const Ptr<FObject>& message) { return message->ToString(); },
                          [&]<class T>(const Ptr<T>&) { return std::string(NameOf(GetClassId())); },
                          [](WireNumber auto number) { return fmt::to_string(number); },
                      },
                      _content);
}

} // namespace KorvelithGo
