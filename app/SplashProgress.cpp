#include "app/SplashProgress.h"

bool SplashProgress::redrawDue() const {
  const double elapsedTicks = (double)processorClock() - lastRedrawClock;
  return elapsedTicks * 1000.0 / (double)CLOCKS_PER_SEC > (double)REDRAW_INTERVAL_MS;
}

FXString SplashProgress::progressText(const FXString& loadingText, long percent) {
  if (percent > 100) percent = 100;
  FXString tail;
  tail.format(": %3ld %%", percent);
  return loadingText + tail;
}

FXString SplashProgress::doneText(const FXString& loadingText) { return loadingText + ": done"; }

FXString SplashProgress::widestText(const FXString& loadingText) {
  return loadingText + ": done      ";
}
