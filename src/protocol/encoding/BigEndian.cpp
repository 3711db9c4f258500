/*
 * Holds the writer's buffer handling and the reader's end-of-data error.
 */
#include "protocol/encoding/BigEndian.h"

#include "protocol/WireError.h"

namespace KorvelithGo {

Bytes BigEndianBinaryWriter::TakeBytes() {
    // Grow leaves spare room at the end, which must be cut off before the bytes are handed over.
    _buffer.resize(std::exchange(_written, 0));
    return std::exchange(_buffer, {});
}

void BigEndianBinaryWriter::Grow(std::size_t count) {
    constexpr std::size_t smallest = 256;
    _buffer.resize(std::max(smallest, 2 * _written + count));
}

void BigEndianBinaryReader::ThrowEndOfData() {
    throw WireError("unexpected end of data");
}

} // namespace KorvelithGo
