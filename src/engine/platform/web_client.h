// Downloads that never hold up a frame. An outside service: reach it with `Service<WebClient>()`.
#pragma once

#include <memory>
#include <string>

namespace engine {

/// A download, filled in between frames. Poll `isDone`; dropping the last pointer to it abandons the download.
struct WebRequest {
    bool isDone = false;
    /// The HTTP status, or 0 when no whole answer came.
    int status = 0;
    /// The body, also that of an error page. Empty when no whole answer came.
    std::string text;
    /// Why it failed, which a status of 400 or more also counts as. Empty on success.
    std::string error;

    bool Succeeded() const { return isDone && error.empty(); }
};

class WebClient {
public:
    static constexpr float DefaultTimeoutSeconds = 15;

    virtual ~WebClient() = default;

    /// The time-out is in seconds of the wall clock, whichever clock the frames run on.
    std::shared_ptr<const WebRequest> Get(const std::string& url, float timeoutSeconds = DefaultTimeoutSeconds) {
        return Start(url, timeoutSeconds);
    }

    /// Moves the downloads on. The application calls it at the start of every frame.
    virtual void Poll() {}

protected:
    virtual std::shared_ptr<const WebRequest> Start(const std::string& url, float timeoutSeconds) = 0;
};

/// Speaks http and https only, checks certificates, follows a few redirects and caps the body's size. A download
/// that began over https never follows a redirect to plain http.
class HttpClient : public WebClient {
public:
    /// `authorities`, when given, is a file of certificates to trust instead of the system's, as a test's own.
    explicit HttpClient(std::string authorities = {});
    ~HttpClient() override;

    void Poll() override;

protected:
    std::shared_ptr<const WebRequest> Start(const std::string& url, float timeoutSeconds) override;

private:
    struct Downloads;

    std::string _authorities;
    std::unique_ptr<Downloads> _downloads; // Made at first use: most runs download nothing.
};

} // namespace engine
