/*
 * Runs downloads through libcurl's multi interface, without a thread of its own. Start makes a
 * transfer and hands the caller a request to watch; Poll then moves the transfers on, copies each
 * result into its request and drops the transfers that nobody needs any more. The caller owns the
 * request and the transfer holds it weakly, which is how an abandoned download is noticed. The
 * library is loaded and its state set up by the first Start, so Poll costs next to nothing before
 * that.
 */
#include "engine/platform/web_client.h"

#include <algorithm>
#include <cctype>
#include <list>
#include <stdexcept>

#include <curl/curl.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include "engine/core/math.h"

namespace engine {

namespace {

constexpr std::size_t maxBodyBytes = 8 << 20;
constexpr long maxRedirects = 5;
constexpr const char* allowedProtocols = "http,https";

bool IsSecure(std::string_view url) {
    constexpr std::string_view scheme = "https:";
    return url.size() >= scheme.size() && std::ranges::equal(url.substr(0, scheme.size()), scheme, [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

/// The transfer library, loaded at the first download: with the libraries that it needs for secure connections it
/// holds megabytes that a run which downloads nothing never uses. It stays loaded until the process ends, since those
/// libraries clean up as the process ends.
struct Curl {
    static const Curl& Library() {
        // If the constructor throws, the static stays unmade, and the next call tries to load the
        // library again.
        static const Curl library;
        return library;
    }

    decltype(&curl_global_init) globalInit;
    decltype(&curl_global_cleanup) globalCleanup;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_cleanup) multiCleanup;
    decltype(&curl_multi_add_handle) multiAdd;
    decltype(&curl_multi_remove_handle) multiRemove;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_info_read) multiInfoRead;
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_easy_setopt) easySetOption;
    decltype(&curl_easy_getinfo) easyGetInfo;
    decltype(&curl_easy_strerror) easyError;

private:
    static constexpr const char* File = "libcurl.so.4";

    Curl() : _handle(dlopen(File, RTLD_NOW | RTLD_LOCAL)) {
        if (!_handle)
            throw std::runtime_error(fmt::format("cannot start the web client: {}", dlerror()));
        Find(globalInit, "curl_global_init");
        Find(globalCleanup, "curl_global_cleanup");
        Find(multiInit, "curl_multi_init");
        Find(multiCleanup, "curl_multi_cleanup");
        Find(multiAdd, "curl_multi_add_handle");
        Find(multiRemove, "curl_multi_remove_handle");
        Find(multiPerform, "curl_multi_perform");
        Find(multiInfoRead, "curl_multi_info_read");
        Find(easyInit, "curl_easy_init");
        Find(easyCleanup, "curl_easy_cleanup");
        Find(easySetOption, "curl_easy_setopt");
        Find(easyGetInfo, "curl_easy_getinfo");
        Find(easyError, "curl_easy_strerror");
    }

    template <class Function>
    void Find(Function& function, const char* name) const {
        // The pointer's type comes from the curl header through decltype, while the symbol is
        // found by name alone. Each name must therefore match the member that it fills, as the
        // compiler cannot check the pair.
        function = reinterpret_cast<Function>(dlsym(_handle, name));
        if (!function)
            throw std::runtime_error(fmt::format("cannot start the web client: {} has no {}", File, name));
    }

    void* _handle;
};

/// The library's state, which all transfers share.
class Session {
public:
    Session() : _curl(Curl::Library()) {
        // The global set-up must come before any other call into libcurl, so the multi handle is
        // made only once it has succeeded.
        _handle = _curl.globalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK ? _curl.multiInit() : nullptr;
        if (!_handle)
            throw std::runtime_error("cannot start the web client");
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session() {
        // The reverse of the order in the constructor: the multi handle needs the global state
        // until it is gone.
        _curl.multiCleanup(_handle);
        _curl.globalCleanup();
    }

    const Curl& Library() const { return _curl; }

    CURLM* Handle() const { return _handle; }

private:
    const Curl& _curl;
    CURLM* _handle = nullptr;
};

// One download, from its set-up to its result. It gives libcurl its own address, for the received
// bytes and for finding it again in Poll, so it must never move: copying is deleted, and the list
// that holds it keeps its elements in place.
class Transfer {
public:
    Transfer(const Session& session, const std::string& url, float timeoutSeconds, std::weak_ptr<WebRequest> request,
             const std::string& authorities)
        : _session(session), _curl(session.Library()), _handle(_curl.easyInit()), _request(std::move(request)) {
        if (!_handle)
            throw std::runtime_error("cannot start a download");
        // libcurl copies the strings given as options, so neither the address nor the path of the
        // authorities has to outlive this constructor.
        _curl.easySetOption(_handle, CURLOPT_URL, url.c_str());
        _curl.easySetOption(_handle, CURLOPT_PROTOCOLS_STR, allowedProtocols);
        // What was asked for over a checked connection must not arrive over an open one.
        _curl.easySetOption(_handle, CURLOPT_REDIR_PROTOCOLS_STR, IsSecure(url) ? "https" : allowedProtocols);
        if (!authorities.empty())
            _curl.easySetOption(_handle, CURLOPT_CAINFO, authorities.c_str());
        _curl.easySetOption(_handle, CURLOPT_FOLLOWLOCATION, 1L);
        _curl.easySetOption(_handle, CURLOPT_MAXREDIRS, maxRedirects);
        // A time-out of 0 means none at all to libcurl, so anything that truncates to 0, such as
        // 0.0004 seconds, becomes one millisecond.
        _curl.easySetOption(_handle, CURLOPT_TIMEOUT_MS, std::max<long>(1, TruncateToInt(timeoutSeconds * 1000)));
        // Keeps libcurl from using signals for its time-outs, which is unsuited to a process with
        // several threads.
        _curl.easySetOption(_handle, CURLOPT_NOSIGNAL, 1L);
        _curl.easySetOption(_handle, CURLOPT_NOPROXY, "localhost,127.0.0.1");
        _curl.easySetOption(_handle, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        _curl.easySetOption(_handle, CURLOPT_WRITEDATA, this);
        _curl.easySetOption(_handle, CURLOPT_PRIVATE, this);
        _curl.multiAdd(_session.Handle(), _handle);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // An easy handle has to leave the multi handle before it is cleaned up. This also stops a
        // download that is still under way.
        _curl.multiRemove(_session.Handle(), _handle);
        _curl.easyCleanup(_handle);
    }

    bool IsWanted() const { return !_request.expired(); }

    void Finish(CURLcode result) {
        // Emptying the member makes IsWanted false, so Poll drops this transfer once its messages
        // are read, even while the caller still holds the request.
        const std::shared_ptr<WebRequest> request = std::exchange(_request, {}).lock();
        if (!request)
            return;
        request->isDone = true;
        if (result != CURLE_OK) {
            // Receive makes libcurl report a write error by refusing bytes, and it refuses them
            // only when the body would pass the limit.
            request->error = result == CURLE_WRITE_ERROR ? "The answer is too large" : _curl.easyError(result);
            return;
        }
        // libcurl writes a long through this pointer, so an int must not be passed in its place.
        long status = 0;
        _curl.easyGetInfo(_handle, CURLINFO_RESPONSE_CODE, &status);
        request->status = static_cast<int>(status);
        request->text = std::move(_body);
        if (status >= 400)
            request->error = fmt::format("HTTP status {}", status);
    }

private:
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        std::string& body = static_cast<Transfer*>(transfer)->_body;
        // Taking fewer bytes than were offered makes libcurl end the transfer with
        // CURLE_WRITE_ERROR. With 8388000 bytes held, a piece of 16384 would pass the limit of
        // 8388608 and is refused whole.
        if (body.size() + count > maxBodyBytes)
            return 0;
        body.append(bytes, count);
        return count;
    }

