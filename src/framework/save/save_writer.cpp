/*
 * Runs queued writes on one background thread, which the first Add starts. The queue, flags and
 * failures are shared under _mutex; _wake tells the thread of a job or of stopping, and _done
 * tells Finish that nothing is left. Work lets go of the lock during a write, so Add and IsBusy
 * need not wait for the disk.
 */
#include "framework/save/save_writer.h"

namespace framework {

SaveWriter::~SaveWriter() {
    {
        const std::lock_guard lock(_mutex);
        _isStopping = true;
    }
    _wake.notify_all();
    // The thread leaves only once its queue is empty.
    if (_thread.joinable())
        _thread.join();
}

void SaveWriter::Add(Job job) {
    {
        const std::lock_guard lock(_mutex);
        // Started at the first write: a game that never saves aside has no thread for it.
        if (!_thread.joinable())
            _thread = std::thread(&SaveWriter::Work, this);
        _jobs.push_back(std::move(job));
    }
    _wake.notify_one();
}

bool SaveWriter::IsBusy() const {
    const std::lock_guard lock(_mutex);
    return _isWriting || !_jobs.empty();
}

void SaveWriter::Finish() {
    std::unique_lock lock(_mutex);
    _done.wait(lock, [this] { return !_isWriting && _jobs.empty(); });
}

std::vector<SaveWriter::Failure> SaveWriter::TakeFailures() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_failures, {});
}

void SaveWriter::Work() {
    std::unique_lock lock(_mutex);
    while (true) {
        _wake.wait(lock, [this] { return _isStopping || !_jobs.empty(); });
        // No job after the wait means stopping; jobs still queued are written first.
        if (_jobs.empty())
            return;
        Job job = std::move(_jobs.front());
        _jobs.pop_front();
        // Set before unlocking: the job has left the queue, and Finish would otherwise return
        // during its write.
        _isWriting = true;
        lock.unlock();
        std::optional<std::string> reason;
        try {
            // If the backup fails, the main file is left untouched.
            if (!job.BackupText.empty())
                _proxy.Save(job.BackupText, job.BackupPath);
            _proxy.Save(job.Text, job.Path);
        } catch (const std::exception& error) {
            reason = error.what();
        }
        lock.lock();
        if (reason)
            _failures.push_back({std::move(job), std::move(*reason)});
        _isWriting = false;
        if (_jobs.empty())
            _done.notify_all();
    }
}

} // namespace framework
