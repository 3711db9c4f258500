/*
 * Carries one request through libcurl's multi handle and gathers its reply. The constructor turns
 * the request into options and joins the multi handle; libcurl then calls back with header lines
 * and pieces of the body, which collect in _reply. Finish, Fail and Cancel drop _handles, and
 * their absence is what marks the end, so a later Finish or Fail changes nothing. Deliver hands
 * the reply to the receiver unless the transfer was cancelled.
 */
#include "engine/net/HttpTransfer.h"

#include "engine/core/Time.h"
#include "engine/format/Strings.h"
#include "engine/net/Http.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <openssl/ssl.h>

namespace engine {
namespace {

constexpr long maxRedirects = 8;

// For a text of nothing but blanks, the first search gives npos, which min cuts down to the size.
// The last search then gives npos as well, and adding 1 wraps it to 0, so the result is empty.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::string Escaped(const std::string& text) {
    const std::unique_ptr<char, decltype(&curl_free)> escaped(curl_easy_escape(nullptr, text.c_str(), int(text.size())),
                                                              curl_free);
    if (!escaped) throw std::bad_alloc();
    return escaped.get();
}

// Names and contents are escaped one by one, so a part b with the content x&y adds b=x%26y. Even a
// part with no name and no content adds its equals sign, so body is empty for the first part only.
std::string UrlEncoded(const Form& form) {
    std::string body;
    for (const FormPart& part : form)
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", Escaped(part.name), Escaped(part.content));
    return body;
}

/// Empty when `url` has no host.
std::string PeerOf(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    char* port = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0);
        // The flag supplies the scheme's own port when the URL names none, so an http URL for Host
        // gives host:80 with or without its port written out.
        curl_url_get(parsed.get(), CURLUPART_PORT, &port, CURLU_DEFAULT_PORT);
    }
    // libcurl allocated both strings. Owned from here on, they are freed on the early return too.
    const std::unique_ptr<char, decltype(&curl_free)> ownedHost(host, curl_free), ownedPort(port, curl_free);
    if (!host || !port) return {};
    return strings::ToLower(fmt::format("{}:{}", host, port));
}

// Expects an IPv6 address without its brackets, as Http::HostOf gives it.
bool IsLoopback(std::string_view host) {
    return host == "localhost" || host == "127.0.0.1" || host == "::1";
}

// The certificate is encoded twice, first without a buffer to learn its length, then into der. The
// second call moves the pointer it is given, hence the separate end. As accepted starts out false,
// a certificate that cannot be encoded is turned down without asking the validator.
int AskValidator(X509_STORE_CTX* context, void* validator) {
    const X509* leaf = X509_STORE_CTX_get0_cert(context);
    std::vector<uint8_t> der(size_t(std::max(i2d_X509(leaf, nullptr), 0)));
    uint8_t* end = der.data();
    bool accepted = false;
    if (!der.empty() && i2d_X509(leaf, &end) > 0)
        Guarded([&] { accepted = (*static_cast<const CertificateValidator*>(validator))(der); });
    // The return value decides the handshake; the context's error is what OpenSSL reports
    // afterwards as the result of the check, so the two must agree.
    X509_STORE_CTX_set_error(context, accepted ? X509_V_OK : X509_V_ERR_APPLICATION_VERIFICATION);
    return accepted;
}

CURLcode InstallValidator(CURL*, void* context, void* validator) {
    SSL_CTX_set_cert_verify_callback(static_cast<SSL_CTX*>(context), AskValidator, validator);
    return CURLE_OK;
}

} // namespace

struct HttpTransfer::Handles {
    explicit Handles(CURLM* owner) : multi(owner) {}
    Handles(const Handles&) = delete;
    // The easy handle has to leave the multi handle before it is cleaned up, and the form and the
    // headers go last because it refers to them until then.
    ~Handles() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_mime_free(multipart);
        curl_slist_free_all(headers);
    }

    template <class Value>
    void Set(CURLoption option, Value value) {
        // A refusal is only noted here, and a later success does not clear it. The constructor
        // looks at it once every option has been set.
        if (const CURLcode code = curl_easy_setopt(easy, option, value)) refusal = code;
    }

    CURLM* multi;
    CURL* easy = curl_easy_init();
    curl_mime* multipart = nullptr;
    curl_slist* headers = nullptr;
    CURLcode refusal = CURLE_OK; // of an option; without it the request would not be the one that was asked for
    std::array<char, CURL_ERROR_SIZE> error{};
};

