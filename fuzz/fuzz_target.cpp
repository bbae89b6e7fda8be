// One libFuzzer target: TS_FUZZ_ENTRY names the entry of fuzz/entries.h it feeds. The build makes
// one program of this file per entry.
#include <cstdio>
#include <cstdlib>

#include "engine/core/log.h"
#include "fuzz/entries.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Every odd input is logged by design; at millions of inputs the lines would only slow the run.
    ts::log::setStderrLevel(ts::LogLevel::Error);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string fault = ts::fuzz::TS_FUZZ_ENTRY(data, size);
    if (!fault.empty()) {
        std::fprintf(stderr, "fault: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
