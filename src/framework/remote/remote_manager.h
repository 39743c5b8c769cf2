#pragma once

#include "engine/platform/web_client.h"
#include "framework/runtime/singleton.h"

namespace framework {

/// Downloads each address once per run, and hands the text to all who ask.
class RemoteManager : public Singleton<RemoteManager> {
public:
    /// The text is empty when the download failed, and at once when there is no network.
    void GetRemoteInfo(const std::string& uri, Callback<std::string> callback);
    Routine GetRemoteEnumerator(std::string uri);

    void SetTimeout(float seconds) { _timeout = seconds; }

private:
    std::map<std::string, std::string> _downloadedUris;
    std::map<std::string, std::vector<Callback<std::string>>> _requestUris;
    float _timeout = WebClient::DefaultTimeoutSeconds;
};

} // namespace framework
