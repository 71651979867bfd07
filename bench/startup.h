// Start-up time and memory of the window, against a bare Qt window, each in a process of its
// own started by the benchmark.
#pragma once

namespace tabrelle::banc {

// Registers the start-up and memory benchmarks for the offscreen platform, and for xcb when
// a display is at hand (DISPLAY set).
void EnregistreDemarrage();

}  // namespace tabrelle::banc
