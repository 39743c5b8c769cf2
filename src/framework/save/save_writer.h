// Writes save files on a thread of its own, so that a frame does not wait for the disk.
#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>

#include "framework/save/file_proxy.h"

namespace framework {

/// Takes whole files to write and writes them one after the other, in the order given, each through the proxy and
/// so whole or not at all. A write that fails is kept, with its reason, for the owner to report on its own thread.
class SaveWriter {
public:
    /// One file, and the last good copy that is written before it when `backupText` is not empty.
    struct Job {
        /// The owner's mark of what is written, handed back with a failure.
        size_t Slot = 0;
        std::filesystem::path Path, BackupPath;
        std::string Text, BackupText;
    };
    struct Failure {
        Job Work;
        std::string Reason;
    };

    explicit SaveWriter(const FileProxy& proxy) : _proxy(proxy) {}
    /// Finishes every write that is still waiting.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    /// Throws std::system_error, and takes nothing, when no thread can be started for the writes.
    void Add(Job job);
    /// Whether a write is waiting or under way.
    bool IsBusy() const;
    /// Waits until every write given so far is done.
    void Finish();
    /// The writes that failed since the last call, in the order in which they were given.
    std::vector<Failure> TakeFailures();

private:
    void Work();

    const FileProxy& _proxy;
    mutable std::mutex _mutex;
    std::condition_variable _wake, _done;
    std::deque<Job> _jobs;
    std::vector<Failure> _failures;
    bool _isWriting = false, _isStopping = false;
    std::thread _thread;
};

} // namespace framework
