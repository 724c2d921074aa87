#pragma once

// The figures that need the game's own real-time loop, in a process of its own. It has a window where there is a
// display, and draws offscreen where there is none.
namespace Tolvan::Bench {

inline constexpr char kLaunchFlag[] = "--launch";

// Prints start_ms and idle_cores.
void MeasureLaunch();
// What that process runs: it reports when the home page takes a tap, and then what a still second costs.
int RunLaunchedGame();

}  // namespace Tolvan::Bench
