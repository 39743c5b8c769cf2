/*
 * Serves prepared HTTP responses to one connection after another on a background thread. Serve,
 * Redirect and Stall store the complete bytes to send for a path; the thread reads the path of a
 * request, counts it and sends what is stored. The mutex guards the responses and the counts,
 * which both sides use. The list of connections belongs to the thread until the destructor has
 * joined it.
 */
#include "support/http_server.h"

#include <sstream>
#include <system_error>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>

namespace engine {

namespace {

std::string Response(int status, std::string_view headers, std::string_view body) {
    return fmt::format("HTTP/1.1 {} Test\r\n{}Content-Length: {}\r\nConnection: close\r\n\r\n{}", status, headers,
                       body.size(), body);
}

std::string ReadRequestedPath(int connection) {
    const timeval patience{.tv_sec = 2};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);

    std::string request;
    // Reads byte by byte up to the blank line that ends the headers. A closed connection or two
    // seconds without data also ends the loop, and the path may then be empty.
    for (char byte; !request.ends_with("\r\n\r\n") && recv(connection, &byte, 1, 0) == 1;)
        request += byte;
    std::string method, path;
    std::istringstream(request) >> method >> path;
    return path;
}

} // namespace

HttpServer::HttpServer() : _listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The address asks for port 0, so the system picks a free one, and getsockname writes it back
    // into `address`.
    if (bind(_listener, generic, length) != 0 || listen(_listener, SOMAXCONN) != 0 ||
        getsockname(_listener, generic, &length) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot listen on the loopback interface");
    _port = ntohs(address.sin_port);
    _thread = std::thread(&HttpServer::AcceptConnections, this);
}

HttpServer::~HttpServer() {
    // Makes the waiting accept4 fail, which ends the thread's loop. The descriptor is closed only
    // after the join, so its number cannot be reused while the thread still passes it to accept4.
    shutdown(_listener, SHUT_RDWR);
    _thread.join();
    close(_listener);
    for (int connection : _connections)
        close(connection);
}

std::string HttpServer::Url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", _port, path);
}

void HttpServer::Serve(const std::string& path, const std::string& body, int status) {
    SetResponse(path, Response(status, "", body));
}

void HttpServer::Redirect(const std::string& path, const std::string& location) {
    SetResponse(path, Response(302, fmt::format("Location: {}\r\n", location), ""));
}

void HttpServer::Stall(const std::string& path) {
    // With an empty response nothing is sent, and since connections stay open until the
    // destructor, the client is left waiting.
    SetResponse(path, "");
}

int HttpServer::RequestCount(const std::string& path) const {
    const std::scoped_lock lock(_mutex);
    return _requestCounts.contains(path) ? _requestCounts.at(path) : 0;
}

void HttpServer::SetResponse(const std::string& path, std::string response) {
    const std::scoped_lock lock(_mutex);
    _responses[path] = std::move(response);
}

void HttpServer::AcceptConnections() {
    for (int connection; (connection = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        _connections.push_back(connection);
        Answer(connection);
    }
}

void HttpServer::Answer(int connection) {
    const std::string path = ReadRequestedPath(connection);
    std::unique_lock lock(_mutex);
    ++_requestCounts[path];
    const std::string response = _responses.contains(path) ? _responses.at(path) : Response(404, "", "");
    // The response is a copy, so a slow send need not hold the lock and block the test's own
    // calls.
    lock.unlock();
    send(connection, response.data(), response.size(), MSG_NOSIGNAL);
}

} // namespace engine
