/*
 * Checks which redirects an https download follows, with a real openssl server beside a plain http
 * one. The secure server sends prepared files as whole responses, status line and headers
 * included, so a test writes a redirect as text. The client is given the server's own certificate
 * as its authorities, and downloads are driven by polling from the test's thread.
 */
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "desktop.h"
#include "engine/platform/web_client.h"
#include "support/http_server.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

/// A port on the loopback interface that nobody listens on now.
int FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system choose. getsockname then tells which port it chose, and closing the
    // probe frees it for the server to take.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), length);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}

/// An https server on the loopback interface with a certificate of its own, which answers each path with the
/// response written in the file of that name.
class HttpsServer {
public:
    // The key and certificate must be complete before the server reads them, hence the Wait. Their
    // paths are absolute because a Process runs in a folder of its own. The address is in
    // subjectAltName, since the urls name the server by its IP address.
    HttpsServer() {
        const std::string folder = _folder.Path().string();
        Process({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                 "-keyout", folder + "/key.pem", "-out", Authorities(), "-days", "1", "-subj", "/CN=127.0.0.1",
                 "-addext", "subjectAltName=IP:127.0.0.1"})
            .Wait();
        _server.emplace(std::vector<std::string>{
            "sh", "-c",
            fmt::format("cd {} && exec openssl s_server -quiet -accept 127.0.0.1:{} -HTTP -cert cert.pem "
                        "-key key.pem",
                        folder, _port)});
    }

    std::string Authorities() const { return (_folder.Path() / "cert.pem").string(); }
    std::string Url(const std::string& path) const { return fmt::format("https://127.0.0.1:{}/{}", _port, path); }
    void Answer(const std::string& path, const std::string& response) const {
        WriteFileAtomically(_folder.Path() / path, response);
    }

private:
    TemporaryFolder _folder;
    int _port = FreePort();
    // Optional, because it can start only after the certificate is made. As the last member it is
    // also destroyed first, so the server has ended before its folder and port number go.
    std::optional<Process> _server;
};

WebRequest Download(HttpClient& client, const std::string& url) {
    // Nothing but Poll is called to move the request along. After 1000 turns of 10 ms the request
    // is returned as it stands, so a caller that needs a finished one checks isDone.
    const auto request = client.Get(url, 10);
    for (int wait = 0; wait < 1000 && !request->isDone; ++wait) {
        client.Poll();
        std::this_thread::sleep_for(10ms);
    }
    return *request;
}

TEST(WebRedirectTest, ADownloadOverHttpsIsNeverLedToPlainHttp) {
    HttpServer plain;
    plain.Serve("/new", "open");
    const HttpsServer secure;
    secure.Answer("hello", "HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\r\nhello");
    secure.Answer("moved",
                  fmt::format("HTTP/1.0 302 Found\r\nLocation: {}\r\nContent-Length: 0\r\n\r\n", secure.Url("hello")));
    secure.Answer("away",
                  fmt::format("HTTP/1.0 302 Found\r\nLocation: {}\r\nContent-Length: 0\r\n\r\n", plain.Url("/new")));
    HttpClient client(secure.Authorities());

    // The server takes a moment to listen.
    WebRequest hello = Download(client, secure.Url("hello"));
    for (int attempt = 0; attempt < 50 && !hello.Succeeded(); ++attempt) {
        std::this_thread::sleep_for(100ms);
        hello = Download(client, secure.Url("hello"));
    }
    ASSERT_EQ(hello.text, "hello") << hello.error;
    // This is the counterpart of the case below: because a redirect within https works, the
    // failure there comes from where it leads and not from redirects as such.
    EXPECT_EQ(Download(client, secure.Url("moved")).text, "hello") << "a redirect that stays on https is followed";

    const WebRequest away = Download(client, secure.Url("away"));
    EXPECT_TRUE(away.isDone);
    EXPECT_FALSE(away.Succeeded());
    EXPECT_NE(away.text, "open");
    // A count of 0 shows that the plain server was not even asked, which is stricter than finding
    // its answer discarded.
    EXPECT_EQ(plain.RequestCount("/new"), 0);
}

} // namespace
} // namespace engine
