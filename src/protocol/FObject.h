// The root of every message.
#pragma once

#include "protocol/ClassId.h"
#include "protocol/Ptr.h"

#include <string>
#include <string_view>
#include <vector>

namespace KorvelithGo {

class FInputStream;
class FOutputStream;
struct NamedValue;

class FObject {
public:
    virtual ~FObject() = default;

    virtual ClassId GetClassId() const = 0;
    std::string_view ClassName() const;

    virtual void ReadExternal(FInputStream&) {}
    virtual void WriteExternal(FOutputStream&) const {}

    /// Appends the wire fields in wire order. For diagnostics: it copies them.
    virtual void ListFields(std::vector<NamedValue>&) const {}

    /// A copy of the same class, which shares the messages inside it with this one.
    virtual Ptr<FObject> Clone() const = 0;

    /// Identity, unless the class compares by value.
    virtual bool Equals(const FObject& other) const { return this == &other; }
    virtual std::size_t GetHashCode() const;
    bool operator==(const FObject& other) const { return Equals(other); }

    /// For logs. The class's name, unless it has more to say.
    virtual std::string ToString() const;

protected:
    FObject() = default;
    FObject(const FObject&) = default;
    FObject& operator=(const FObject&) = default;
};

} // namespace KorvelithGo