    const Session& _session;
    const Curl& _curl;
    CURL* _handle;
    std::weak_ptr<WebRequest> _request;
    std::string _body;
};

} // namespace

// Members are destroyed in reverse order, so the transfers leave the multi handle before the
// session cleans it up. Swapping the two would break that.
struct HttpClient::Downloads {
    Session session;
    std::list<Transfer> transfers;
};

HttpClient::HttpClient(std::string authorities) : _authorities(std::move(authorities)) {}
HttpClient::~HttpClient() = default;

void HttpClient::Poll() {
    if (!_downloads || _downloads->transfers.empty())
        return;
    const Curl& curl = _downloads->session.Library();
    int count = 0;
    // Does what can be done now and returns without waiting for the network, so downloads advance
    // only as often as this is called.
    curl.multiPerform(_downloads->session.Handle(), &count);
    // Finish leaves the transfer in the list, because removing its handle here would invalidate
    // the message that is being read.
    while (const CURLMsg* message = curl.multiInfoRead(_downloads->session.Handle(), &count)) {
        Transfer* transfer = nullptr;
        curl.easyGetInfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        transfer->Finish(message->data.result);
    }
    // Takes out the finished transfers and also those whose request the caller has dropped, which
    // ends them early.
    _downloads->transfers.remove_if([](const Transfer& transfer) { return !transfer.IsWanted(); });
}

std::shared_ptr<const WebRequest> HttpClient::Start(const std::string& url, float timeoutSeconds) {
    // If loading the library throws, the pointer stays null, and the next download starts afresh.
    if (!_downloads)
        _downloads = std::make_unique<Downloads>();
    auto request = std::make_shared<WebRequest>();
    // The transfer gets only a weak pointer. The returned one is then the sole owner, and nothing
    // is sent until Poll runs.
    _downloads->transfers.emplace_back(_downloads->session, url, timeoutSeconds, request, _authorities);
    return request;
}

} // namespace engine
