/*
 * Starts other programs with posix_spawnp, collects what they print in a file in a temporary
 * folder, and reaps them. The X server is such a program too: the number it prints goes into
 * DISPLAY, which programs started later inherit through environ. xdotool then runs as a
 * short-lived program on that display, while closing a window speaks to the X server directly.
 */
#include "desktop.h"

#include <csignal>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <X11/Xlib.h>

namespace engine {

using namespace std::chrono_literals;

namespace {

std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

} // namespace

Process::Process(std::vector<std::string> command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& argument : command)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child carries these actions out in the order they were added. The folder change comes
    // first so that the relative name "output" lands in the folder, and stderr joins stdout once
    // that is the file.
    posix_spawn_file_actions_addchdir_np(&actions, _folder.Path().c_str());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "output", O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t id = 0;
    const int error = posix_spawnp(&id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), "cannot start " + command[0]);
    _id = id;
}

Process::~Process() {
    if (_id) {
        Signal(SIGTERM);
        Wait();
    }
}

void Process::Signal(int signal) const {
    kill(_id.value(), signal);
}

int Process::Wait() {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    int status = 0;
    // Zero means still running. Past the deadline the kill is repeated at each turn until the
    // child is reaped, and the result is then -1.
    while (waitpid(_id.value(), &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline)
            Signal(SIGKILL);
        std::this_thread::sleep_for(5ms);
    }
    // A reaped number may be given to another process, so it is forgotten. The destructor then has
    // nothing to end, and a further Signal or Wait throws std::bad_optional_access.
    _id.reset();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Process::Output() const {
    return TryReadFile(_folder.Path() / "output").value_or("");
}

// With exec, Xvfb takes the shell's place and gets the SIGTERM itself. Its messages go to a
// separate file, because the output must hold the display number alone: "99\n" becomes ":99".
VirtualDisplay::VirtualDisplay()
    : _server({"sh", "-c", "exec Xvfb -displayfd 1 -noreset -screen 0 1280x720x24 2>errors"}) {
    // Xvfb picks a free display, and prints its number once it is ready.
    for (int tries = 0; !_server.Output().ends_with('\n'); ++tries) {
        if (tries == 3000)
            throw std::runtime_error("Xvfb did not start");
        std::this_thread::sleep_for(10ms);
    }
    setenv("DISPLAY", (":" + FirstLine(_server.Output())).c_str(), true);
}

VirtualDisplay::~VirtualDisplay() {
    unsetenv("DISPLAY");
}

std::string VirtualDisplay::FindWindow(const std::string& title) const {
    // Several matches come one id a line, and the first is taken. If no window appears, Wait kills
    // xdotool after 60 seconds and Do throws.
    return FirstLine(Do({"search", "--sync", "--onlyvisible", "--name", title}));
}

std::string VirtualDisplay::Do(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    Process tool(arguments);
    if (tool.Wait() != 0)
        throw std::runtime_error(fmt::format("xdotool {} failed: {}", arguments[1], tool.Output()));
    return tool.Output();
}

void VirtualDisplay::Close(const std::string& window) const {
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display)
        throw std::runtime_error("cannot reach the virtual display");
    XEvent event{.xclient = {.type = ClientMessage,
                             .window = std::stoul(window),
                             .message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False),
                             .format = 32}};
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    // The event is at the latest sent when XCloseDisplay flushes the connection at the end of the
    // scope.
    XSendEvent(display.get(), event.xclient.window, False, NoEventMask, &event);
}

} // namespace engine
