/*
 * Answers from the texts already downloaded where it can; otherwise it queues the callback, and
 * the first asker for an address starts the one download that serves them all.
 */
#include "framework/remote/remote_manager.h"

#include "engine/platform/device.h"
#include "framework/runtime/delay_manager.h"

namespace framework {

void RemoteManager::GetRemoteInfo(const std::string& uri, Callback<std::string> callback) {
    if (auto downloaded = _downloadedUris.find(uri); downloaded != _downloadedUris.end())
        return callback(downloaded->second);
    // Nothing is stored here, so a later call tries again.
    if (Service<Device>().Reachability() == NetworkReachability::NotReachable)
        return callback({});
    _requestUris[uri].push_back(std::move(callback));
    if (_requestUris[uri].size() == 1)
        DelayManager::Instance()->ExecuteRoutine(GetRemoteEnumerator(uri));
}

Routine RemoteManager::GetRemoteEnumerator(std::string uri) {
    const std::shared_ptr<const WebRequest> request = Service<WebClient>().Get(uri, _timeout);
    co_await Wait::Until([request] { return request->isDone; });
    // An error page may be JSON too, and must not pass for settings.
    const std::string text = _downloadedUris[uri] = request->Succeeded() ? request->text : "";
    // The text is stored and the queue emptied before the callbacks run, so one that asks for the
    // same address again is answered at once.
    for (const Callback<std::string>& callback : std::exchange(_requestUris[uri], {}))
        Guarded(callback.Owner(), [&] { callback(text); });
}

} // namespace framework
