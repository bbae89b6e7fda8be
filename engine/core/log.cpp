#include "engine/core/log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace ts::log {
namespace {

struct LogState {
    // Any thread may log (a clip synthesised on a worker reports its slips); recursive, so a
    // sink that logs does not lock itself out.
    std::recursive_mutex mutex;
    std::map<int, Sink> sinks;
    int nextHandle = 1;
    LogLevel stderrLevel = LogLevel::Info;
};

LogState& state() {
    static LogState s;
    return s;
}

const char* prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "";
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
    }
    return "";
}

}  // namespace

int addSink(Sink sink) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.sinks.emplace(s.nextHandle, std::move(sink));
    return s.nextHandle++;
}

void removeSink(int handle) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(handle);
}

void setStderrLevel(LogLevel level) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.stderrLevel = level;
}

void write(LogLevel level, std::string_view line) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (level >= s.stderrLevel) {
        std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(line.size()), line.data());
    }
    for (auto& [handle, sink] : s.sinks)
        sink(level, line);
}

}  // namespace ts::log
