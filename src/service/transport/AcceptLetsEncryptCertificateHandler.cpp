/*
 * Checks a server's certificate against authorities carried as resources. ValidateCertificate()
 * parses the DER bytes, compares the host and lets Validate() have OpenSSL build a chain from the
 * carried certificates. The chain is accepted when NoteFault() has noted nothing and one of its
 * members has the thumbprint of a carried certificate. Certs is a service of the scene, so the
 * checks share one store.
 */
#include "service/transport/AcceptLetsEncryptCertificateHandler.h"

#include "engine/core/Scene.h"
#include "engine/net/Http.h"
#include "engine/storage/Resources.h"
#include "state/OptionUtils.h"
#include "util/Log.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/sha.h>
#include <openssl/x509v3.h>

namespace KorvelithGo {
namespace {

// The release function is part of the type, so each OpenSSL object is given back by its own free
// function, on early returns too.
template <class T, auto release>
using Owned = std::unique_ptr<T, decltype([](T* object) { release(object); })>;
using Certificate = Owned<X509, X509_free>;
using Thumbprint = std::array<uint8_t, SHA_DIGEST_LENGTH>;

Certificate ParseDer(std::span<const uint8_t> bytes) {
    // d2i_X509 moves the pointer it is given, hence a copy.
    const uint8_t* cursor = bytes.data();
    return Certificate(d2i_X509(nullptr, &cursor, long(bytes.size())));
}

Certificate ParsePem(std::span<const uint8_t> bytes) {
    // The BIO reads from `bytes` without copying, so they must outlive it. One certificate is
    // read, the first in the text.
    const Owned<BIO, BIO_free> text(BIO_new_mem_buf(bytes.data(), int(bytes.size())));
    return Certificate(text ? PEM_read_bio_X509(text.get(), nullptr, nullptr, nullptr) : nullptr);
}

std::optional<Thumbprint> ThumbprintOf(const X509* certificate) {
    Thumbprint digest{};
    if (!X509_digest(certificate, EVP_sha1(), digest.data(), nullptr)) return std::nullopt;
    return digest;
}

/// The carried certificates, read once.
struct Certs : Tracked {
    Certs() {
        for (const std::string_view name : AcceptLetsEncryptCertificateHandler::CertResources)
            if (const auto file = Resources::Locate(fmt::format("{}.pem", name)))
                Add(Files::ReadBytes(*file).value_or(Bytes()));
    }

    void Add(std::span<const uint8_t> bytes) {
        const Certificate certificate = ParsePem(bytes);
        // The store takes its own reference, so `certificate` may release its own at the end. A
        // thumbprint is recorded only for a certificate that the store has accepted.
        if (!certificate || !X509_STORE_add_cert(store.get(), certificate.get())) return;
        if (const auto thumbprint = ThumbprintOf(certificate.get())) thumbprints.insert(*thumbprint);
    }

    bool HasOneOf(STACK_OF(X509) * chain) const {
        for (int i = 0; i < sk_X509_num(chain); ++i)
            if (const auto thumbprint = ThumbprintOf(sk_X509_value(chain, i)))
                if (thumbprints.contains(*thumbprint)) return true;
        return false;
    }

    Owned<X509_STORE, X509_STORE_free> store{X509_STORE_new()};
    std::set<Thumbprint> thumbprints;
};

/// Lets the chain builder go on whatever it finds, noting every fault but an unknown authority.
int NoteFault(int sound, X509_STORE_CTX* builder) {
    // The builder also calls for certificates it finds sound, so `sound` is tested along with the
    // error.
    const int fault = X509_STORE_CTX_get_error(builder);
    if (!sound && fault != X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY &&
        fault != X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT)
        static_cast<std::vector<std::string>*>(X509_STORE_CTX_get_app_data(builder))
            ->push_back(fmt::format("{} ({})", X509_verify_cert_error_string(fault), fault));
    // Returning 1 tells OpenSSL to continue, so one run can collect several faults for the log.
    return 1;
}

bool Validate(X509* certificate) {
    const Certs& certs = Scene::Current().Service<Certs>();
    const Owned<X509_STORE_CTX, X509_STORE_CTX_free> builder(X509_STORE_CTX_new());
    if (!builder || !X509_STORE_CTX_init(builder.get(), certs.store.get(), certificate, nullptr)) return false;

    std::vector<std::string> faults;
    // NoteFault() writes to `faults` through this pointer, so the list must live until the
    // verification is over.
    X509_STORE_CTX_set_app_data(builder.get(), &faults);
    X509_STORE_CTX_set_verify_cb(builder.get(), NoteFault);
    // Lets a chain end at a carried certificate that is not self-signed, such as an intermediate
    // one.
    X509_STORE_CTX_set_flags(builder.get(), X509_V_FLAG_PARTIAL_CHAIN);
    // Validity dates are judged by Clock, whose milliseconds are divided down to the seconds
    // OpenSSL expects.
    X509_STORE_CTX_set_time(builder.get(), 0, Clock::Current().UtcMilliseconds() / 1000);

    constexpr std::string_view incomplete = "Trust chain did not complete to the known authority anchor.";
    // As NoteFault() never stops the builder, its result alone does not decide; the list does too.
    // A failure with no noted fault gets a general text.
    if (X509_verify_cert(builder.get()) != 1 || !faults.empty()) {
        if (faults.empty()) faults.emplace_back("Unknown errors.");
        Log::e(fmt::format("{} Errors: {}", incomplete, fmt::join(faults, ", ")));
        return false;
    }
    // This test settles the two faults that NoteFault() passes over: a self-signed server
    // certificate that is not carried gets this far, matches no thumbprint and is refused. The
    // chain is borrowed from the builder and must not be freed.
    if (certs.HasOneOf(X509_STORE_CTX_get0_chain(builder.get()))) return true;
    Log::e(fmt::format("{} Thumbprints did not match.", incomplete));
    return false;
}

bool IsFor(X509* certificate, const std::string& host) {
    constexpr int notAnAddress = -2;
    // OpenSSL answers -2 when the text is no IP address, and only then is it compared as a host
    // name. An address that does not match is refused here.
    if (const int match = X509_check_ip_asc(certificate, host.c_str(), 0); match != notAnAddress) return match == 1;
    // With this flag a wildcard must fill a whole label: * can stand for www, but w* matches
    // nothing.
    return X509_check_host(certificate, host.data(), host.size(), X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS, nullptr) == 1;
}

} // namespace

CertificateValidator AcceptLetsEncryptCertificateHandler::IfNeededFor(const std::string& url) {
    if (!OptionUtils::ShouldUseEmbeddedCertificates()) return nullptr;
    // bind_front keeps its own copy of the handler and thus of the host, so the validator stays
    // usable after this call.
    return std::bind_front(&AcceptLetsEncryptCertificateHandler::ValidateCertificate,
                           AcceptLetsEncryptCertificateHandler(Http::HostOf(url)));
}

bool AcceptLetsEncryptCertificateHandler::ValidateCertificate(std::span<const uint8_t> certificateData) const {
    const Certificate certificate = ParseDer(certificateData);
    // The order matters: bytes that do not parse give null, which must not reach the two checks,
    // and the chain is built only for the right host.
    const bool accepted = certificate && IsFor(certificate.get(), _host) && Validate(certificate.get());
    ERR_clear_error(); // the handshake around us would take what is left there for its own failure
    return accepted;
}

} // namespace KorvelithGo
