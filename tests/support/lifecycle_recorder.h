// Notes what the application tells its components.
#pragma once

#include "engine/engine.h"

namespace engine {

// Appends "pause", "resume" and "quit" to one list in the order in which they arrive. A pause or
// resume is listed before OnPaused is raised, so a handler already finds it in `calls`.
class LifecycleRecorder : public Component {
public:
    Event<bool> OnPaused;
    std::vector<std::string> calls;

    static Ref<LifecycleRecorder> Create() {
        return SceneObject::Create("Recorder")->AddComponent<LifecycleRecorder>();
    }

private:
    void WhenPaused(bool isPaused) override {
        calls.push_back(isPaused ? "pause" : "resume");
        OnPaused.Raise(isPaused);
    }
    void WhenQuitting() override { calls.push_back("quit"); }
};

} // namespace engine