HttpTransfer::HttpTransfer(void* multi, HttpRequest request, Future<HttpReply> receiver)
    : _request(std::move(request)), _receiver(std::move(receiver)), _handles(std::make_unique<Handles>(multi)),
      _peer(PeerOf(_request.url)), _deadline(Time::Real() + _request.timeout) {
    Configure();
    AttachHeaders();
    if (_request.form) AttachForm(*_request.form);
    if (_request.validator) AttachValidator();

    // A refused request never joins the multi handle. It has ended by the time the constructor
    // returns, and its error waits for Deliver like that of any other.
    if (_handles->refusal)
        Finish(_handles->refusal);
    else if (const CURLMcode code = curl_multi_add_handle(multi, _handles->easy))
        Fail(curl_multi_strerror(code));
}

HttpTransfer::~HttpTransfer() = default;

// Reads back the pointer that Configure stored with CURLOPT_PRIVATE. libcurl's callbacks hold the
// same pointer, so a transfer must keep its address while it runs.
HttpTransfer& HttpTransfer::Of(void* easy) {
    void* self = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &self);
    return *static_cast<HttpTransfer*>(self);
}

void HttpTransfer::Configure() {
    Handles& curl = *_handles;
    curl.Set(CURLOPT_PRIVATE, this);
    curl.Set(CURLOPT_URL, _request.url.c_str());
    curl.Set(CURLOPT_PROTOCOLS_STR, "http,https");
    curl.Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl.Set(CURLOPT_FOLLOWLOCATION, 1L);
    curl.Set(CURLOPT_MAXREDIRS, maxRedirects);
    curl.Set(CURLOPT_ACCEPT_ENCODING, "");
    curl.Set(CURLOPT_QUICK_EXIT, 1L); // or cancelling would wait for a slow name lookup
    curl.Set(CURLOPT_ERRORBUFFER, curl.error.data());
    curl.Set(CURLOPT_HEADERFUNCTION, &ReceiveHeader);
    curl.Set(CURLOPT_HEADERDATA, this);
    curl.Set(CURLOPT_WRITEFUNCTION, &ReceiveBody);
    curl.Set(CURLOPT_WRITEDATA, this);
    curl.Set(CURLOPT_PREREQFUNCTION, &BeforeSending);
    curl.Set(CURLOPT_PREREQDATA, this);
    // The star turns proxies off for the whole transfer, including any that the environment names.
    if (IsLoopback(Http::HostOf(_request.url))) curl.Set(CURLOPT_NOPROXY, "*");
}

void HttpTransfer::AttachHeaders() {
    Handles& curl = *_handles;
    // To libcurl "Name:" means no such header, and "Name;" an empty one.
    curl.headers = curl_slist_append(nullptr, "Expect:");
    for (const auto& [name, value] : _request.headers) {
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        // A line break within a name or value would begin another header, so it refuses the whole
        // request. Once the list has an item, appending returns the same head, so only a null
        // result matters.
        if (line.find_first_of("\r\n") != std::string::npos || !curl_slist_append(curl.headers, line.c_str()))
            curl.refusal = CURLE_BAD_FUNCTION_ARGUMENT;
    }
    curl.Set(CURLOPT_HTTPHEADER, curl.headers);
}

void HttpTransfer::AttachForm(const Form& form) {
    Handles& curl = *_handles;
    // libcurl has to copy the fields, as the encoded text is gone after this statement. A form
    // without parts also goes this way, as a POST with an empty body.
    if (std::ranges::none_of(form, [](const FormPart& part) { return part.fileName.has_value(); }))
        return curl.Set(CURLOPT_COPYPOSTFIELDS, UrlEncoded(form).c_str());

    curl.multipart = curl_mime_init(curl.easy);
    for (const FormPart& part : form) {
        curl_mimepart* added = curl_mime_addpart(curl.multipart);
        curl_mime_name(added, part.name.c_str());
        // The explicit size lets the content hold zero bytes.
        curl_mime_data(added, part.content.data(), part.content.size());
        if (!part.fileName) continue;
        curl_mime_filename(added, part.fileName->c_str());
        curl_mime_type(added, "application/octet-stream");
    }
    curl.Set(CURLOPT_MIMEPOST, curl.multipart);
}

