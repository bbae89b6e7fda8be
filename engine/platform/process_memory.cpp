/*
 * Scales statm's second field, the resident page count, by the page size: 500 pages of 4096 bytes
 * give 2000 KiB.
 */
#include "engine/platform/process_memory.h"

#include <unistd.h>

#include <fstream>

namespace ts {

std::optional<long> residentKiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    if (!(statm >> size >> resident))
        return std::nullopt;
    const long page = ::sysconf(_SC_PAGESIZE);
    return page > 0 ? std::optional<long>(resident * (page / 1024)) : std::nullopt;
}

}  // namespace ts
