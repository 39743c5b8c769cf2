#include "engine/render/render_thread.h"

#include "engine/core/fast_cast.h"

namespace engine {

namespace {

/// Room for a frame's drawing, its presenting and a call, so that a frame posts them without growing the queue.
constexpr std::size_t UsualJobs = 4;

} // namespace

RenderThread::RenderThread(Job begin, Job end) {
    _jobs.reserve(UsualJobs);
    _thread = std::jthread([this, begin = std::move(begin), end = std::move(end)] { Loop(begin, end); });
}

RenderThread::~RenderThread() {
    {
        std::scoped_lock lock(_mutex);
        _isStopping = true;
    }
    _posted.notify_one();
    _thread.join();
}

void RenderThread::Post(Job job) {
    {
        std::scoped_lock lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _posted.notify_one();
}

void RenderThread::Finish() {
    std::unique_lock lock(_mutex);
    _finished.wait(lock, [this] { return _jobs.empty(); });
    if (_failure)
        std::rethrow_exception(std::exchange(_failure, nullptr));
}

bool RenderThread::IsBusy() const {
    std::scoped_lock lock(_mutex);
    return !_jobs.empty();
}

void RenderThread::Loop(const Job& begin, const Job& end) {
    // It asks the language for the types that it tests, rather than share the frame thread's table.
    IsWorkerThread = true;
    std::exception_ptr beginFailure;
    try {
        begin();
    } catch (...) {
        beginFailure = std::current_exception();
    }
    std::unique_lock lock(_mutex);
    for (;;) {
        _posted.wait(lock, [this] { return _next < _jobs.size() || _isStopping; });
        if (_next == _jobs.size())
            break;
        // Moved out, since a post meanwhile may move the queue.
        const Job job = std::move(_jobs[_next]);
        const bool isSkipped = _failure != nullptr || beginFailure != nullptr;
        lock.unlock();
        std::exception_ptr failure = beginFailure;
        if (!isSkipped) {
            try {
                job();
            } catch (...) {
                failure = std::current_exception();
            }
        }
        lock.lock();
        if (failure && !_failure)
            _failure = failure;
        if (++_next == _jobs.size()) {
            // The jobs go here, and the vector keeps its room.
            _jobs.clear();
            _next = 0;
            _finished.notify_all();
        }
    }
    lock.unlock();
    if (!beginFailure) {
        try {
            end();
        } catch (...) {
            // Nobody is left to hear of it, and the context goes with the window anyway.
        }
    }
}

} // namespace engine
