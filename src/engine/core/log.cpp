#include "engine/core/log.h"

#include <cstdio>
#include <utility>

namespace engine {

namespace {

LogSink currentSink;

std::string_view Prefix(LogLevel level) {
    return level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
}

} // namespace

LogSink SetLogSink(LogSink sink) {
    return std::exchange(currentSink, std::move(sink));
}

void Log(LogLevel level, std::string_view message) {
    if (currentSink)
        currentSink(level, message);
    else // Not fmt::print, which throws when the stream cannot be written.
        std::fputs(fmt::format("{}{}\n", Prefix(level), message).c_str(), stderr);
}

} // namespace engine
