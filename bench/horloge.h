// The clock of the start-up figures: the bench reads it before it starts a probe, the probe at
// its first frame, so both must read the same one.
#pragma once

#include <cstdint>
#include <ctime>

namespace tabrelle::banc {

inline std::int64_t MaintenantNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// The CPU time of the whole process, all its threads, for the cost of a key.
inline std::int64_t TempsProcesseurNs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

}  // namespace tabrelle::banc
