// The logic behind the splash screen's loading line: when it may be
// redrawn, what it reads, and where the splash goes.  Kept apart from the
// widgets so that it runs without a display.
#pragma once

#include <ctime>

#include "base/FoxCompat.h"

class SplashProgress {
public:
  /// Source of the program's processor time, in clock ticks.
  typedef std::clock_t (*ProcessorClock)();

  /// Least processor time between two redraws, in milliseconds; a redraw
  /// needs strictly more.
  static constexpr int REDRAW_INTERVAL_MS = 100;

  explicit SplashProgress(ProcessorClock clock = &std::clock)
      : processorClock(clock), lastRedrawClock(0.0) {}

  void setProcessorClock(ProcessorClock clock) { processorClock = clock; }

  /// Remembers the processor clock of now as the time of the last redraw.
  void markRedrawn() { lastRedrawClock = (double)processorClock(); }

  /// True when more than REDRAW_INTERVAL_MS of processor time have passed
  /// since the last redraw.
  bool redrawDue() const;

  /// The loading line with a percentage, capped at 100: " Loading database:   7 %".
  static FXString progressText(const FXString& loadingText, long percent);

  /// The loading line of the finished load.
  static FXString doneText(const FXString& loadingText);

  /// The text whose width in the large font is the splash's width.
  static FXString widestText(const FXString& loadingText);

  /// Left (or top) edge that centres a window of the given width (height)
  /// over the span from origin with the given length; halves truncate.
  static int centredEdge(int origin, int length, int windowLength) {
    return length / 2 + origin - windowLength / 2;
  }

private:
  ProcessorClock processorClock;
  double lastRedrawClock;
};
