#pragma once
// The process's own memory, as the kernel counts it: what the soak watches for growth.
#include <optional>

namespace ts {

// Resident memory now (not the peak), in KiB, from /proc/self/statm; nullopt where the
// system does not offer it.
std::optional<long> residentKiB();

}  // namespace ts
