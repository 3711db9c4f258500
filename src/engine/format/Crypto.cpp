#include "engine/format/Crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace engine::crypto {
namespace {

Bytes Digest(ByteView data, const EVP_MD* method) {
    Bytes digest(size_t(EVP_MD_get_size(method)));
    if (EVP_Digest(data.data(), data.size(), digest.data(), nullptr, method, nullptr) != 1)
        throw std::runtime_error("the digest is not available");
    return digest;
}

} // namespace

Bytes Md5(ByteView data) {
    return Digest(data, EVP_md5());
}

Bytes Sha1(ByteView data) {
    return Digest(data, EVP_sha1());
}

Bytes Sha256(ByteView data) {
    return Digest(data, EVP_sha256());
}

Bytes RandomBytes(size_t count) {
    Bytes bytes(count);
    if (RAND_bytes(bytes.data(), int(count)) != 1) throw std::runtime_error("there is no secure source of randomness");
    return bytes;
}

std::string RandomUuid() {
    Bytes bytes = RandomBytes(16);
    bytes[6] = (bytes[6] & 0x0F) | 0x40; // version 4
    bytes[8] = (bytes[8] & 0x3F) | 0x80; // the standard variant
    std::string text = ToHex(bytes);
    for (const size_t dash : {8, 13, 18, 23})
        text.insert(dash, "-");
    return text;
}

std::string ToHex(ByteView data) {
    return fmt::format("{:02x}", fmt::join(data, ""));
}

std::string ToBase64(ByteView data) {
    Bytes text((data.size() + 2) / 3 * 4 + 1);
    text.resize(size_t(EVP_EncodeBlock(text.data(), data.data(), int(data.size()))));
    return std::string(AsText(text));
}

std::optional<Bytes> FromBase64(std::string_view text) {
    if (text.empty()) return Bytes();
    // The block decoder takes "=" for a zero wherever it stands, and passes over white space at the ends.
    const size_t padding = text.size() - std::min(text.find('='), text.size());
    if (text.size() % 4 != 0 || padding > 2 || (padding > 0 && text.back() != '=')) return std::nullopt;
    Bytes data(text.size() / 4 * 3);
    if (EVP_DecodeBlock(data.data(), AsBytes(text).data(), int(text.size())) != int(data.size())) return std::nullopt;
    data.resize(data.size() - padding);
    return data;
}

} // namespace engine::crypto
