// A web server on the loopback interface, for tests of code that downloads.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

/// Answers on a thread of its own. A path that it was not told about gets 404.
class HttpServer {
public:
    HttpServer();
    ~HttpServer();

    /// The address of `path`, which starts with a slash.
    std::string Url(const std::string& path) const;

    void Serve(const std::string& path, const std::string& body, int status = 200);
    void Redirect(const std::string& path, const std::string& location);
    /// Takes requests for `path` and never answers them.
    void Stall(const std::string& path);

    int RequestCount(const std::string& path) const;

private:
    void SetResponse(const std::string& path, std::string response);
    void AcceptConnections();
    void Answer(int connection);

    int _listener = -1;
    int _port = 0;
    mutable std::mutex _mutex;
    std::map<std::string, std::string> _responses;
    std::map<std::string, int> _requestCounts;
    std::vector<int> _connections;
    std::thread _thread;
};

} // namespace engine
