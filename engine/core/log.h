#pragma once
// The engine's debug log: one line per message, to stderr and to any sinks a
// test or tool adds. Never shown to the player. Any thread may write to it.
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace ts {

enum class LogLevel { Info, Warning, Error };

namespace log {

// A sink receives every line after it is formatted; returns a handle for removeSink.
using Sink = std::function<void(LogLevel, std::string_view)>;
int addSink(Sink sink);
void removeSink(int handle);
// Lines below `level` are not printed to stderr (sinks still get them). Default Info.
void setStderrLevel(LogLevel level);

void write(LogLevel level, std::string_view line);

template <class... Args>
std::string concat(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    return out.str();
}

template <class... Args>
void info(const Args&... args) {
    write(LogLevel::Info, concat(args...));
}
template <class... Args>
void warn(const Args&... args) {
    write(LogLevel::Warning, concat(args...));
}
template <class... Args>
void error(const Args&... args) {
    write(LogLevel::Error, concat(args...));
}

}  // namespace log
}  // namespace ts
