// Writes and reads numbers with their most significant byte first. Floats pass bit for bit.
#pragma once

#include "protocol/Collections.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>

namespace KorvelithGo {

/// The bytes of a number in the other order, on a machine that needs it.
template <std::size_t Size>
std::array<std::uint8_t, Size> NetworkOrder(std::array<std::uint8_t, Size> bytes) {
    using Array = decltype(bytes);
    if constexpr (std::endian::native == std::endian::big || Size == 1) {
        return bytes;
    } else if constexpr (Size == 2) {
        return std::bit_cast<Array>(__builtin_bswap16(std::bit_cast<std::uint16_t>(bytes)));
    } else if constexpr (Size == 4) {
        return std::bit_cast<Array>(__builtin_bswap32(std::bit_cast<std::uint32_t>(bytes)));
    } else {
        return std::bit_cast<Array>(__builtin_bswap64(std::bit_cast<std::uint64_t>(bytes)));
    }
}

class BigEndianBinaryWriter {
public:
    template <class Number>
    void Write(Number number) {
        const auto bytes = NetworkOrder(std::bit_cast<std::array<std::uint8_t, sizeof number>>(number));
        std::memcpy(Append(sizeof number), bytes.data(), sizeof number);
    }

    void WriteBytes(std::span<const std::uint8_t> bytes) { std::ranges::copy(bytes, Append(bytes.size())); }

    Bytes TakeBytes();

private:
    std::uint8_t* Append(std::size_t count) {
        if (_buffer.size() - _written < count) Grow(count);
        return _buffer.data() + std::exchange(_written, _written + count);
    }
    void Grow(std::size_t count);

    Bytes _buffer;
    std::size_t _written = 0;
};

/// Throws a `WireError` where it would read past the end. The bytes must outlive it.
class BigEndianBinaryReader {
public:
    explicit BigEndianBinaryReader(std::span<const std::uint8_t> bytes) : _rest(bytes) {}

    template <class Number>
    Number Read() {
        if constexpr (std::same_as<Number, bool>) {
            return Read<std::uint8_t>() != 0;
        } else {
            std::array<std::uint8_t, sizeof(Number)> bytes{};
            std::memcpy(bytes.data(), ReadBytes(bytes.size()).data(), bytes.size());
            return std::bit_cast<Number>(NetworkOrder(bytes));
        }
    }

    std::span<const std::uint8_t> ReadBytes(std::size_t count) {
        Require(count);
        return std::exchange(_rest, _rest.subspan(count)).first(count);
    }

    void Require(std::size_t count) const {
        if (count > _rest.size()) ThrowEndOfData();
    }

private:
    [[noreturn]] static void ThrowEndOfData();

    std::span<const std::uint8_t> _rest;
};

} // namespace KorvelithGo
