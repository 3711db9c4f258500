/*
 * Issues throwaway certificates in memory, serves them from a local HTTPS server and checks which
 * of them the client accepts. Each connection makes a leaf signed by a chosen issuer, starts a
 * server with it, posts one request and reports whether that ended in a network error. The fixture
 * points the resource folder at a scratch home, so a test decides by writing a file there which
 * intermediate the client carries. The redirect outlives the fixture, so its destructor must put
 * the former folder back.
 */
#include "engine/storage/Resources.h"
#include "phone/desktop/DesktopDevice.h"
#include "service/transport/AcceptLetsEncryptCertificateHandler.h"
#include "service/transport/HttpClient.h"
#include "tests/service/support/ClientTest.h"
#include "tests/service/support/WebServer.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr long day = 24 * 3600;

struct Terms {
    std::string name;
    std::string host; ///< as a subject alternative name; an authority has none
    // Seconds relative to the manual clock's start, not to real time. The default is valid from a
    // day before to a day after.
    long from = -day, until = day;
};

class Issued {
public:
    /// Without an issuer it signs itself.
    Issued(const Terms& terms, const Issued* issuer) {
        X509* const made = _certificate.get();
        // The clock counts milliseconds, OpenSSL seconds.
        time_t now = ManualClock::defaultStart / 1000;
        X509_set_version(made, X509_VERSION_3);
        ASN1_INTEGER_set(X509_get_serialNumber(made), 1);
        X509_time_adj(X509_getm_notBefore(made), terms.from, &now);
        X509_time_adj(X509_getm_notAfter(made), terms.until, &now);
        X509_set_pubkey(made, _key.get());
        X509_NAME_add_entry_by_txt(X509_get_subject_name(made), "CN", MBSTRING_ASC, AsBytes(terms.name).data(), -1, -1,
                                   0);
        // Resolved only after the subject is set: a self-signed certificate copies its own subject
        // as issuer name in the next step.
        if (!issuer) issuer = this;
        X509_set_issuer_name(made, X509_get_subject_name(issuer->_certificate.get()));
        // An empty host yields an authority, any other a leaf that carries its host only as an
        // alternative name.
        X509_EXTENSION* const extension =
            terms.host.empty() ? X509V3_EXT_conf_nid(nullptr, nullptr, NID_basic_constraints, "critical,CA:TRUE")
                               : X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, terms.host.c_str());
        // OpenSSL stores a copy, so the extension made here still has to be freed.
        X509_add_ext(made, extension, -1);
        X509_EXTENSION_free(extension);
        // Signing comes last because the signature covers every field set above.
        X509_sign(made, issuer->_key.get(), EVP_sha256());
    }

    std::string Certificate() const {
        return Text([this](BIO* out) { PEM_write_bio_X509(out, _certificate.get()); });
    }
    std::string Key() const {
        return Text([this](BIO* out) { PEM_write_bio_PKCS8PrivateKey(out, _key.get(), {}, {}, 0, {}, {}); });
    }

private:
    // The memory belongs to the BIO, so it is copied into the string before the BIO is released.
    static std::string Text(const std::function<void(BIO*)>& write) {
        const std::shared_ptr<BIO> out(BIO_new(BIO_s_mem()), BIO_free);
        write(out.get());
        char* data = nullptr;
        const long size = BIO_get_mem_data(out.get(), &data);
        return {data, size_t(size)};
    }

    std::shared_ptr<EVP_PKEY> _key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::shared_ptr<X509> _certificate{X509_new(), X509_free};
};

class CertificateTest : public ClientTest {
protected:
    CertificateTest() {
        Launch("", [] { return 0; });
        // At level 25 the carried intermediate counts; the last test shows that at 26 it no longer
        // does.
        phone::Get<phone::DesktopDevice>().facts.apiLevel = 25;
        Resources::Redirect(home.path);
    }
    ~CertificateTest() override { Resources::Redirect(_shipped); }

    void CarryIntermediate() { ASSERT_TRUE(Files::Write(home.path / "LetsEncryptE6.pem", carried.Certificate())); }

    // The server lives only for this call. A network error and status 200 must exclude each other,
    // so a connection that fails in some half-way state is caught here for every test.
    bool Connects(const Terms& terms, const Issued* issuer, const std::string& host = "localhost") {
        const Issued leaf(terms, issuer);
        const WebServer server([](const WebRequest&) { return WebReply(); }, leaf.Certificate(), leaf.Key());
        const auto response =
            HttpClient::GetInstance().Execute(PostRequest(fmt::format("https://{}:{}/", host, server.Port())));
        Settle();
        EXPECT_EQ(response.Result().networkError, response.Result().status != 200);
        return !response.Result().networkError;
    }

    const Issued root{{"Unknown root"}, nullptr};
    const Issued carried{{"Intermediate"}, &root};
    const Terms ours{"Server", "DNS:localhost"};

private:
    // Initialised before the constructor body redirects, so it holds the folder to return to.
    const Files::Path _shipped = Resources::Folder();
};

TEST_F(CertificateTest, AcceptsOnlyOurHostInDateThroughACarriedIntermediate) {
    CarryIntermediate();
    EXPECT_TRUE(Connects(ours, &carried));
    EXPECT_TRUE(Connects({"Server", "IP:127.0.0.1"}, &carried, "127.0.0.1"));
    // The subject name matches the host but the alternative name does not, and only the latter
    // counts.
    EXPECT_FALSE(Connects({"localhost", "DNS:example.org"}, &carried));

    // The foreign issuer has the same root but a name that is not carried. The impostor bears the
    // carried name with another key, so it is found by name and fails at the signature.
    const Issued foreign({"Foreign"}, &root), impostor({"Intermediate"}, nullptr);
    const std::tuple<Terms, const Issued*, const char*> rejected[] = {
        {{"Server", "DNS:localhost", -2 * day, -day}, &carried, "Errors: certificate has expired"},
        {{"Server", "DNS:localhost", day, 2 * day}, &carried, "Errors: certificate is not yet valid"},
        {ours, &impostor, "Errors: certificate signature failure"},
        {ours, &foreign, "Thumbprints did not match."},
        {ours, nullptr, "Thumbprints did not match."},
    };
    for (const auto& [terms, issuer, reason] : rejected) {
        EXPECT_FALSE(Connects(terms, issuer)) << reason;
        EXPECT_THAT(log.TakeFaults(), ElementsAre(HasSubstr(reason)));
    }
    EXPECT_FALSE(AcceptLetsEncryptCertificateHandler("localhost").ValidateCertificate(AsBytes("no certificate")));
}

// A damaged resource must neither throw nor let anyone in: the leaf accepted in the first test now
// finds no carried issuer.
TEST_F(CertificateTest, WithoutTheResourcesEveryServerIsRejected) {
    ASSERT_TRUE(Files::Write(home.path / "LetsEncryptR3.pem", "damaged"));
    EXPECT_FALSE(Connects(ours, &carried));
    EXPECT_THAT(log.TakeFaults(), ElementsAre(HasSubstr("Thumbprints did not match.")));
}

// File and leaf are those of the accepted case; only the level differs.
TEST_F(CertificateTest, ANewerPhoneTrustsOnlyItsOwnRoots) {
    CarryIntermediate();
    phone::Get<phone::DesktopDevice>().facts.apiLevel = 26;
    EXPECT_FALSE(Connects(ours, &carried));
}

} // namespace
