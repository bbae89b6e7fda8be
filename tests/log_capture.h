#pragma once
// LogCapture: the log lines written while it lives, at `minimum` level and above, kept
// off stderr (errors still show there).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace ts::test {

class LogCapture {
public:
    explicit LogCapture(LogLevel minimum = LogLevel::Info)
        : handle_(log::addSink([this, minimum](LogLevel level, std::string_view line) {
              if (level >= minimum)
                  lines.emplace_back(line);
          })) {
        log::setStderrLevel(LogLevel::Error);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() {
        log::removeSink(handle_);
        log::setStderrLevel(LogLevel::Info);
    }

    std::vector<std::string> lines;

private:
    int handle_;
};

}  // namespace ts::test
