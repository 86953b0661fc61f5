#include "app/ProgramSignals.h"

#include <csignal>

void ProgramSignals::setUp() {
  // Ignored, SIGXFSZ leaves the write that crossed the limit to fail with
  // EFBIG ("File too large"), which every save takes as a failed save.
  std::signal(SIGXFSZ, SIG_IGN);
}
