#include "engine/platform/web_client.h"

#include <algorithm>
#include <cctype>
#include <list>
#include <stdexcept>

#include <curl/curl.h>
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

/// The library's state, which all transfers share.
class Session {
public:
    Session() {
        _handle = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr;
        if (!_handle)
            throw std::runtime_error("cannot start the web client");
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session() {
        curl_multi_cleanup(_handle);
        curl_global_cleanup();
    }

    CURLM* Handle() const { return _handle; }

private:
    CURLM* _handle = nullptr;
};

class Transfer {
public:
    Transfer(const Session& session, const std::string& url, float timeoutSeconds, std::weak_ptr<WebRequest> request,
             const std::string& authorities)
        : _session(session), _handle(curl_easy_init()), _request(std::move(request)) {
        if (!_handle)
            throw std::runtime_error("cannot start a download");
        curl_easy_setopt(_handle, CURLOPT_URL, url.c_str());
        curl_easy_setopt(_handle, CURLOPT_PROTOCOLS_STR, allowedProtocols);
        // What was asked for over a checked connection must not arrive over an open one.
        curl_easy_setopt(_handle, CURLOPT_REDIR_PROTOCOLS_STR, IsSecure(url) ? "https" : allowedProtocols);
        if (!authorities.empty())
            curl_easy_setopt(_handle, CURLOPT_CAINFO, authorities.c_str());
        curl_easy_setopt(_handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(_handle, CURLOPT_MAXREDIRS, maxRedirects);
        curl_easy_setopt(_handle, CURLOPT_TIMEOUT_MS, std::max<long>(1, TruncateToInt(timeoutSeconds * 1000)));
        curl_easy_setopt(_handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(_handle, CURLOPT_NOPROXY, "localhost,127.0.0.1");
        curl_easy_setopt(_handle, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(_handle, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(_handle, CURLOPT_PRIVATE, this);
        curl_multi_add_handle(_session.Handle(), _handle);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        curl_multi_remove_handle(_session.Handle(), _handle);
        curl_easy_cleanup(_handle);
    }

    bool IsWanted() const { return !_request.expired(); }

    void Finish(CURLcode result) {
        const std::shared_ptr<WebRequest> request = std::exchange(_request, {}).lock();
        if (!request)
            return;
        request->isDone = true;
        if (result != CURLE_OK) {
            request->error = result == CURLE_WRITE_ERROR ? "The answer is too large" : curl_easy_strerror(result);
            return;
        }
        long status = 0;
        curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
        request->status = static_cast<int>(status);
        request->text = std::move(_body);
        if (status >= 400)
            request->error = fmt::format("HTTP status {}", status);
    }

private:
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        std::string& body = static_cast<Transfer*>(transfer)->_body;
        if (body.size() + count > maxBodyBytes)
            return 0;
        body.append(bytes, count);
        return count;
    }

    const Session& _session;
    CURL* _handle;
    std::weak_ptr<WebRequest> _request;
    std::string _body;
};

} // namespace

struct HttpClient::Downloads {
    Session session;
    std::list<Transfer> transfers;
};

HttpClient::HttpClient(std::string authorities) : _authorities(std::move(authorities)) {}
HttpClient::~HttpClient() = default;

void HttpClient::Poll() {
    if (!_downloads || _downloads->transfers.empty())
        return;
    int count = 0;
    curl_multi_perform(_downloads->session.Handle(), &count);
    while (const CURLMsg* message = curl_multi_info_read(_downloads->session.Handle(), &count)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        transfer->Finish(message->data.result);
    }
    _downloads->transfers.remove_if([](const Transfer& transfer) { return !transfer.IsWanted(); });
}

std::shared_ptr<const WebRequest> HttpClient::Start(const std::string& url, float timeoutSeconds) {
    if (!_downloads)
        _downloads = std::make_unique<Downloads>();
    auto request = std::make_shared<WebRequest>();
    _downloads->transfers.emplace_back(_downloads->session, url, timeoutSeconds, request, _authorities);
    return request;
}

} // namespace engine
