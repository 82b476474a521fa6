// The line that a program of bench/launch prints once it is usable: "ready", then its peak memory in kB. The program
// measures this itself, since the peak that the parent could read from wait4 would include the parent's own size.
#pragma once

#include <cstdio>
#include <fstream>
#include <string>

inline void PrintReadyLine() {
  std::ifstream status("/proc/self/status");
  long peakKb = 0;
  for (std::string field; status >> field;) {
    if (field == "VmHWM:") {
      status >> peakKb;
      break;
    }
  }
  std::printf("ready %ld\n", peakKb);
  std::fflush(stdout);
}
