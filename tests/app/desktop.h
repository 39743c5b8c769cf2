// Other programs and a virtual X display, for the tests that open a real window.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "engine/platform/files.h"

namespace engine {

/// A running program, in an empty working folder. It is ended if it outlives this object.
class Process {
public:
    explicit Process(std::vector<std::string> command);
    ~Process();

    void Signal(int signal) const;
    /// The exit code, or -1 when a signal killed it.
    int Wait();
    /// Both streams, so far.
    std::string Output() const;

private:
    TemporaryFolder _folder;
    std::optional<pid_t> _id;
};

/// Starts Xvfb and points DISPLAY at it.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();

    /// Waits for the visible window of that title, and returns its id.
    std::string FindWindow(const std::string& title) const;
    /// Runs xdotool and returns what it printed.
    std::string Do(std::vector<std::string> arguments) const;
    /// Does what a window manager's close button does.
    void Close(const std::string& window) const;

private:
    Process _server;
};

} // namespace engine