void HttpTransfer::AttachValidator() {
    Handles& curl = *_handles;
    curl.Set(CURLOPT_SSL_CTX_FUNCTION, &InstallValidator);
    // Points into _request, which is declared before _handles and so is destroyed after them.
    curl.Set(CURLOPT_SSL_CTX_DATA, &_request.validator);
    curl.Set(CURLOPT_SSL_VERIFYHOST, 0L);
    // A connection or session that one validator accepted must not spare another its check.
    curl.Set(CURLOPT_FRESH_CONNECT, 1L);
    // The option above keeps this request off earlier connections; this one closes its own
    // connection afterwards, so that no later request takes it over.
    curl.Set(CURLOPT_FORBID_REUSE, 1L);
    curl.Set(CURLOPT_SSL_SESSIONID_CACHE, 0L);
}

// libcurl passes one whole line at a time, including the blank one that ends the headers, which
// has no colon and is passed over. The split is at the first colon, so a value may contain more of
// them. Returning anything but size would abort the transfer.
size_t HttpTransfer::ReceiveHeader(char* data, size_t, size_t size, void* self) {
    HttpHeaders& headers = static_cast<HttpTransfer*>(self)->_reply.headers;
    const std::string_view line(data, size);
    if (line.starts_with("HTTP/"))
        headers = {}; // what came before belonged to a redirect
    else if (const size_t colon = line.find(':'); colon != std::string_view::npos)
        headers.Append(Trimmed(line.substr(0, colon)), Trimmed(line.substr(colon + 1)));
    return size;
}

size_t HttpTransfer::ReceiveBody(char* data, size_t, size_t size, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    std::vector<uint8_t>& body = transfer._reply.body;
    // Makes libcurl end with CURLE_WRITE_ERROR, which Finish reports as a reply that is too large.
    // A body of exactly maxBodySize still passes.
    if (body.size() + size > transfer._request.maxBodySize) return CURL_WRITEFUNC_ERROR;
    // Room for the whole body at once, when the server tells its length, spares copying a large one as it grows.
    if (body.empty()) {
        curl_off_t length = -1;
        curl_easy_getinfo(transfer._handles->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        // The length is only the server's claim, and -1 when unknown, so the limit caps what is
        // reserved for it.
        if (length > 0) body.reserve(size_t(std::min<uint64_t>(uint64_t(length), transfer._request.maxBodySize)));
    }
    body.insert(body.end(), data, data + size);
    return size;
}

int HttpTransfer::BeforeSending(void* self, char*, char*, int, int) {
    static_cast<HttpTransfer*>(self)->_sent = true; // a redirect's next hop counts as sent at once
    return CURL_PREREQFUNC_OK;
}

void HttpTransfer::Finish(int curlCode) {
    if (!IsRunning()) return;
    if (curlCode == CURLE_WRITE_ERROR) return Fail("The reply is too large");
    if (curlCode != CURLE_OK)
        return Fail(_handles->error.front() ? _handles->error.data() : curl_easy_strerror(CURLcode(curlCode)));

    // The status must be read before the easy handle is dropped.
    long status = 0;
    curl_easy_getinfo(_handles->easy, CURLINFO_RESPONSE_CODE, &status);
    _handles.reset();
    _reply.status = int(status);
    // A 404 is still a whole answer: it keeps its headers and body, and networkError stays false.
    if (status >= 400) _reply.error = fmt::format("HTTP status {}", status);
}

// The text comes by value because Finish may take it from the buffer inside _handles, which the
// reset frees. The reply is replaced as a whole, so headers and body that came before the failure
// are dropped.
void HttpTransfer::Fail(std::string error) {
    if (!IsRunning()) return;
    _handles.reset();
    _reply = {.networkError = true, .error = std::move(error)};
}

// The time must be on the clock of Time::Real, from which the constructor worked out the deadline.
void HttpTransfer::ExpireIfDue(double now) {
    if (now >= _deadline) Fail("Request timeout");
}

// Also takes effect on a transfer that has ended: Deliver then withholds the reply.
void HttpTransfer::Cancel() {
    _cancelled = true;
    _handles.reset();
    Expire();
}

// Moves the reply out, so it is good for one call.
void HttpTransfer::Deliver() {
    Expire();
    if (!_cancelled) _receiver.Resolve(std::move(_reply));
}

} // namespace engine
