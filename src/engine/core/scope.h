#pragma once

#include <memory>

namespace engine {

class Object;

/// A span of life, such as a level's, that tasks, routines and tweens belong to. Closing it drops them all.
/// A Scope is a handle; the default one is the application's, which never closes.
class Scope {
public:
    static Scope Open();

    /// Nothing in the scope is resumed from now on, and awaiters outside it are released on the next frame. Safe from
    /// inside one of its tasks, which runs on to its next `co_await`.
    void Close() const;
    bool IsClosed() const;

    /// Keeps a destroyed object readable: until ReleaseKept, and at least to the end of the frame.
    void Keep(std::shared_ptr<Object> object) const;
    void ReleaseKept() const;

    bool operator==(const Scope&) const = default;

private:
    struct State;
    std::shared_ptr<State> _state;
};

/// Frees the destroyed objects that no scope or task keeps. The frame loop calls it last.
void FreeDestroyedObjects();

} // namespace engine
